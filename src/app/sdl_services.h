// The desktop's own services on SDL2: the system clipboard and the device facts.
#pragma once

#include "platform/services/device.h"

namespace qx::app {

class SdlClipboard final : public platform::Clipboard {
 public:
  std::string text() const override;
  void setText(const std::string& text) override;
};

class SdlDevice final : public platform::Device {
 public:
  std::string playerType() const override { return "Desktop"; }
  std::string versionString() const override { return platform::desktopVersionString(); }
  void setKeepAwake(bool on) override;
  bool keepAwake() const override { return keepAwake_; }
  void exit() override { exit_ = true; }
  bool exitRequested() const override { return exit_; }

 private:
  bool keepAwake_ = false;
  bool exit_ = false;
};

// The debug log goes to the terminal only when the user asks for it: QX_DEBUG_LOG set to
// anything but "" or "0".
bool debugLogWanted();

}  // namespace qx::app
