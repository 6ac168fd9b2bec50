// Helpers of the shell tests: the harness's services as one bundle (for tests that build a
// preloader of their own and step its load task by task), and a user settings file written
// before start-up.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "harness/harness.h"
#include "platform/services/services.h"

namespace qx::test {

inline platform::Services servicesOf(Harness& h) {
  platform::Services s;
  s.loop = &h.loop();
  s.appFiles = &h.appFiles();
  s.documents = &h.documents();
  s.stores = &h.stores();
  s.clipboard = &h.clipboard();
  s.device = &h.device();
  s.log = &h.log();
  s.metrics = &h.text();
  return s;
}

// The topmost object under a stage point, as the pointer finds it.
inline platform::DisplayObject* objectAt(Harness& h, double x, double y) {
  const auto& kids = h.stage().children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (platform::DisplayObject* hit = (*it)->hitTest({x, y})) return hit;
  }
  return nullptr;
}

// True when the object is the screen or lies inside it.
inline bool within(const platform::DisplayObject* o, const platform::DisplayObject* screen) {
  for (; o; o = o->parent()) {
    if (o == screen) return true;
  }
  return false;
}


}  // namespace qx::test
