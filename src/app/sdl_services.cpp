#include "app/sdl_services.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "app/x11_selection.h"

namespace qx::app {

std::string SdlClipboard::text() const {
  SDL_ClearError();
  char* t = SDL_GetClipboardText();
  std::string out = t ? t : "";
  SDL_free(t);
  if (out.empty() && *SDL_GetError() && log_) {
    log_->debug(std::string("clipboard: SDL: ") + SDL_GetError());
  }
  // On X, SDL takes only a text handed over in one piece: one that its owner hands over
  // incrementally (anything above the owner's chunk size, a few KB for some) comes back empty.
  // We then read the clipboard again ourselves, over a connection of our own.
  if (!out.empty()) return out;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return out;
  // SDL may hold requests of its own unsent (after a silent owner it takes the clipboard
  // itself); a pump sends them, so that our connection finds the display as SDL left it.
  SDL_PumpEvents();
  SelectionLimits limits;
  // The owner may be our own window, which answers from within SDL's event pump.
  limits.whileWaiting = [] { SDL_PumpEvents(); };
  SelectionText read = readClipboardSelection(nullptr, limits);
  if (!read.failure.empty() && log_) log_->debug("clipboard: " + read.failure);
  return std::move(read.text);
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
