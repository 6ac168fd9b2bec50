// The desktop window: shows the stage scaled to fit with its aspect ratio kept, turns mouse,
// touch and keys into stage input, and draws only when something changed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/input.h"
#include "platform/display/stage.h"
#include "platform/runtime/event_loop.h"
#include "platform/services/device.h"
#include "render/painter.h"

struct SDL_Window;

namespace qx::app {

struct WindowOptions {
  bool exitAfterFirstFrame = false;  // for start-up measurements
  double exitAfterMs = 0;            // for memory measurements; 0 runs until closed
  // Runs once, right after the first frame has been presented.
  std::function<void()> onFirstFrame;
  // Runs right after each frame has been presented, the first too.
  std::function<void()> onPresented;
  // The stage painted in advance at 800 x 480 (0x00RRGGBB pixels, rows of 800), shown as the
  // first frame when the window has exactly that size and the stage has not changed since.
  // Read only until the first frame is shown: onFirstFrame may free it.
  const std::vector<std::uint32_t>* firstPicture = nullptr;
};

class Window {
 public:
  // The smallest window that keeps the design area usable.
  static constexpr int kMinWidth = 400, kMinHeight = 240;

  Window(platform::Stage& stage, platform::EventLoop& loop, const platform::Device& device,
         const render::Painter& painter, platform::Clipboard& clipboard);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return window_ != nullptr; }
  SDL_Window* sdlWindow() const { return window_; }
  // Runs until the window is closed or the app asks to exit.
  void run(const WindowOptions& options);
  // What the close button and a termination signal do; without it they close the window at
  // once. The app's handler ends it through its own quit, which saves first.
  void onCloseRequest(std::function<void()> handler);
  // Whether the app is ending: a quit is under way and the app ends once its settings are
  // written. From then on the window is hidden and hands no more input to the stage (what the
  // user did then would be lost with the end), a second close request included.
  void onEnding(std::function<bool()> ending) { ending_ = std::move(ending); }
  // One SDL event, as run() handles it.
  bool handleEvent(const SDL_Event& event) { return handle(&event); }

 private:
  bool present();
  bool presentPicture(const std::vector<std::uint32_t>& pixels);
  platform::Point toDesign(int wx, int wy) const;
  bool handle(const void* sdlEvent);
  bool ending() const { return ending_ && ending_(); }

  platform::Stage& stage_;
  platform::EventLoop& loop_;
  const platform::Device& device_;
  const render::Painter& painter_;
  SDL_Window* window_ = nullptr;
  double scale_ = 1, offX_ = 0, offY_ = 0;
  int lastW_ = 0, lastH_ = 0;  // the surface size drawn last, to know when a part will do
  bool closed_ = false;
  bool hidden_ = false;  // hidden once the app began to end
  std::function<bool()> ending_;
  Input input_;
};

}  // namespace qx::app
