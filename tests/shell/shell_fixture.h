// Helpers of the shell tests: the harness's services as one bundle, for tests that build a
// preloader of their own and step its load task by task.
#pragma once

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

}  // namespace qx::test
