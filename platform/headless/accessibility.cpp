// What a screen reader would hear of the controls in memory: the names the widgets of a real
// toolkit take, from the templates' names and the captions.
#include "platform/core/backend.h"
#include "platform/headless/headless_state.h"

using namespace headless;

void platformcore::backendAnnounce(Window, const std::string&) {}

// A control named by the template is called so in the program's language; a captioned one by its
// caption, a drop-down list by the entry it shows.
std::string driverAccessibleName(Window window, int id) {
  noteDriverUse();
  const Dialog* dialog = findDialog(window);
  if (!dialog || !controlExists(window, id)) return {};
  if (id == 0) return windowText(window, 0);
  if (const char* name = accessibleNameOf(dialog->templateId, id)) return name;
  switch (findControl(window, id)->kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
    case ControlKind::StaticText:
    case ControlKind::DropDownList: return windowText(window, id);
    default: return {};
  }
}

std::string driverAccessibleLabel(Window window, int id) {
  noteDriverUse();
  const Dialog* dialog = findDialog(window);
  if (!dialog || id == 0 || !controlExists(window, id)) return {};
  const char* label = accessibleLabelOf(dialog->templateId, id);
  return label ? label : "";
}
