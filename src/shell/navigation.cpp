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

void Quantorix::naviguer(const std::string& tool, std::int32_t inc) {
  somme = currentFrame() + inc;
  increment = inc;
  target_tool = tool;
  if (inc == 0) {
    gotoAndStop(tool);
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
  int frame = 0;
  if (increment != 0) {
    frame = somme;
  } else {
    for (int f = 1; f <= 4; ++f) {
      if (target_tool == kToolNames[f - 1]) frame = f;
    }
  }
  switch (frame) {
    case 1: init_menu(); break;
    case 2: init_periodic(); break;
    case 3: init_converter(); break;
    case 4: init_constantes(); break;
    default: break;
  }
}

void Quantorix::unitInf_UP(Event&) { naviguer(config.current_tool, -1); }
void Quantorix::unitSup_UP(Event&) { naviguer(config.current_tool, +1); }

void Quantorix::menu_UP(Event& e) {
  // The buttons stay inert until the menu is entered again.
  for (const char* name : kMenuButtons) {
    control(name).removeEventListener(EventType::MouseUp, this, &Quantorix::menu_UP);
  }
  platform::DisplayObject* button = e.currentObject();
  if (!button || button->name().size() <= kMenuPrefix) return;
  naviguer(button->name().substr(kMenuPrefix), 0);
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
