// Frames and navigation: moves by name or by one step with wrap-around, the entry dispatch,
// the arrow and menu buttons, and the lock of the Left and Right keys.
#include "shell/quantorix.h"

namespace qx::shell {

using platform::Event;
using platform::EventType;

namespace {

constexpr const char* kMenuButtons[] = {"menu_converter", "menu_constants", "menu_periodic"};
constexpr std::size_t kMenuPrefix = 5;  // "menu_"

}  // namespace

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

void Quantorix::unitInf_UP(Event&) { naviguer(config.current_tool.tool(), -1); }
void Quantorix::unitSup_UP(Event&) { naviguer(config.current_tool.tool(), +1); }

void Quantorix::menu_UP(Event& e) {
  // The buttons stay inert until the menu is entered again.
  for (const char* name : kMenuButtons) {
    control(name).removeEventListener(EventType::MouseUp, this, &Quantorix::menu_UP);
  }
  platform::DisplayObject* button = e.currentObject();
  if (!button || button->name().size() <= kMenuPrefix) return;
  if (std::optional<Tool> tool = settings::toolNamed(button->name().substr(kMenuPrefix)))
    naviguer(*tool, 0);
}

void Quantorix::interdire_navigation() {
  unitInf->addEventListener(EventType::MouseUp, this, &Quantorix::unitInf_UP);
  unitSup->addEventListener(EventType::MouseUp, this, &Quantorix::unitSup_UP);
  navigation_interdite = true;
}

void Quantorix::autoriser_navigation() {
  unitInf->addEventListener(EventType::MouseUp, this, &Quantorix::unitInf_UP);
  unitSup->addEventListener(EventType::MouseUp, this, &Quantorix::unitSup_UP);
  navigation_interdite = false;
}

void Quantorix::placeArrows(double infX, double infY, double supX, double supY) {
  unitInf->setPosition(infX, infY);
  unitSup->setPosition(supX, supY);
}

}  // namespace qx::shell
