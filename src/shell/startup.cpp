// Start-up: what the main object does once, when it first reaches the stage.
#include <string_view>

#include "platform/display/stage.h"
#include "screens/look.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::EventType;

namespace {

// Computers are told apart from devices by the platform letters that begin the runtime's
// version string.
bool isComputer(std::string_view version) {
  std::string_view head = version.substr(0, 3);
  return head == "WIN" || head == "MAC" || head == "LNX";
}

}  // namespace

void Quantorix::init() {
  platform::Stage* st = stage();
  // The rendering stays rough until the menu is ready; its entry raises it.
  if (st) st->setQuality(platform::Quality::Low);
  PT = services_.device->playerType();
  myFormat = platform::TextFormat::ofSize(22);

  // The element data file arrives in the background; the periodic table builds its grid from
  // it at its next entry.
  myLoader->addEventListener(EventType::Complete, this, &Quantorix::onload);
  myLoader->addEventListener(EventType::IOError, this, &Quantorix::ioError);
  myLoader->load(myRequest);

  // The band of pressed and chosen rows in every list; lists take it when they are made.
  kit->setHighlightColour(screens::look::kListHighlight);

  OS = services_.device->versionString();
  ordinateur = isComputer(OS);
  if (!ordinateur) services_.device->setKeepAwake(true);

  if (st) {
    keyStage_ = st;
    st->addEventListener(EventType::KeyDown, this, &Quantorix::_onKeyDown);
  }
  makeHitArea(*unitInf, square, &Quantorix::unitInf_UP);
  makeHitArea(*unitSup, square2, &Quantorix::unitSup_UP);
  // Touch input: the platform delivers one pointer, which is all the screens use.
  autoriser_navigation();

  saveLocalIsPossible = settings::save_mode_for_player(PT) == settings::SaveMode::File;
  settings_ = std::make_unique<settings::SettingsController>(
      config, saveLocalIsPossible ? settings::SaveMode::File : settings::SaveMode::KeyValue,
      services_, settings::SettingsHooks{[this] {
        // With the key-value store the Left and Right keys may have changed the frame while
        // the default document was loading; the menu only shows on its own frame.
        if (currentFrame() != 1) gotoAndStop(1);
        settingsRead_ = true;
        init_menu();
      }});
  savedstuff = settings_->savedstuff();
  read_config();
  initTween();
}

void Quantorix::makeHitArea(platform::Clip& arrow, platform::Shape*& store,
                            void (Quantorix::*handler)(platform::Event&)) {
  // Sizes taken before the shape joins the arrow, so that it does not count itself.
  const double w = arrow.width() + 50;
  const double h = arrow.height() + 20;
  auto& area = arrow.make<platform::Shape>("hit_area");
  // Never drawn: any colour serves.
  area.rect(-w / 2, -h / 2, w, h, platform::Paint::solid(screens::look::kWhite));
  area.setVisible(false);
  arrow.setHitArea(&area);
  store = &area;
  arrow.addEventListener(EventType::MouseUp, this, handler);
}

}  // namespace qx::shell
