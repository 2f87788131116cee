// What a screen reader hears of the program on Qt: the roles of its windows, its open menu among
// its windows, the names and labels the templates give controls without a caption of their own
// (in the toolkit's language), and the news announced for a window's focused control.
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include "platform/core/backend.h"
#include "platform/qt/qt_state.h"

namespace qtbackend {

namespace {

QList<QObject*> openMenus() {
  QList<QObject*> menus;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<QMenu*>(widget) && widget->isVisible()) menus.append(widget);
  return menus;
}

// Qt leaves pop-up menus out of the application's windows, though they name the application as
// their parent: a screen reader that walks the tree finds the open menu after the windows.
class ApplicationWithMenus : public QAccessibleApplication {
 public:
  int childCount() const override { return QAccessibleApplication::childCount() + static_cast<int>(openMenus().size()); }

  QAccessibleInterface* child(int index) const override {
    const int windows = QAccessibleApplication::childCount();
    if (index < windows) return QAccessibleApplication::child(index);
    const QList<QObject*> menus = openMenus();
    return index - windows < menus.size() ? QAccessible::queryAccessibleInterface(menus[index - windows]) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const int found = QAccessibleApplication::indexOfChild(child);
    if (found >= 0 || !child) return found;
    const qsizetype menu = openMenus().indexOf(child->object());
    return menu < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(menu);
  }
};

// A window of the program is a frame when it stands on its own (the calculator, the help viewer),
// a dialog when it belongs to another window; Qt gives a plain widget a generic role.
QAccessibleInterface* programInterfaces(const QString& className, QObject* object) {
  if (object == qApp && className == QLatin1String("QApplication")) return new ApplicationWithMenus;
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || widget->metaObject() != &QWidget::staticMetaObject || !widget->isWindow()) return nullptr;
  return new QAccessibleWidget(widget, widget->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
}

// A screen reader finds a label through the label's buddy: each labelled control gets a label of
// its own, never shown.
QLabel* labelFor(const Frame& frame, const Control& control) {
  const QString key = QStringLiteral("numoraLabelOf%1").arg(control.id);
  auto* label = frame.widget->findChild<QLabel*>(key, Qt::FindDirectChildrenOnly);
  if (!label) {
    label = new QLabel(frame.widget);
    label->setObjectName(key);
    label->hide();
    label->setBuddy(control.widget);
  }
  return label;
}

QPointer<QWidget> lastAnnounced;

// Qt's bridge to the accessibility bus tells a change of a description with the object in place
// of the new text, which a screen reader cannot speak; the same event with the text goes out on
// the bridge's own connection, from the object's path, as the bridge would send it.
void tellDescription(QWidget* widget, const QString& text) {
  QDBusConnection bus(QStringLiteral("a11y"));
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
  if (!bus.isConnected() || !node) return;
  const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(node));
  QDBusArgument application;
  application.beginStructure();
  application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
  application.endStructure();
  QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                   QStringLiteral("PropertyChange"));
  signal << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
         << QVariant::fromValue(application);
  bus.send(signal);
}

// A screen reader says a drop-down list's label in place of its name, the entry it shows, and
// finds no value beside it (Qt's list offers no selection to read): the entry is its description
// too, and a change of it is heard while the list has the keys.
void describeShownEntry(QComboBox* list) {
  list->setAccessibleDescription(list->currentText());
  if (list->hasFocus()) tellDescription(list, list->currentText());
}

// What a control says when no news is told of it.
void takeBackNews(QWidget* widget) {
  if (auto* list = qobject_cast<QComboBox*>(widget))
    describeShownEntry(list);
  else
    widget->setAccessibleDescription(QString());
}

void keepShownEntryDescribed(QWidget* widget) {
  auto* list = qobject_cast<QComboBox*>(widget);
  if (!list || list->property("numoraDescribed").toBool()) return;
  list->setProperty("numoraDescribed", true);
  QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] { describeShownEntry(list); });
  describeShownEntry(list);
}

}  // namespace

// The factory installed last is asked first, and Qt's widgets install theirs with the application
// object: ours goes before it and again after it, so that it is asked first about the application
// object whenever that is first asked for, and first about every widget.
void installAccessibility() {
  QAccessible::removeFactory(programInterfaces);
  QAccessible::installFactory(programInterfaces);
}

void nameControls(const Frame& frame, int templateId) {
  if (!frame.widget) return;
  for (const Control& control : frame.controls) {
    if (!control.widget) continue;
    if (const char* name = accessibleNameOf(templateId, control.id))
      control.widget->setAccessibleName(fromCp850(name));
    if (const char* label = accessibleLabelOf(templateId, control.id))
      labelFor(frame, control)->setText(fromCp850(label));
    if (control.kind == ControlKind::DropDownList) keepShownEntryDescribed(control.widget);
  }
}

void nameAllControls() {
  for (const auto& [window, dialog] : dialogs())
    if (dialog.frame) nameControls(*dialog.frame, dialog.templateId);
}

}  // namespace qtbackend

using namespace qtbackend;

// The news becomes the description of the focused control, which a screen reader speaks when it
// changes there; it is taken back when the focus leaves, so that it is never read as stale.
void platformcore::backendAnnounce(Window window, const std::string& text) {
  const Frame* frame = frameOf(window);
  if (!frame || !frame->widget || text.empty()) return;
  QWidget* target = frame->widget->focusWidget();
  if (!target) target = frame->widget;
  static bool watching = false;
  if (!watching && qApp) {
    watching = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget*) {
      if (old && old == lastAnnounced) takeBackNews(old);
    });
  }
  if (lastAnnounced && lastAnnounced != target) takeBackNews(lastAnnounced);
  lastAnnounced = target;
  target->setAccessibleDescription(fromCp850(text));
  tellDescription(target, fromCp850(text));
}

std::string driverAccessibleName(Window window, int id) {
  noteDriverUse();
  QWidget* widget = widgetOf(window, id);
  QAccessibleInterface* node = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  return node ? toCp850(node->text(QAccessible::Name)) : std::string();
}

std::string driverAccessibleLabel(Window window, int id) {
  noteDriverUse();
  QWidget* widget = id == 0 ? nullptr : widgetOf(window, id);
  QAccessibleInterface* node = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  if (!node) return {};
  const auto labels = node->relations(QAccessible::Label);
  return labels.isEmpty() || !labels.front().first ? std::string() : toCp850(labels.front().first->text(QAccessible::Name));
}
