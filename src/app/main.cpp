// Entry of the desktop app: SDL2 window, our runtime's services, the preloader and the main
// module.
#include <SDL.h>
#include <cairo.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/resident_memory.h"
#include "app/sdl_services.h"
#include "app/window.h"
#include "platform/services/services.h"
#include "render/painter.h"
#include "render/text_engine.h"
#include "shell/application.h"

namespace fs = std::filesystem;

namespace {

fs::path programDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path();
  char* base = SDL_GetBasePath();
  fs::path p = base ? fs::path(base) : fs::current_path();
  SDL_free(base);
  return p;
}

// A figure of --report: the name and the wall-clock time now, so that a script can count from
// the moment it started the process.
void reportNow(const char* name) {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::system_clock::now().time_since_epoch())
                .count();
  std::fprintf(stderr, "%s %lld\n", name, static_cast<long long>(ns));
}

// Everything of the app that does not need the window: services, text, the stage and the
// composition (the preloader, which starts loading the main module).
struct Core {
  qx::platform::SteadyClock clock;
  qx::platform::EventLoop loop{clock};
  qx::render::TextEngine text;
  qx::render::Painter painter{text};
  qx::platform::DirectoryAppFiles appFiles{programDir()};
  qx::platform::DirectoryDocuments documents{qx::platform::DirectoryDocuments::userDocumentsDir(), loop};
  qx::platform::FileKeyValueStores stores{qx::platform::FileKeyValueStores::userDataDir()};
  qx::platform::Log log{qx::app::debugLogWanted()};
  qx::app::SdlClipboard clipboard{&log};
  qx::app::SdlDevice device;
  qx::platform::Services services{&loop, &appFiles, &documents, &stores, &clipboard, &device, &log, &text};
  qx::platform::Stage stage;
  qx::shell::Application app{stage, services};

  // The first frame, painted here while SDL connects to the display.
  std::vector<std::uint32_t> firstPicture;

  Core() {
    const int w = static_cast<int>(qx::platform::Stage::kWidth);
    const int h = static_cast<int>(qx::platform::Stage::kHeight);
    firstPicture.assign(static_cast<std::size_t>(w) * h, 0);
    cairo_surface_t* surf = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(firstPicture.data()), CAIRO_FORMAT_RGB24, w, h, w * 4);
    cairo_t* cr = cairo_create(surf);
    painter.paintStage(stage, cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
    stage.clearDirty();
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Measurement switches for the benchmarks: leave after the first frame, report figures.
  const qx::app::CommandLine commandLine = qx::app::parseCommandLine(argc, argv);
  if (!commandLine.error.empty()) {
    std::fprintf(stderr, "quantorix: %s (see quantorix --help)\n", commandLine.error.c_str());
    return 2;
  }
  if (commandLine.help) {
    std::fputs(qx::app::kUsage, stdout);
    return 0;
  }
  if (!qx::app::displayNamed(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                             std::getenv("SDL_VIDEODRIVER"))) {
    std::fprintf(stderr, "%s\n", qx::app::kNoDisplay);
    return 1;
  }
  const bool firstFrameOnly = commandLine.firstFrameOnly, report = commandLine.report;
  const double runMs = commandLine.runMs;
  // A window surface without a GL renderer behind it starts faster and holds far less memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  // The app's own parts are built while SDL connects to the display: the two do not touch each
  // other, and the window waits for both. Everything runs on this thread once it is joined.
  std::unique_ptr<Core> core;
  std::thread builder([&core] { core = std::make_unique<Core>(); });
  int sdl = SDL_Init(SDL_INIT_VIDEO);
  builder.join();
  if (sdl != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  {
    qx::app::Window window(core->stage, core->loop, core->device, core->painter, core->clipboard);
    // The close button and SIGTERM end the app as Quit on the menu does: after the save.
    window.onCloseRequest([&] { core->app.requestClose(); });
    window.onEnding([&] { return core->app.ending(); });
    if (!window.ok()) {
      std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
      core.reset();
      SDL_Quit();
      return 1;
    }
    qx::app::WindowOptions options;
    options.exitAfterFirstFrame = firstFrameOnly;
    options.exitAfterMs = runMs;
    options.firstPicture = &core->firstPicture;
    options.onFirstFrame = [&] {
      // The picture has had its one use (or none, in a window of another size): its 1.5 MB go
      // back now rather than at exit.
      std::vector<std::uint32_t>().swap(core->firstPicture);
      if (report) reportNow("first-frame-epoch-ns");
    };
    bool menuReported = false;
    options.onPresented = [&] {
      if (!report || menuReported || !core->app.menuShown()) return;
      menuReported = true;
      reportNow("menu-shown-epoch-ns");
    };
    window.run(options);
    if (report) std::fprintf(stderr, "resident-kb %ld\n", qx::app::residentKb());
  }
  core.reset();
  SDL_Quit();
  return 0;
}
