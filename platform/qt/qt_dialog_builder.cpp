// Dialogs made from their templates: the frame and one widget per control, placed absolutely.
// Dialog units come from the dialog font (x: average character width / 4, y: character height / 8),
// the template's y axis points upward, its fonts map to the system's sans and monospace families,
// and every signal of a widget becomes the notification its procedure expects.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QFrame>
#include <QRawFont>
#include <QSpinBox>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "platform/core/placement.h"
#include "platform/qt/qt_state.h"

namespace qtbackend {

namespace {

// The window manager's frame around a shown top-level widget (none before it is framed).
QMargins frameMargins(const QWidget* widget) {
  const QRect outer = widget->frameGeometry(), inner = widget->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// A client rectangle (origin bottom left, y upward) with a frame around it.
WindowRect withMargins(const WindowRect& client, const QMargins& m) {
  return {client.x - m.left(), client.y - m.bottom(), client.cx + m.left() + m.right(),
          client.cy + m.top() + m.bottom()};
}

// The template's point sizes come from bitmap fonts as small as 3 points; below this nobody reads.
constexpr double kMinimumPoints = 8;
// The dialog font, which also sets the size of a dialog unit: large enough that the template's
// tightest places hold Qt's widgets (a button 8 units high under a 10-point caption, the
// drop-down box in the 7 units above the precision spin button).
constexpr double kDialogPoints = 12;

struct Face {
  const char* name;
  QFontDatabase::SystemFont family;
};
constexpr Face kFaces[] = {
    {"Helv", QFontDatabase::GeneralFont},
    {"Helvetica", QFontDatabase::GeneralFont},
    {"System Proportional", QFontDatabase::GeneralFont},
    {"WarpSans", QFontDatabase::GeneralFont},
    {"System VIO", QFontDatabase::FixedFont},
    {"System Monospaced", QFontDatabase::FixedFont},
    {"Courier", QFontDatabase::FixedFont},
};

// The characters beyond ASCII that captions of the program draw: the arrows and the division sign.
constexpr char32_t kCaptionSymbols[] = {0x2190, 0x2192, 0x2193, 0x00F7};

// The font has them all, and its arrows are drawn large enough to read on a small button: some
// monospace fonts have arrows of half the x-height, low on the baseline.
bool drawsCaptionSymbols(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return false;
  for (char32_t c : kCaptionSymbols)
    if (!raw.supportsCharacter(static_cast<uint>(c))) return false;
  const QFontMetricsF metrics(font);
  return metrics.tightBoundingRect(QString(QChar(0x2190))).height() >= 0.7 * metrics.xHeight();
}

bool isMonospaced(const QFont& font) {
  const QFontMetricsF metrics(font);
  return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
}

// The system's monospace family, unless it lacks legible arrows: then the first monospace family
// that has them, rather than whatever font happens to be the fallback. It is judged in the first
// font a control asks for (`first`: the system's monospace font at that control's size), so that
// the check loads no font that no control draws with: each font loaded costs the start about a
// millisecond.
QString monospaceFamily(const QFont& first) {
  static QString chosen;
  if (!chosen.isEmpty()) return chosen;
  chosen = first.family();
  if (drawsCaptionSymbols(first)) return chosen;
  for (const QString& family : QFontDatabase::families()) {
    QFont candidate = first;
    candidate.setFamily(family);
    if (isMonospaced(candidate) && drawsCaptionSymbols(candidate)) {
      chosen = family;
      break;
    }
  }
  return chosen;
}

QFont familyFont(QFontDatabase::SystemFont family, double points) {
  QFont font = QFontDatabase::systemFont(family);
  font.setPointSizeF(std::max(points, kMinimumPoints));
  if (family == QFontDatabase::FixedFont) font.setFamily(monospaceFamily(font));
  return font;
}

QFont dialogFont() { return familyFont(QFontDatabase::GeneralFont, kDialogPoints); }

// "8.Helv", "10.System VIO": point size, a dot, the face. Unknown faces are drawn sans.
QFont templateFont(const char* fontName) {
  if (!fontName) return dialogFont();
  char* rest = nullptr;
  const long points = std::strtol(fontName, &rest, 10);  // not strtod: "10." would be a number
  const char* face = rest && *rest == '.' ? rest + 1 : "";
  QFontDatabase::SystemFont family = QFontDatabase::GeneralFont;
  for (const Face& f : kFaces)
    if (std::strcmp(f.name, face) == 0) family = f.family;
  return familyFont(family, points > 0 ? static_cast<double>(points) : kDialogPoints);
}

// Rounds the edges rather than the sizes, so that neighbouring controls still meet.
int toPixels(int units, double scale) { return static_cast<int>(std::lround(units * scale)); }

WindowRect toPixels(const Frame& frame, int x, int y, int cx, int cy) {
  const int left = toPixels(x, frame.unitX), bottom = toPixels(y, frame.unitY);
  return {left, bottom, toPixels(x + cx, frame.unitX) - left, toPixels(y + cy, frame.unitY) - bottom};
}

// Button captions show '&' as it is: no mnemonics.
QString captionOf(const char* text) {
  QString caption = fromCp850(text ? text : "", true);
  caption.replace(QLatin1Char('&'), QLatin1String("&&"));
  return caption;
}

// A control that a click must not take the focus with (a check box: what the user types next
// stays where it was) is still reached by Tab when it is a tab stop. Push buttons take it only
// where they are tab stops (the about dialog's); the calculator's keypad never does.
Qt::FocusPolicy focusPolicy(const ControlTemplate& from) {
  const bool tabStop = (from.style & StyleTabStop) != 0;
  if (from.kind == ControlKind::PushButton) return tabStop ? Qt::StrongFocus : Qt::NoFocus;
  if (from.style & StyleNoFocus) return tabStop ? Qt::TabFocus : Qt::NoFocus;
  return tabStop ? Qt::StrongFocus : Qt::ClickFocus;
}

// Tab goes through the tab stops in reading order: row by row from the top, left to right in a row.
void orderTabStops(const Frame& frame) {
  std::vector<const Control*> stops;
  for (const Control& control : frame.controls)
    if (control.widget && (control.widget->focusPolicy() & Qt::TabFocus)) stops.push_back(&control);
  std::stable_sort(stops.begin(), stops.end(), [](const Control* a, const Control* b) {
    const int topA = a->rect.y + a->rect.cy, topB = b->rect.y + b->rect.cy;
    return topA != topB ? topA > topB : a->rect.x < b->rect.x;
  });
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1]->widget, stops[i]->widget);
}

// The widget of a control, its signals connected to the notifications of the procedure.
QWidget* makeWidget(Window window, const ControlTemplate& from, QWidget* frame) {
  const int id = from.id;
  const bool readOnly = (from.style & StyleReadOnly) != 0;
  switch (from.kind) {
    case ControlKind::EntryField: {
      auto* field = new QLineEdit(frame);
      field->setReadOnly(readOnly);
      field->setFrame((from.style & StyleMargin) != 0);
      field->setMaxLength(kEntryFieldLimit);
      field->setText(fromCp850(from.text ? from.text : ""));
      watchEdits(window, id, field);
      return field;
    }
    case ControlKind::MultiLineEntry: {
      auto* field = new QPlainTextEdit(frame);
      field->setReadOnly(readOnly);
      field->setLineWrapMode((from.style & StyleWordWrap) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
      field->setPlainText(fromCp850(from.text ? from.text : ""));
      QObject::connect(field, &QPlainTextEdit::textChanged, field,
                       [window, id] { notify(window, id, NotifyChanged); });
      return field;
    }
    case ControlKind::PushButton: {
      auto* button = new QPushButton(captionOf(from.text), frame);
      button->setAutoDefault(false);
      QObject::connect(button, &QPushButton::clicked, button,
                       [window, id] { if (findControl(window, id)) send(window, makeMessage(MsgCommand, id)); });
      return button;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(captionOf(from.text), frame);
      QObject::connect(box, &QCheckBox::clicked, box, [window, id] { notify(window, id, NotifyClicked); });
      return box;
    }
    case ControlKind::RadioButton: {
      // Its exclusive group is the template's (buildDialog): from one group start to the next.
      auto* button = new QRadioButton(captionOf(from.text), frame);
      QObject::connect(button, &QRadioButton::clicked, button, [window, id] {
        setChecked(window, id, true);
        notify(window, id, NotifyClicked);
      });
      return button;
    }
    case ControlKind::GroupBox: {
      // Drawn behind the controls it frames, whatever their order in the template: it must not
      // take their clicks.
      auto* box = new QGroupBox(captionOf(from.text), frame);
      box->setAttribute(Qt::WA_TransparentForMouseEvents);
      box->lower();
      return box;
    }
    case ControlKind::FrameRectangle: {
      auto* outline = new QFrame(frame);
      outline->setFrameShape(QFrame::Box);
      outline->setFrameShadow(QFrame::Plain);
      outline->setAttribute(Qt::WA_TransparentForMouseEvents);
      outline->lower();
      return outline;
    }
    case ControlKind::StaticText: {
      auto* label = new QLabel(fromCp850(from.text ? from.text : "", true), frame);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap((from.style & StyleWordWrap) != 0);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      return label;
    }
    case ControlKind::DropDownList: {
      auto* list = new QComboBox(frame);
      list->setEditable(false);
      // Filling a list chooses nothing; an entry chosen, by the user or the program, notifies.
      QObject::connect(list, &QComboBox::currentIndexChanged, list, [window, id](int index) {
        if (index >= 0) notify(window, id, NotifySelected);
      });
      return list;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(frame);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      // The selection, not the current row: a list that gets the focus makes its first row current
      // without anyone choosing it.
      QObject::connect(list, &QListWidget::itemSelectionChanged, list, [window, id, list] {
        if (!list->selectedItems().isEmpty()) notify(window, id, NotifySelected);
      });
      return list;
    }
    case ControlKind::SpinButton: {
      auto* spin = new QSpinBox(frame);
      spin->setRange(kSpinLow, kSpinHigh);
      spin->setValue(kSpinLow);
      if (from.style & StyleLeftAligned) spin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      QObject::connect(spin, &QSpinBox::valueChanged, spin, [window, id] { notify(window, id, NotifySpinChanged); });
      return spin;
    }
  }
  return nullptr;
}

// Frame hints of the template: no maximize button, since no frame of the program has one.
Qt::WindowFlags frameFlags(unsigned frame, bool owned) {
  Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
  if (frame & FrameTitleBar) flags |= Qt::WindowTitleHint;
  if (frame & FrameSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (frame & FrameMinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

}  // namespace

void buildDialog(Window window, Frame& dialog, const DialogTemplate& from, QWidget* parent, bool owned) {
  QWidget* frame = new QWidget(parent, frameFlags(from.frame, parent != nullptr));
  frame->setProperty("numoraWindow", window);
  frame->setProperty("numoraControl", 0);
  frame->setWindowTitle(fromCp850(from.title ? from.title : ""));
  const QFont font = dialogFont();
  frame->setFont(font);
  const QFontMetricsF metrics(font);
  dialog.unitX = metrics.averageCharWidth() / 4.0;
  dialog.unitY = metrics.height() / 8.0;
  dialog.widget = frame;
  dialog.frameStyle = from.frame;

  const WindowRect client = toPixels(dialog, from.x, from.y, from.cx, from.cy);
  frame->resize(client.cx, client.cy);
  if (!(from.frame & FrameSizingBorder)) frame->setFixedSize(client.cx, client.cy);
  // Templates place a dialog from the bottom left of the screen, an owned one from its owner's.
  WindowRect place = client;
  if (parent && owned) {
    const WindowRect ownerRect = bottomLeftRect(parent, parent->geometry());
    place.x += ownerRect.x;
    place.y += ownerRect.y;
    // Beside its owner, frames and all, and wholly on the screen. The window manager frames a
    // window only once it is shown: until then the owner's frame stands in for its own.
    const QMargins margins = frameMargins(parent);
    const WindowRect wanted = withMargins(place, margins);
    const WindowRect outer = platformcore::placeBesideOwner(wanted, bottomLeftRect(parent, parent->frameGeometry()),
                                                            bottomLeftRect(frame, screenAreaOf(frame)));
    place.x += outer.x - wanted.x;
    place.y += outer.y - wanted.y;
  }
  frame->setGeometry(frameGeometry(frame, place));
  dialog.approved = frame->geometry();

  int group = 0;
  std::map<int, QButtonGroup*> radioGroups;
  for (int i = 0; i < from.controlCount; ++i) {
    const ControlTemplate& c = from.controls[i];
    if (c.style & StyleGroupStart) ++group;
    QWidget* widget = makeWidget(window, c, frame);
    if (!widget) continue;
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      QButtonGroup*& buttons = radioGroups[group];
      if (!buttons) buttons = new QButtonGroup(frame);
      buttons->addButton(radio);
    }
    widget->setProperty("numoraWindow", window);
    widget->setProperty("numoraControl", c.id);
    const QFont controlFont = templateFont(c.font);
    widget->setFont(controlFont);
    widget->setFocusPolicy(focusPolicy(c));
    paletteColours(widget, c.kind, c.foreground, c.background);
    if (c.style & StyleHidden) widget->hide();
    installEventFilter(widget);  // the keyboard's chords, a field's paste and menu
    Control control;
    control.id = c.id;
    control.kind = c.kind;
    control.style = c.style;
    control.widget = widget;
    control.font = controlFont;
    control.rect = toPixels(dialog, c.x, c.y, c.cx, c.cy);
    if (hasMargin(control)) {
      control.rect.x -= kEntryMargin;
      control.rect.y -= kEntryMargin;
      control.rect.cx += 2 * kEntryMargin;
      control.rect.cy += 2 * kEntryMargin;
    }
    startEdits(control);
    dialog.controls.push_back(control);
  }
  placeControls(dialog);
  for (const Control& control : dialog.controls) fitCaption(control);
  orderTabStops(dialog);
  nameControls(dialog, from.id);  // a captioned control is named by its caption, whatever it becomes
  installEventFilter(frame);
}

void placeControl(const Frame& frame, const Control& control) {
  if (!frame.widget || !control.widget) return;
  const WindowRect& r = control.rect;
  const int top = frame.widget->height() - (r.y + r.cy);
  int height = r.cy;
  // The box of a drop-down list is one line high, at the top of its rectangle.
  if (control.kind == ControlKind::DropDownList) {
    auto* list = static_cast<QComboBox*>(control.widget.data());
    height = std::min(r.cy, list->sizeHint().height());
    const int line = QFontMetrics(list->font()).height() + 2;
    list->setMaxVisibleItems(std::max(1, (r.cy - height) / line));
  }
  control.widget->setGeometry(r.x, top, std::max(r.cx, 0), std::max(height, 0));
}

void fitCaption(const Control& control) {
  QWidget* widget = control.widget;
  if (!widget) return;
  QString caption;
  QSize room = widget->size();
  bool wraps = false;
  switch (control.kind) {
    case ControlKind::PushButton:
      caption = static_cast<QAbstractButton*>(widget)->text();
      room -= QSize(4, 2);  // the button's bevel
      break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
      caption = static_cast<QAbstractButton*>(widget)->text();
      const QStyle* style = widget->style();
      room.rwidth() -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
                       style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
      break;
    }
    case ControlKind::StaticText:
      caption = static_cast<QLabel*>(widget)->text();
      wraps = static_cast<QLabel*>(widget)->wordWrap();
      break;
    default:
      return;
  }
  caption.replace(QLatin1String("&&"), QLatin1String("&"));
  QFont font = control.font;
  bool first = true;
  for (;;) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(caption), height = metrics.tightBoundingRect(caption).height();
    const bool fits = (wraps || width <= room.width()) && height <= room.height();
    if (fits || font.pointSizeF() <= kMinimumPoints) break;
    // Every size tried loads a font of its own, which costs the start dearly: the first step goes
    // close to the size that fits (a caption grows about in proportion to its size), one half
    // point above it, and the half-point steps go on from there.
    double next = font.pointSizeF() - 0.5;
    if (first && width > 0 && height > 0) {
      const double scale = std::min(wraps ? 1.0 : double(room.width()) / width, double(room.height()) / height);
      next = std::min(next, std::floor(font.pointSizeF() * scale * 2 + 1) / 2);
    }
    first = false;
    font.setPointSizeF(std::max(kMinimumPoints, next));
  }
  widget->setFont(font);
}

void placeControls(Frame& frame) {
  for (const Control& control : frame.controls) placeControl(frame, control);
}

}  // namespace qtbackend
