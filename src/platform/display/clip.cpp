/*
 * Keeps labels and scripts in two vectors of equal length, indexed by frame minus one, with
 * current_ between 1 and that length. Going to a label finds its number first, then takes the
 * numbered path.
 */
#include "platform/display/clip.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace qx::platform {

// A frame count below 1 becomes 1, so the starting frame has its slots.
Clip::Clip(std::string name, int frames)
    : DisplayObject(std::move(name)),
      labels_(static_cast<std::size_t>(std::max(frames, 1))),
      scripts_(labels_.size()) {}

const std::string& Clip::currentLabel() const { return labels_[static_cast<std::size_t>(current_ - 1)]; }

void Clip::setLabel(int frame, std::string label) {
  if (frame < 1 || frame > totalFrames()) return;
  labels_[static_cast<std::size_t>(frame - 1)] = std::move(label);
}

void Clip::setFrameScript(int frame, std::function<void()> script) {
  if (frame < 1 || frame > totalFrames()) return;
  scripts_[static_cast<std::size_t>(frame - 1)] = std::move(script);
}

int Clip::frameOf(const std::string& label) const {
  // The first match wins when labels repeat; 0 means none, as frames start at 1.
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    if (labels_[i] == label) return static_cast<int>(i) + 1;
  }
  return 0;
}

void Clip::gotoAndStop(int frame) {
  current_ = std::clamp(frame, 1, totalFrames());
  invalidate();
  // Children absent on the new frame keep no focus.
  if (Stage* s = stage()) s->checkFocus();
  // Runs last, with the new frame in place, even when that frame was already current.
  if (auto& s = scripts_[static_cast<std::size_t>(current_ - 1)]) s();
}

bool Clip::gotoAndStop(const std::string& label) {
  int f = frameOf(label);
  if (f == 0) return false;
  gotoAndStop(f);
  return true;
}

}  // namespace qx::platform
