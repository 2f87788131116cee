// The Qt backend's bookkeeping, the one path by which messages reach dialog procedures, and the
// code page 850 conversion at the widget boundary.
#include "platform/qt/qt_state.h"

#include <QStringView>

#include "engine/code_page.h"

namespace qtbackend {

namespace {
Window lastHandle = kNoWindow;
int procedureDepth = 0;
}  // namespace

std::map<Window, Dialog>& dialogs() {
  static std::map<Window, Dialog> all;
  return all;
}

Recorded& recorded() {
  static Recorded r;
  return r;
}

Window newHandle() { return ++lastHandle; }

Dialog* findDialog(Window window) {
  auto found = dialogs().find(window);
  return found == dialogs().end() ? nullptr : &found->second;
}

Control* findControl(Window window, int id) {
  Dialog* dialog = findDialog(window);
  if (!dialog) return nullptr;
  for (Control& control : dialog->controls)
    if (control.id == id) return &control;
  return nullptr;
}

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

int send(Window window, const Message& message) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || !dialog->procedure) return 0;
  // Copied before the call: the procedure may destroy its own window.
  DialogProcedure procedure = dialog->procedure;
  ++procedureDepth;
  const int answer = procedure(window, message);
  --procedureDepth;
  return answer;
}

// A control destroyed while its widget still finishes an event has nothing more to say.
void notify(Window window, int id, int code) {
  if (findControl(window, id)) send(window, makeMessage(MsgControl, id, code));
}

bool insideProcedure() { return procedureDepth > 0; }

void discardWidget(QWidget* widget) {
  if (!widget) return;
  widget->hide();
  widget->setProperty("numoraWindow", QVariant());
  if (insideProcedure())
    widget->deleteLater();
  else
    delete widget;
}

bool isEntry(ControlKind kind) {
  return kind == ControlKind::EntryField || kind == ControlKind::MultiLineEntry;
}

bool isList(ControlKind kind) { return kind == ControlKind::ListBox || kind == ControlKind::DropDownList; }

bool hasMargin(const Control& control) {
  return control.kind == ControlKind::EntryField && (control.style & StyleMargin) != 0;
}

QString fromCp850(const std::string& text, bool showControls) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) out += QChar(static_cast<char16_t>(cp850ToUnicode(static_cast<unsigned char>(c), showControls)));
  return out;
}

std::string toCp850(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (char32_t codePoint : QStringView(text).toUcs4()) {
    const int byte = unicodeToCp850(codePoint);
    out += static_cast<char>(byte < 0 ? '?' : byte);
  }
  return out;
}

}  // namespace qtbackend
