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

struct ConstantsFields {
  std::vector<platform::ui::ListRow> list_constantes;  // one row per constant, table order
  bool areConstantListCreated = false;
  // The latest constant selector; its views are valid while the kit's tree is that selector.
  platform::DisplayObject* inputListConst = nullptr;
  platform::ui::NavigationView* _navigatorConst = nullptr;
  platform::ui::ListView* _inputlistConst = nullptr;
};

}  // namespace qx::constants
