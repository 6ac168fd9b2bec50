// The device keys: Back, Left and Right, Menu and Search.
#include "shell/quantorix.h"

namespace qx::shell {

using platform::Event;
namespace keys = platform::keys;

namespace {

constexpr std::int32_t kElementCount = 118;

}  // namespace

void Quantorix::_onKeyDown(Event& e) {
  switch (e.keyCode) {
    case keys::Back:
      // Back does only what follows, never the platform's own action.
      e.preventDefault();
      if (detail->visible()) {
        // Unlike the card's close button, Back leaves the Left and Right keys locked.
        detail->setVisible(false);
        unitInf->setVisible(true);
        unitSup->setVisible(true);
      } else if (config.current_tool == Tool::Converter && inputList && inputList->visible()) {
        selectorToInputPage();
      } else if (config.current_tool == Tool::Menu) {
        app_close_up(e);
      } else {
        naviguer(Tool::Menu, 0);
        init_menu();
      }
      break;
    case keys::Left:
    case keys::Right: {
      const std::int32_t step = e.keyCode == keys::Left ? -1 : +1;
      if (config.current_tool == Tool::Periodic && detail->visible()) {
        detail_actuel += step;
        if (detail_actuel < 1) detail_actuel = kElementCount;
        if (detail_actuel > kElementCount) detail_actuel = 1;
        detailT(detail_actuel);
      } else if (!navigation_interdite) {
        naviguer(config.current_tool.tool(), step);
      }
      break;
    }
    case keys::Menu:
      e.preventDefault();
      break;
    default:
      // Search and every other key: nothing, and the platform's action stands.
      break;
  }
}

}  // namespace qx::shell
