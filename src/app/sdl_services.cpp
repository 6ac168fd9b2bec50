/*
 * Passes clipboard text and the keep-awake wish on to SDL, and reads the debug log switch from the
 * environment.
 */
#include "app/sdl_services.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>

namespace qx::app {

std::string SdlClipboard::text() const {
  char* t = SDL_GetClipboardText();
  std::string out = t ? t : "";
  // SDL hands over ownership of the buffer, so it is freed once copied.
  SDL_free(t);
  return out;
}

void SdlClipboard::setText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void SdlDevice::setKeepAwake(bool on) {
  keepAwake_ = on;
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool debugLogWanted() {
  const char* wanted = std::getenv("QX_DEBUG_LOG");
  return wanted && *wanted && std::string_view(wanted) != "0";
}

}  // namespace qx::app
