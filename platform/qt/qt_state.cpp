// The Qt backend's lookups, the widgets' way out, and the code page 850 conversion at the widget
// boundary.
#include "platform/qt/qt_state.h"

#include <QGuiApplication>
#include <QStringView>

#include "engine/code_page.h"

namespace qtbackend {

Control* findControl(Window window, int id) {
  Frame* frame = frameOf(window);
  return frame ? controlWithId(frame->controls, id) : nullptr;
}

QWidget* widgetOf(Window window, int id) {
  if (id == 0) {
    const Frame* frame = frameOf(window);
    return frame ? frame->widget.data() : nullptr;
  }
  const Control* control = findControl(window, id);
  return control ? control->widget.data() : nullptr;
}

bool underWindowManager() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

bool identify(const QWidget* widget, Window& window, int& id) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant handle = w->property("numoraWindow");
    if (!handle.isValid()) continue;
    window = handle.toInt();
    id = w->property("numoraControl").toInt();
    return findDialog(window) != nullptr && (id == 0 || findControl(window, id) != nullptr);
  }
  return false;
}

namespace {

// Where a control goes that must outlive its removal a little: out of its window at once, so that
// nobody (a screen reader walking the window) finds it there.
QWidget* parking() {
  static QWidget* lot = new QWidget;
  return lot;
}

}  // namespace

void discardWidget(QWidget* widget) {
  if (!widget) return;
  widget->hide();
  if (!widget->isWindow()) widget->setParent(parking());
  widget->setProperty("numoraWindow", QVariant());
  if (insideProcedure())
    widget->deleteLater();
  else
    delete widget;
}

QString fromCp850(const std::string& text, bool showControls) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) out += QChar(static_cast<char16_t>(cp850ToUnicode(static_cast<unsigned char>(c), showControls)));
  return out;
}

std::string toCp850(const QString& text) {
  // ASCII is the same in both and never part of a surrogate pair: a text's ASCII start (nearly
  // always the whole text) is copied unit by unit, and only the rest is taken by code points
  const auto size = static_cast<std::size_t>(text.size());
  std::string out(size, '\0');
  const ushort* units = text.utf16();
  std::size_t ascii = 0;
  for (; ascii < size && units[ascii] < 0x80; ++ascii) out[ascii] = static_cast<char>(units[ascii]);
  if (ascii == size) return out;
  out.resize(ascii);
  for (char32_t codePoint : QStringView(text).sliced(static_cast<qsizetype>(ascii)).toUcs4()) {
    const int byte = unicodeToCp850(codePoint);
    out += static_cast<char>(byte < 0 ? '?' : byte);
  }
  return out;
}

}  // namespace qtbackend
