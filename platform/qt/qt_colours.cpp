// Colours on the widgets: every control shows its own colours or those it takes over from its
// window and the window's owner, through its palette and, where a style draws its own face or
// frame, a style sheet; a colour given for one side only is kept readable against the other.
#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/backend.h"
#include "platform/qt/qt_state.h"

namespace qtbackend {

namespace {

// Relative luminance, 0 black to 1 white, as the web's accessibility guidelines define it.
double luminance(const QColor& colour) {
  const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// A template that colours only one side of a control leaves the other to the system's palette,
// which may be dark: dark blue captions on a dark button. The template's colour then moves toward
// white (or black) until the pair reads, and a background without a text colour gets black or
// white text, whichever reads better on it.
constexpr double kReadableContrast = 4.5;

QColor readableOn(const QColor& background, QColor text) {
  const QColor end = contrast(Qt::white, background) > contrast(Qt::black, background) ? QColor(Qt::white) : QColor(Qt::black);
  for (int step = 1; step <= 10 && contrast(text, background) < kReadableContrast; ++step) {
    const double t = step / 10.0;
    text = QColor::fromRgbF(static_cast<float>(text.redF() + (end.redF() - text.redF()) * t),
                            static_cast<float>(text.greenF() + (end.greenF() - text.greenF()) * t),
                            static_cast<float>(text.blueF() + (end.blueF() - text.blueF()) * t));
  }
  return text;
}

void setColours(QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole back, int foreground, int background) {
  QPalette palette = widget->palette();
  const QColor backColour = background != kNoColour ? QColor(QRgb(background)) : palette.color(back);
  QColor textColour = palette.color(text);
  if (foreground != kNoColour) {
    textColour = QColor(QRgb(foreground));
    if (background == kNoColour) textColour = readableOn(backColour, textColour);
  } else if (background != kNoColour && contrast(textColour, backColour) < kReadableContrast) {
    textColour = contrast(Qt::black, backColour) > contrast(Qt::white, backColour) ? Qt::black : Qt::white;
  }
  if (foreground != kNoColour || background != kNoColour) {
    palette.setColor(text, textColour);
    palette.setColor(QPalette::WindowText, textColour);
  }
  if (background != kNoColour) {
    palette.setColor(back, backColour);
    if (back == QPalette::Window) widget->setAutoFillBackground(true);
  }
  widget->setPalette(palette);
}

// The colour moved by `amount` (0 to 1) toward black, or toward white when it is dark.
QColor shadeOff(const QColor& colour, double amount) {
  const QColor end = luminance(colour) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
  const auto mix = [amount](float a, float b) { return static_cast<float>(a + (b - a) * amount); };
  return QColor::fromRgbF(mix(colour.redF(), end.redF()), mix(colour.greenF(), end.greenF()),
                          mix(colour.blueF(), end.blueF()));
}

QString cssColour(const QColor& colour) { return colour.name(QColor::HexRgb); }

// A style draws a button's face as a gradient lighter than the palette's button colour, and its
// frame in a grey of its own: a button with colours of its own is drawn flat in its face colour,
// framed in its border colour (else a shade off the face, as a style's outline is), its face
// darker while it is held down, its frame doubled while it has the keyboard.
QString buttonSheet(const QPalette& palette, int border) {
  const QColor face = palette.color(QPalette::Button), text = palette.color(QPalette::ButtonText);
  const QColor frame = border != kNoColour ? QColor(QRgb(border)) : shadeOff(face, 0.35);
  return QStringLiteral(
             "QPushButton { background-color: %1; color: %2; border: 1px solid %3; border-radius: 2px; padding: 0px; }"
             " QPushButton:pressed { background-color: %4; }"
             " QPushButton:focus { border: 2px solid %3; }")
      .arg(cssColour(face), cssColour(text), cssColour(frame), cssColour(shadeOff(face, 0.2)));
}

// The widget class whose frame a border colour draws, for the kinds of control that have one (an
// entry field only with its margin); none for the others.
const char* framedType(const QWidget* widget, ControlKind kind) {
  switch (kind) {
    case ControlKind::EntryField: return static_cast<const QLineEdit*>(widget)->hasFrame() ? "QLineEdit" : nullptr;
    case ControlKind::MultiLineEntry: return "QPlainTextEdit";
    case ControlKind::ListBox: return "QListWidget";
    case ControlKind::SpinButton: return "QSpinBox";
    case ControlKind::DropDownList: return "QComboBox";
    default: return nullptr;
  }
}

// A style draws a field's frame from the window's colour; a style sheet draws it in the border
// colour, around the face and text the palette has.
QString frameSheet(const char* type, const QPalette& palette, const QColor& border) {
  const bool button = std::strcmp(type, "QComboBox") == 0;
  const QColor face = palette.color(button ? QPalette::Button : QPalette::Base);
  const QColor text = palette.color(button ? QPalette::ButtonText : QPalette::Text);
  QString sheet = QStringLiteral("%1 { border: 1px solid %2; background-color: %3; color: %4; }")
                      .arg(QLatin1String(type), cssColour(border), cssColour(face), cssColour(text));
  // a sheet that draws a spin button's frame draws its buttons too: their arrows come in the
  // shade that reads on the face
  if (std::strcmp(type, "QSpinBox") == 0) {
    const QString shade = luminance(text) > luminance(face) ? QStringLiteral("light") : QStringLiteral("dark");
    sheet += QStringLiteral(
                 " QSpinBox::up-button, QSpinBox::down-button { subcontrol-origin: padding; width: 14px;"
                 " background-color: %1; border-left: 1px solid %2; }"
                 " QSpinBox::up-button { subcontrol-position: top right; }"
                 " QSpinBox::down-button { subcontrol-position: bottom right; }"
                 " QSpinBox::up-button:pressed, QSpinBox::down-button:pressed { background-color: %3; }"
                 " QSpinBox::up-arrow { image: url(:/numora/arrows/up-%4.xpm); }"
                 " QSpinBox::down-arrow { image: url(:/numora/arrows/down-%4.xpm); }")
                 .arg(cssColour(face), cssColour(border), cssColour(shadeOff(face, 0.2)), shade);
  }
  return sheet;
}

}  // namespace

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void paletteColours(QWidget* widget, ControlKind kind, int foreground, int background) {
  switch (kind) {
    case ControlKind::EntryField:
    case ControlKind::MultiLineEntry:
    case ControlKind::ListBox:
    case ControlKind::SpinButton:
      setColours(widget, QPalette::Text, QPalette::Base, foreground, background);
      break;
    case ControlKind::PushButton:
    case ControlKind::DropDownList:
      setColours(widget, QPalette::ButtonText, QPalette::Button, foreground, background);
      break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
    case ControlKind::StaticText:
    case ControlKind::FrameRectangle:
      setColours(widget, QPalette::WindowText, QPalette::Window, foreground, background);
      break;
  }
}

namespace {

// The template's way of colouring a widget of a kind, its palette and, where a style draws its own
// face or frame, a style sheet; `border`, when given, is the colour of the control's frame.
void paintColours(QWidget* widget, ControlKind kind, int foreground, int background, int border) {
  widget->setStyleSheet(QString());
  paletteColours(widget, kind, foreground, background);
  if (kind == ControlKind::PushButton) {
    if (background != kNoColour || border != kNoColour) widget->setStyleSheet(buttonSheet(widget->palette(), border));
    return;
  }
  if (border != kNoColour) {
    const char* type = framedType(widget, kind);
    if (type) widget->setStyleSheet(frameSheet(type, widget->palette(), QColor(QRgb(border))));
  }
  // a check box or a radio button fills its background with the button role, a spin button its
  // arrows
  if (background == kNoColour) return;
  QPalette palette = widget->palette();
  if (kind == ControlKind::CheckBox || kind == ControlKind::RadioButton)
    palette.setColor(QPalette::Button, palette.color(QPalette::Window));
  else if (kind == ControlKind::SpinButton)
    palette.setColor(QPalette::Button, palette.color(QPalette::Base));
  else
    return;
  widget->setPalette(palette);
}

// A control (id 0: the frame) takes the colours it shows now into its palette and sheet.
void showColours(Window window, int id) {
  Frame* frame = frameOf(window);
  if (!frame || !frame->widget) return;
  if (id == 0) {
    QWidget* widget = frame->widget;
    widget->setPalette(QPalette());
    const int foreground = shownColour(window, 0, ColourKind::Foreground);
    const int background = shownColour(window, 0, ColourKind::Background);
    QPalette palette = widget->palette();
    if (foreground != kNoColour) palette.setColor(QPalette::WindowText, QColor(QRgb(foreground)));
    if (background != kNoColour) palette.setColor(QPalette::Window, QColor(QRgb(background)));
    widget->setPalette(palette);
    return;
  }
  const Control* control = findControl(window, id);
  if (!control || !control->widget) return;
  QWidget* widget = control->widget;
  widget->setPalette(QPalette());
  widget->setAutoFillBackground(false);
  paintColours(widget, control->kind, shownColour(window, id, ColourKind::Foreground),
               shownColour(window, id, ColourKind::Background), shownColour(window, id, ColourKind::Border));
}

}  // namespace

}  // namespace qtbackend

namespace platformcore {

void backendShowColours(Window window, int id) { qtbackend::showColours(window, id); }

bool backendChooseColour(Window owner, int initial, int& chosen) {
  const QColor start = initial != kNoColour ? QColor(QRgb(initial)) : QColor(Qt::white);
  QColorDialog chooser(start, qtbackend::widgetOf(owner));
  // modal to the window whose colour it chooses (and its owner) only
  if (qtbackend::runBlocking(chooser, chooser.parentWidget()) != QDialog::Accepted) return false;
  const QColor colour = chooser.selectedColor();
  if (!colour.isValid()) return false;
  chosen = static_cast<int>(colour.rgb() & 0xFFFFFF);
  return true;
}

}  // namespace platformcore
