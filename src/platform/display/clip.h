// A clip: a display object with numbered, labelled frames. Going to a frame stops there and
// runs that frame's script; children can be present on some frames only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"

namespace qx::platform {

class Clip : public DisplayObject {
 public:
  explicit Clip(std::string name = {}, int frames = 1);

  int totalFrames() const { return static_cast<int>(labels_.size()); }
  int currentFrame() const { return current_; }
  // The label of the current frame ("" when it has none).
  const std::string& currentLabel() const;
  void setLabel(int frame, std::string label);
  void setFrameScript(int frame, std::function<void()> script);

  // Go to a frame by number (clamped to the frames there are) or by label, and stop there.
  void gotoAndStop(int frame);
  bool gotoAndStop(const std::string& label);
  int frameOf(const std::string& label) const;

 private:
  std::vector<std::string> labels_;
  std::vector<std::function<void()>> scripts_;
  int current_ = 1;
};

}  // namespace qx::platform
