// Whether the desktop app has a display to open its window on, decided before SDL starts: on
// its own, SDL falls back to a driver that draws nowhere, and the app would run unseen.
#pragma once

namespace qx::app {

// A video driver named in SDL_VIDEODRIVER (as the tests name "dummy") is taken at its word;
// else an X display (DISPLAY) or a Wayland one (WAYLAND_DISPLAY) must be named. Each argument
// is the variable's value, null when it is unset; an empty value counts as unset.
bool displayNamed(const char* display, const char* waylandDisplay, const char* videoDriver);

// The one line printed when there is none.
inline constexpr const char* kNoDisplay =
    "quantorix: needs a graphical display, and neither DISPLAY nor WAYLAND_DISPLAY is set";

}  // namespace qx::app
