// Reading, writing and quitting: thin wrappers over the settings controller made by init.
#include "shell/quantorix.h"

namespace qx::shell {

void Quantorix::read_config() {
  if (settings_) settings_->read_config();
}

bool Quantorix::write_config() {
  // Before start-up made the controller nothing is written, so nothing is held back either.
  return !settings_ || settings_->write_config();
}

void Quantorix::app_close_up(platform::Event&) {
  if (settings_) settings_->app_close_up();
}

void Quantorix::quitter() {
  if (settings_) settings_->quitter();
}

void Quantorix::closeRequest() {
  // Nothing read yet: a write now would put the defaults over the user's settings.
  if (!settings_ || !settingsRead_) {
    services_.device->exit();
    return;
  }
  platform::Event close(platform::EventType::MouseUp);
  app_close_up(close);
  // The key-value store is written at once and reports no completion that would end the app.
  if (!saveLocalIsPossible) quitter();
}

}  // namespace qx::shell
