// The composition of the app on a stage: the preloader first, which loads the main module (the
// main object Quantorix with its drawn screens) and hands over to it.
#pragma once

#include <memory>

#include "platform/display/stage.h"
#include "platform/services/services.h"

namespace qx::shell {

class QX_Loader;
class Quantorix;

class Application {
 public:
  // Puts the preloader on the stage and starts loading the main module; the load proceeds as
  // tasks on the services' loop.
  Application(platform::Stage& stage, platform::Services& services);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  QX_Loader& loader();
  // The main object once the preloader has loaded it; null before.
  Quantorix* main();
  // The preloader has handed over and the main object shows its menu (start-up is over).
  bool menuShown();
  // The user or the system asks the app to end (the window's close button, a termination
  // signal): the main object saves and quits; before it is there the app ends at once.
  void requestClose();
  // A quit is under way: the app ends once the settings are written, and takes no more input.
  bool ending();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qx::shell
