// Frames and navigation: moves by name or by one step with wrap-around, the entry dispatch,
// the arrow and menu buttons, and the lock of the Left and Right keys.
#include "shell/quantorix.h"

namespace qx::shell {

using platform::Event;
using platform::EventType;

void Quantorix::naviguer(Tool tool, std::int32_t inc) {
  somme = currentFrame() + inc;
  increment = inc;
  target_tool = tool;
  if (inc == 0) {
    gotoAndStop(std::string(settings::toolName(tool)));
  } else {
    if (somme < 1) {
      somme = 4;
    } else if (somme > 4) {
      somme = 1;
    }
    gotoAndStop(somme);
  }
  init_tool();
}

void Quantorix::init_tool() {
  // After a step the frame reached says which tool, after a move by name the name does.
  const std::optional<Tool> tool = increment != 0 ? toolAtFrame(somme) : target_tool;
  if (!tool) return;
  switch (*tool) {
    case Tool::Menu: init_menu(); break;
    case Tool::Periodic: init_periodic(); break;
    case Tool::Converter: init_converter(); break;
    case Tool::Constants: init_constantes(); break;
  }
}

// The arrows obey no lock, only an overlay that holds them.
void Quantorix::unitInf_UP(Event&) {
  if (arrowsLive_) naviguer(config.current_tool.tool(), -1);
}
void Quantorix::unitSup_UP(Event&) {
  if (arrowsLive_) naviguer(config.current_tool.tool(), +1);
}

std::array<std::pair<platform::DisplayObject*, Tool>, 3> Quantorix::menuButtons() const {
  // Each button is named after its tool: "menu_" and the tool's name.
  return {{{&menuView_.menu_converter, Tool::Converter},
           {&menuView_.menu_constants, Tool::Constants},
           {&menuView_.menu_periodic, Tool::Periodic}}};
}

void Quantorix::menu_UP(Event& e) {
  // One move per entry to the menu: the buttons stay inert until the menu is entered again.
  if (!menuButtonsLive_) return;
  for (const auto& [button, tool] : menuButtons()) {
    if (button != e.currentObject()) continue;
    menuButtonsLive_ = false;
    naviguer(tool, 0);
    return;
  }
}

void Quantorix::interdire_navigation() {
  setArrowsLive(true);
  navigation_interdite = true;
}

void Quantorix::autoriser_navigation() {
  setArrowsLive(true);
  navigation_interdite = false;
}

void Quantorix::setArrowsLive(bool live) { arrowsLive_ = live; }

void Quantorix::placeArrows(double infX, double infY, double supX, double supY) {
  unitInf->setPosition(infX, infY);
  unitSup->setPosition(supX, supY);
}

}  // namespace qx::shell
