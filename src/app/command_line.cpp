#include "app/command_line.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace qx::app {

const char* const kUsage =
    "Usage: quantorix [OPTION]...\n"
    "Starts the Quantorix toolbox in a window. The options serve measurements:\n"
    "  --first-frame   leave as soon as the first frame is shown\n"
    "  --report        print measured figures on the error output: first-frame-epoch-ns and\n"
    "                  menu-shown-epoch-ns (when the first frame and the menu were shown, wall\n"
    "                  clock) and resident-kb (memory at exit)\n"
    "  --run-ms N      leave after N milliseconds\n"
    "  --help          print this text and leave\n";

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine c;
  for (int i = 1; i < argc && c.error.empty(); ++i) {
    std::string_view arg = argv[i];
    if (arg == "--first-frame") {
      c.firstFrameOnly = true;
    } else if (arg == "--report") {
      c.report = true;
    } else if (arg == "--help" || arg == "-h") {
      c.help = true;
    } else if (arg == "--run-ms") {
      if (i + 1 >= argc) {
        c.error = "--run-ms needs a number of milliseconds";
        break;
      }
      const char* text = argv[++i];
      char* end = nullptr;
      double ms = std::strtod(text, &end);
      // The whole argument must be a finite number above 0: "1e3" gives 1000, while "", "12x",
      // "nan" and "0" are errors. A following option is taken as the value too, so "--run-ms
      // --report" fails here.
      if (end == text || *end != '\0' || !std::isfinite(ms) || ms <= 0) {
        c.error =
            "--run-ms needs a number of milliseconds above 0, not '" + std::string(text) + "'";
      } else {
        c.runMs = ms;
      }
    } else {
      c.error = "unknown option '" + std::string(arg) + "'";
    }
  }
  return c;
}

}  // namespace qx::app
