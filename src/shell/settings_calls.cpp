// Reading, writing and quitting: thin wrappers over the settings controller made by init.
#include "shell/quantorix.h"

namespace qx::shell {

void Quantorix::read_config() {
  if (settings_) settings_->read_config();
}

void Quantorix::write_config() {
  if (settings_) settings_->write_config();
}

void Quantorix::app_close_up(platform::Event&) {
  if (settings_) settings_->app_close_up();
}

void Quantorix::quitter() {
  if (settings_) settings_->quitter();
}

}  // namespace qx::shell
