// The resident memory of this process, as the app's --report and the benchmarks' bare windows
// give it: the same reading on both sides of a comparison.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace qx::app {

// VmRSS of /proc/self/status in kB; -1 where the system tells none.
inline long residentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

}  // namespace qx::app
