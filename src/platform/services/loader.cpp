/*
 * Reads each file in a task posted to the loop, then dispatches the outcome as an event.
 */
#include "platform/services/loader.h"

#include "platform/runtime/event_loop.h"
#include "platform/services/files.h"

namespace qx::platform {

TextLoader::~TextLoader() { *alive_ = false; }

void TextLoader::load(const std::string& relative) {
  // The task holds its own share of the flag, so it can check it after the loader is gone.
  loop_.post([this, alive = alive_, relative] {
    if (!*alive) return;
    if (auto text = files_.read(relative)) {
      data_ = std::move(*text);
      Event e(EventType::Complete);
      dispatchEvent(e);
    } else {
      Event e(EventType::IOError);
      e.text = "cannot load " + relative;
      dispatchEvent(e);
    }
  });
}

}  // namespace qx::platform
