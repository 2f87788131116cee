// The application object, timers, the pointer, the mouse button, the beep, the clipboard and
// message boxes; while the driver is in use, message boxes are answered from its queue.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <pthread.h>
#include <sched.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "numora_version.h"
#include "platform/core/backend.h"
#include "platform/qt/icon_pixels.h"
#include "platform/qt/qt_state.h"
#include "platform/qt/qt_x11.h"

namespace qtbackend {

namespace {

QApplication* application = nullptr;
int starts = 0;
// QApplication keeps references to argc and argv for its whole life: our own copies, since the
// caller's may be gone before it is.
int applicationArgc = 0;
std::vector<std::string> argumentTexts;
std::vector<char*> applicationArgv;

// Fontconfig reads its configuration and font caches once, a fifth of the start, and nothing
// before the first control's font needs it: a thread of its own reads them while the application
// object loads the platform plugin and connects to the display. The thread is moved off the
// processor the caller runs on: a new thread starts there and would share it with the busy caller
// until the scheduler moves one of them, slowing the start instead.
std::thread startReadingFonts() {
  std::thread reader([] { FcInit(); });
  cpu_set_t others;
  if (sched_getaffinity(0, sizeof others, &others) == 0) {
    const int here = sched_getcpu();
    if (here >= 0) CPU_CLR(here, &others);
    if (CPU_COUNT(&others) > 0) pthread_setaffinity_np(reader.native_handle(), sizeof others, &others);
  }
  return reader;
}

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

bool scriptedBoxes() {
  const char* value = std::getenv("NUMORA_SCRIPTED_BOXES");
  return recorded().driverInUse || (value && std::strcmp(value, "1") == 0);
}

}  // namespace

}  // namespace qtbackend

using namespace qtbackend;

int startWindowSystem(int& argc, char** argv, std::string& reason) {
  reason.clear();
  if (application) {
    ++starts;
    return 1;
  }
  bool platformNamed = isSet("QT_QPA_PLATFORM");
  for (int i = 1; i < argc; ++i) platformNamed = platformNamed || std::strcmp(argv[i], "-platform") == 0;
  if (!platformNamed && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
    reason = "no display: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen";
    return 0;
  }
  argumentTexts.assign(argv, argv + argc);
  applicationArgv.clear();
  for (std::string& text : argumentTexts) applicationArgv.push_back(text.data());
  applicationArgv.push_back(nullptr);
  applicationArgc = argc;
  std::thread fontconfigStart = startReadingFonts();
  installAccessibility();
  application = new QApplication(applicationArgc, applicationArgv.data());
  installAccessibility();
  // The screen readers' bridge connects to the session bus (launching one where none runs) when
  // the first control tells of its state: it does so here, where the wait overlaps fontconfig's.
  QAccessible::isActive();
  fontconfigStart.join();
  application->setQuitOnLastWindowClosed(false);
  installPanelCache(*application);
  // The program's icon in every size that desktop/icons holds up to 64 pixels, for its windows and
  // the task bar, decoded at build time (icon_pixels.h); the desktop entry's name ties the windows
  // to the menu entry.
  Q_INIT_RESOURCE(arrows);
  QIcon icon;
  for (int i = 0; i < kIconPixelsCount; ++i) {
    const IconPixels& p = kIconPixels[i];
    icon.addPixmap(QPixmap::fromImage(QImage(p.bits, p.width, p.height, p.bytesPerLine, QImage::Format(p.format))));
  }
  QApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kNumoraAppId));
  watchTermination();
  // The engine prints and reads numbers with the C library; QApplication took the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  // QApplication took its own options (-platform, -style, ...) out; the program sees the rest.
  if (applicationArgc < argc) {
    std::vector<char*> kept;
    for (int i = 0; i < applicationArgc; ++i)
      for (std::size_t k = 0; k < argumentTexts.size(); ++k)
        if (applicationArgv[static_cast<std::size_t>(i)] == argumentTexts[k].data()) kept.push_back(argv[k]);
    for (std::size_t i = 0; i < kept.size(); ++i) argv[i] = kept[i];
    argv[kept.size()] = nullptr;
    argc = static_cast<int>(kept.size());
  }
  starts = 1;
  return 1;
}

// The application object lives until the last of nested starts ends.
void endWindowSystem() {
  forgetAllDialogs();
  if (!application || --starts > 0) return;
  setWaitPointer(false);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete application;
  application = nullptr;
}

void startTimer(Window window, int timerId, int milliseconds) {
  Frame* frame = frameOf(window);
  if (!frame || !frame->widget) return;
  QPointer<QTimer>& timer = frame->timers[timerId];
  if (!timer) {
    timer = new QTimer(frame->widget);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [window, timerId] { send(window, makeMessage(MsgTimer, timerId)); });
  }
  timer->start(std::max(milliseconds, 0));
}

void stopTimer(Window window, int timerId) {
  Frame* frame = frameOf(window);
  if (!frame) return;
  auto found = frame->timers.find(timerId);
  if (found == frame->timers.end()) return;
  if (QTimer* timer = found->second) {
    timer->stop();
    timer->deleteLater();
  }
  frame->timers.erase(found);
}

namespace {

const QTimer* runningTimer(Window window, int timerId) {
  const Frame* frame = frameOf(window);
  if (!frame) return nullptr;
  auto found = frame->timers.find(timerId);
  return found != frame->timers.end() && found->second && found->second->isActive() ? found->second.data() : nullptr;
}

}  // namespace

int driverTimerInterval(Window window, int timerId) {
  noteDriverUse();
  const QTimer* timer = runningTimer(window, timerId);
  return timer ? timer->interval() : 0;
}

void driverTick(Window window, int timerId) {
  noteDriverUse();
  if (runningTimer(window, timerId)) send(window, makeMessage(MsgTimer, timerId));
}

namespace platformcore {

using namespace qtbackend;

void backendShowWaitPointer(bool wait) {
  if (!application) return;
  if (wait)
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else
    QGuiApplication::restoreOverrideCursor();
}

bool backendMouseButton2Down() { return application && (QGuiApplication::mouseButtons() & Qt::RightButton); }

void backendBeep() {
  if (application) QApplication::beep();
}

// The clipboard is the system's: the driver's reset empties it.
void backendReset() {
  if (!application) return;
  QGuiApplication::clipboard()->clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace platformcore

// Programs on Linux end lines with LF alone on the clipboard; the program's texts use CR LF.
void copyToClipboard(const std::string& text) {
  if (text.empty() || !application) return;
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
  QGuiApplication::clipboard()->setText(fromCp850(lines));
}

namespace {

struct ClipboardWatch {
  unsigned long changes = 0;
  int reads = 0;
  QMetaObject::Connection connection;
};

ClipboardWatch& clipboardWatch() {
  static ClipboardWatch watch;
  return watch;
}

}  // namespace

// On X11 the change signal follows the selection's owner; every change counts, whoever made it.
unsigned long clipboardChanges() {
  ClipboardWatch& watch = clipboardWatch();
  if (application && !watch.connection)
    watch.connection = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                        [] { ++clipboardWatch().changes; });
  return watch.changes;
}

int driverClipboardReads() { return clipboardWatch().reads; }

// A line end arrives as CR LF, whether the other program wrote LF or CR LF.
bool readClipboard(std::string& text, std::size_t limit) {
  if (!application) return false;
  ++clipboardWatch().reads;
  (void)clipboardChanges();  // changes from now on are counted
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return false;
  QString whole = data->text();
  // Qt hands over the whole text; only what is asked for is converted (a character is at most two
  // UTF-16 units, and a line end only grows by its CR)
  if (limit < static_cast<std::size_t>(whole.size()) / 2) whole.truncate(static_cast<qsizetype>(2 * limit + 2));
  const std::string read = toCp850(whole);
  text.clear();
  text.reserve(read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (read[i] == '\n' && (i == 0 || read[i - 1] != '\r')) text += '\r';
    text += read[i];
  }
  return true;
}

bool endingOnSignal() { return terminationRequested(); }

MessageBoxAnswer messageBox(Window owner, const std::string& text, MessageBoxStyle style) {
  if (scriptedBoxes() || !application) return scriptedAnswer(text, style);
  // Ok, or Yes: what a box answers when the program is being ended without a user
  const MessageBoxAnswer fallback = style == MessageBoxStyle::YesNoWarning ? MessageBoxAnswer::Yes : MessageBoxAnswer::Ok;
  if (terminationRequested()) return fallback;
  const Frame* frame = frameOf(owner);
  QWidget* parent = frame ? frame->widget.data() : runningModalFrame();
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  if (style == MessageBoxStyle::OkError) icon = QMessageBox::Critical;
  if (style == MessageBoxStyle::YesNoWarning) {
    icon = QMessageBox::Warning;
    buttons = QMessageBox::Yes | QMessageBox::No;
  }
  QMessageBox box(icon, QString(), fromCp850(text), buttons, parent);
  showNoTitle(&box);
  box.setDefaultButton(fallback == MessageBoxAnswer::Yes ? QMessageBox::Yes : QMessageBox::Ok);
  // modal to the window below it only: the tool windows and the help viewer stay usable beside it
  const int answer = runBlocking(box, parent);
  if (style != MessageBoxStyle::YesNoWarning) return MessageBoxAnswer::Ok;
  return answer == QMessageBox::Yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
}

