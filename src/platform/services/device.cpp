/*
 * Gives the version string for the compiled platform and keeps debug lines, echoing them to stderr
 * when asked.
 */
#include "platform/services/device.h"

#include <cstdio>

namespace qx::platform {

std::string desktopVersionString() {
#if defined(_WIN32)
  return "WIN 1,0,7,0";
#elif defined(__APPLE__)
  return "MAC 1,0,7,0";
#else
  return "LNX 1,0,7,0";
#endif
}

void Log::debug(const std::string& line) {
  // Past 10000 kept lines, new ones are only echoed.
  if (lines_.size() < 10000) lines_.push_back(line);
  if (toStderr_) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace qx::platform
