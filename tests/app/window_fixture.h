// The whole app in the desktop window, on SDL's dummy video driver (no display needed; a fixture
// with a display of its own may name another driver and the system clipboard), fed with the SDL
// events a real keyboard, mouse and window manager send. Every event goes through
// the window's own event code, as in the app, and the loop is drained after it (or, while a
// test holds the writes, only what is queued is run, as one round of the window's loop does).
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/window.h"
#include "harness/harness.h"
#include "render/painter.h"
#include "shell/application.h"
#include "shell/quantorix.h"
#include "userunits/userunits_fixture.h"

namespace qx::test {

// SDL's video on one driver for the life of a test.
class SdlVideo {
 public:
  explicit SdlVideo(const char* driver = "dummy") {
    SDL_setenv("SDL_VIDEODRIVER", driver, 1);
    // The window surface without a GL renderer behind it, as main() asks for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ok_ = SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  ~SdlVideo() { SDL_Quit(); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

class WindowTest : public ::testing::Test, public DialogDriver {
 protected:
  explicit WindowTest(HarnessOptions options = {})
      : DialogDriver(harness_), harness_(std::move(options)) {}

  void SetUp() override {
    sdl_.emplace(videoDriver);
    ASSERT_TRUE(sdl_->ok()) << SDL_GetError();
    platform::Clipboard& clipboard = systemClipboard ? *systemClipboard : h.clipboard();
    window_ =
        std::make_unique<app::Window>(h.stage(), h.loop(), h.device(), painter_, clipboard);
    ASSERT_TRUE(window_->ok()) << SDL_GetError();
    window_->onCloseRequest([this] { h.app().requestClose(); });
    window_->onEnding([this] { return h.app().ending(); });
  }
  // SDL ends with the test, before a display the fixture brought along goes away.
  void TearDown() override {
    window_.reset();
    sdl_.reset();
  }

  app::Window& window() { return *window_; }
  // The window's end, as main() ends it once its loop is over.
  void endWindow() { window_.reset(); }
  bool windowHidden() { return (SDL_GetWindowFlags(window_->sdlWindow()) & SDL_WINDOW_HIDDEN) != 0; }

  // --- what SDL sends -------------------------------------------------------------------------
  void feed(const SDL_Event& e) {
    window_->handleEvent(e);
    if (drainAfterEvents) {
      h.drain();
    } else {
      h.loop().runPending();
    }
  }
  // False while the test holds writes: a drain would wait for them.
  bool drainAfterEvents = true;
  // Set before SetUp: SDL's video driver, and the clipboard the window's shortcuts use (the
  // app's own is set on the harness).
  const char* videoDriver = "dummy";
  platform::Clipboard* systemClipboard = nullptr;
  // A key as the keyboard sends it: its key code and its place; `repeat` while held down.
  void keyDown(SDL_Keycode sym, SDL_Scancode scan, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scan;
    e.key.keysym.mod = mod;
    feed(e);
    SDL_Event up = e;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    if (!repeat) feed(up);
  }
  // A key of the US layout by its key code.
  void pressKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    keyDown(sym, SDL_GetScancodeFromKey(sym), mod);
  }
  // A held key: the press, then `repeats` repeats, as auto-repeat sends them.
  void hold(SDL_Keycode sym, int repeats) {
    SDL_Scancode scan = SDL_GetScancodeFromKey(sym);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scan;
    feed(e);
    for (int i = 0; i < repeats; ++i) {
      e.key.repeat = 1;
      feed(e);
    }
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.repeat = 0;
    feed(e);
  }
  void textInput(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text.c_str(), sizeof e.text.text);
    feed(e);
  }
  // Characters typed on the US layout: each key's press (with its key code), then its text.
  void typeKeys(const std::string& ascii) {
    for (char c : ascii) {
      SDL_Keycode sym = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.state = SDL_PRESSED;
      e.key.keysym.sym = sym;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
      e.key.keysym.mod = c >= 'A' && c <= 'Z' ? KMOD_LSHIFT : KMOD_NONE;
      feed(e);
      textInput(std::string(1, c));
      e.type = SDL_KEYUP;
      e.key.state = SDL_RELEASED;
      feed(e);
    }
  }
  void motion(platform::Point p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>(p.x);
    e.motion.y = static_cast<Sint32>(p.y);
    feed(e);
  }
  void button(Uint32 type, platform::Point p, int clicks = 1) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = static_cast<Uint8>(clicks);
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
    feed(e);
  }
  // A click at a window point (the window shows the design area at its own size).
  void clickAt(platform::Point p, int clicks = 1) {
    motion(p);
    button(SDL_MOUSEBUTTONDOWN, p, clicks);
    button(SDL_MOUSEBUTTONUP, p, clicks);
  }
  void click(const std::string& path) { clickAt(h.centreOf(path)); }
  void wheelAt(platform::Point p, float notches) {
    motion(p);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    e.wheel.mouseX = static_cast<Sint32>(p.x);
    e.wheel.mouseY = static_cast<Sint32>(p.y);
#endif
    feed(e);
  }
  void closeWindow() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    feed(e);
  }

  // --- what the app holds -----------------------------------------------------------------------
  std::string text(const std::string& path) { return h.text(path); }
  platform::TextField* focused() { return h.stage().focus(); }
  std::filesystem::path settingsFile() { return h.documentsDir() / "config" / "Quantorix.xml"; }
  std::string settingsText() {
    std::ifstream in(settingsFile());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The text of one element of the document's prefs, "" when absent.
  std::string pref(const std::string& name) {
    std::string doc = settingsText();
    std::string open = "<" + name + ">", close = "</" + name + ">";
    auto b = doc.find(open);
    if (b == std::string::npos) return "";
    b += open.size();
    return doc.substr(b, doc.find(close, b) - b);
  }

 private:
  std::optional<SdlVideo> sdl_;
  Harness harness_;
  render::Painter painter_{harness_.text()};
  std::unique_ptr<app::Window> window_;
};

}  // namespace qx::test
