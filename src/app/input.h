// The desktop's input as the runtime takes it: SDL's keys, typed text, pointer, wheel, the
// clipboard shortcuts and the request to close, turned into stage input.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <span>

#include "platform/display/geometry.h"
#include "platform/display/stage.h"
#include "platform/services/device.h"

namespace qx::app {

// One key that the runtime knows: SDL's key code and scan code for it, and the runtime's code.
struct KeyName {
  SDL_Keycode key;
  SDL_Scancode scan;
  int code;
  bool numLockOff;  // a keypad key that is a caret key only while Num Lock is off
};
// Every key the runtime knows.
std::span<const KeyName> keyNames();

// The runtime's key code of an SDL key: the key named by its key code, or, when the layout
// leaves that unknown (no character, no known key), by its scan code. Every other key, the
// character keys among them, gives nothing: typed characters arrive as text input only.
std::optional<int> mapKey(const SDL_Keysym& key);

// Clipboard and selection shortcuts, found by key code and, on layouts whose letters are not
// Latin, by the key's place (scan code).
enum class Shortcut { Copy, Cut, Paste, SelectAll };
std::optional<Shortcut> shortcutOf(const SDL_Keysym& key);

class Input {
 public:
  // Window pixels to design units, as the window shows the stage now.
  using ToDesign = std::function<platform::Point(int x, int y)>;

  Input(platform::Stage& stage, platform::Clipboard& clipboard, ToDesign toDesign);

  // Runs when the user or the system asks the app to end: the window's close button, a
  // termination signal (SDL reports both as SDL_QUIT).
  void onCloseRequest(std::function<void()> handler) { onClose_ = std::move(handler); }

  // Hands one event to the stage; false when it is not input.
  bool handle(const SDL_Event& e);

 private:
  void keyDown(const SDL_KeyboardEvent& key);
  void wheel(const SDL_MouseWheelEvent& w);

  platform::Stage& stage_;
  platform::Clipboard& clipboard_;
  ToDesign toDesign_;
  std::function<void()> onClose_;
  platform::Point pointer_{-1, -1};  // the last pointer position, in design units
};

}  // namespace qx::app
