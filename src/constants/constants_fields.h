// The constants tool's fields of the main object: the selector's rows, built once per run,
// and the views of the constant selector built last.
#pragma once

#include <vector>

#include "platform/ui/list_row.h"

namespace qx::platform {
class DisplayObject;
}
namespace qx::platform::ui {
class ListView;
class NavigationView;
}  // namespace qx::platform::ui

namespace qx::constants {

// The tab of the panel that is shown, and is active: tab 1 the legend, tab 2 the standard
// conditions.
enum class ConstantsTab { Legend, Conditions };

struct ConstantsFields {
  std::vector<platform::ui::ListRow> list_constantes;  // one row per constant, table order
  bool areConstantListCreated = false;
  // Every entry shows the legend; only the other tab answers a release.
  ConstantsTab activeTab = ConstantsTab::Legend;
  // The latest constant selector; its views are valid while the kit's tree is that selector.
  platform::DisplayObject* inputListConst = nullptr;
  platform::ui::NavigationView* _navigatorConst = nullptr;
  platform::ui::ListView* _inputlistConst = nullptr;
};

}  // namespace qx::constants
