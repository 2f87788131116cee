// The window menu on Qt: a pop-up menu of the window's own entries and the program's, opened by
// mouse button 2, the Menu key or Shift+F10; on an entry field it extends the field's edit menu.
// While the driver is in use nobody sits before the screen: the menu is recorded and takes the
// scripted choice instead of waiting. The toolkit's own texts follow the program's language.
#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <map>

#include "platform/qt/qt_state.h"

namespace qtbackend {

namespace {

std::map<Window, std::vector<MenuEntry>>& windowMenus() {
  static std::map<Window, std::vector<MenuEntry>> menus;
  return menus;
}

std::deque<int>& scriptedChoices() {
  static std::deque<int> choices;
  return choices;
}

// The texts of a window's own entries, as the toolkit translates them.
std::vector<MenuEntry> ownEntries() {
  return {{MenuRestore, toCp850(QCoreApplication::translate("QMdiSubWindow", "&Restore").remove(QLatin1Char('&')))},
          {MenuMinimize, toCp850(QCoreApplication::translate("QMdiSubWindow", "Mi&nimize").remove(QLatin1Char('&')))},
          {MenuClose, toCp850(QCoreApplication::translate("QMdiSubWindow", "&Close").remove(QLatin1Char('&')))}};
}

void choose(Window window, int command) {
  switch (command) {
    case 0: return;
    case MenuRestore: restoreWindow(window); return;
    case MenuMinimize: minimizeWindow(window); return;
    case MenuClose: closeAsUser(window); return;
    default: send(window, makeMessage(MsgCommand, command));
  }
}

}  // namespace

bool hasWindowMenu(Window window) {
  const auto found = windowMenus().find(window);
  return found != windowMenus().end() && !found->second.empty();
}

void popupWindowMenu(Window window, const QPoint& where, QMenu* extended) {
  if (!hasWindowMenu(window)) return;
  if (recorded().driverInUse) {
    int choice = 0;
    if (!scriptedChoices().empty()) {
      choice = scriptedChoices().front();
      scriptedChoices().pop_front();
    }
    choose(window, choice);
    return;
  }
  QMenu own;
  QMenu* menu = extended ? extended : &own;
  if (extended) menu->addSeparator();
  const Dialog* dialog = findDialog(window);
  for (const MenuEntry& e : ownEntries()) {
    QAction* action = menu->addAction(fromCp850(e.text));
    action->setData(e.command);
    if (e.command == MenuRestore) action->setEnabled(dialog && dialog->minimized);
    if (e.command == MenuMinimize) action->setEnabled(dialog && !dialog->minimized);
  }
  for (const MenuEntry& e : windowMenus()[window]) {
    if (e.command == 0) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(fromCp850(e.text));
    action->setData(e.command);
  }
  const QPointer<QAction> chosen = menu->exec(where);
  // the edit menu's own entries carry no command of ours
  if (chosen && chosen->data().isValid()) choose(window, chosen->data().toInt());
}

}  // namespace qtbackend

using namespace qtbackend;

void appendMenuEntry(Window window, const MenuEntry& entry) {
  if (findDialog(window)) windowMenus()[window].push_back(entry);
}

void removeMenuEntry(Window window, int command) {
  auto found = windowMenus().find(window);
  if (found == windowMenus().end() || command == 0) return;
  std::erase_if(found->second, [command](const MenuEntry& e) { return e.command == command; });
}

// No frame of the program asks for a maximize button (the builder's window flags); this takes it
// away from a frame that was given one.
void removeMaximize(Window window) {
  const Dialog* dialog = findDialog(window);
  if (dialog && dialog->frame && (dialog->frame->windowFlags() & Qt::WindowMaximizeButtonHint))
    dialog->frame->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void setToolkitLanguage(bool german) {
  static QPointer<QTranslator> translator;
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

std::vector<MenuEntry> driverMenuEntries(Window window) {
  noteDriverUse();
  if (!hasWindowMenu(window)) return {};
  std::vector<MenuEntry> entries = ownEntries();
  const std::vector<MenuEntry>& program = windowMenus()[window];
  entries.insert(entries.end(), program.begin(), program.end());
  return entries;
}

void driverScriptMenuChoice(int command) {
  noteDriverUse();
  scriptedChoices().push_back(command);
}

void driverOpenMenu(Window window, int id) {
  noteDriverUse();
  const Dialog* dialog = findDialog(window);
  if (!dialog || dialog->life != Life::Open || !dialog->frame || !dialog->frame->isVisible()) return;
  if (id != 0 && !findControl(window, id)) return;
  popupWindowMenu(window, dialog->frame->mapToGlobal(dialog->frame->rect().center()), nullptr);
}
