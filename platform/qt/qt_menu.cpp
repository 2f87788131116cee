// The window menu on Qt: a pop-up menu of the window's own entries and the program's, opened by
// mouse button 2, the Menu key or Shift+F10; on an entry field it extends the field's edit menu.
// While the driver is in use nobody sits before the screen: the menu takes the scripted choice
// instead of waiting. The toolkit's own texts follow the program's language.
#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include "platform/core/backend.h"
#include "platform/qt/qt_state.h"

namespace platformcore {

// The texts of a window's own entries, as the toolkit translates them.
std::vector<MenuEntry> backendOwnMenuEntries() {
  const auto text = [](const char* source) {
    return qtbackend::toCp850(QCoreApplication::translate("QMdiSubWindow", source).remove(QLatin1Char('&')));
  };
  return {{MenuRestore, text("&Restore")}, {MenuMinimize, text("Mi&nimize")}, {MenuClose, text("&Close")}};
}

}  // namespace platformcore

namespace qtbackend {

void popupWindowMenu(Window window, int id, const QPoint& where, QMenu* extended) {
  if (!hasWindowMenu(window)) return;
  if (recorded().driverInUse) {
    chooseMenuEntry(window, id, scriptedMenuChoice());
    return;
  }
  QMenu own;
  QMenu* menu = extended ? extended : &own;
  if (extended) menu->addSeparator();
  const Dialog* dialog = findDialog(window);
  const bool minimized = dialog && dialog->minimized;
  for (const MenuEntry& e : windowMenu(window)) {
    if (e.command == 0) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(fromCp850(e.text));
    action->setData(e.command);
    if (e.command == MenuRestore) action->setEnabled(minimized);
    if (e.command == MenuMinimize) action->setEnabled(!minimized);
  }
  const QPointer<QAction> chosen = menu->exec(where);
  // the edit menu's own entries carry no command of ours
  if (chosen && chosen->data().isValid()) chooseMenuEntry(window, id, chosen->data().toInt());
}

}  // namespace qtbackend

using namespace qtbackend;

// No frame of the program asks for a maximize button (the builder's window flags); this takes it
// away from a frame that was given one.
void removeMaximize(Window window) {
  const Frame* frame = frameOf(window);
  if (frame && frame->widget && (frame->widget->windowFlags() & Qt::WindowMaximizeButtonHint))
    frame->widget->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void platformcore::backendSetToolkitLanguage(bool german) {
  static QPointer<QTranslator> translator;
  nameAllControls();
  if (!qApp) return;
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  if (!german) return;
  translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}
