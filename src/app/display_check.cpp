#include "app/display_check.h"

namespace qx::app {

namespace {

bool named(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

bool displayNamed(const char* display, const char* waylandDisplay, const char* videoDriver) {
  return named(videoDriver) || named(display) || named(waylandDisplay);
}

}  // namespace qx::app
