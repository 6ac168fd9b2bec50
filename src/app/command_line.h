// The desktop app's command line: a few switches that serve measurements, and --help.
#pragma once

#include <string>

namespace qx::app {

struct CommandLine {
  bool firstFrameOnly = false;  // --first-frame: leave once the first frame is shown
  bool report = false;          // --report: measured figures on the error output
  double runMs = 0;             // --run-ms N: leave after N milliseconds (0: run until closed)
  bool help = false;            // --help: print the usage and leave
  // What was wrong with the command line, in one line; empty when nothing was.
  std::string error;
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The text that --help prints.
extern const char* const kUsage;

}  // namespace qx::app
