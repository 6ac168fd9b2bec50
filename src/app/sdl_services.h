// The desktop's own services on SDL2: the system clipboard and the device facts.
#pragma once

#include "platform/services/device.h"

namespace qx::app {

// The system clipboard through SDL; on X, also texts that their owner hands over in parts.
class SdlClipboard final : public platform::Clipboard {
 public:
  // Why a text could not be read goes to `log` (when given) as a debug line.
  explicit SdlClipboard(platform::Log* log = nullptr) : log_(log) {}
  std::string text() const override;
  void setText(const std::string& text) override;

 private:
  platform::Log* log_;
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
