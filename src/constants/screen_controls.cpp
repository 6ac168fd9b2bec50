/*
 * Resolves a dotted path to a control and, for fields and clips, checks its kind before handing
 * out a reference, so callers never test for null.
 */
#include "constants/screen_controls.h"

#include <stdexcept>
#include <string>

namespace qx::constants {

namespace {

// The pointer form of dynamic_cast gives null on a wrong kind, which becomes an exception naming
// the path; a missing control has already thrown in screenControl.
template <class T>
T& ofKind(const platform::DisplayObject& screen, std::string_view path) {
  auto* o = dynamic_cast<T*>(&screenControl(screen, path));
  if (!o) throw std::logic_error("constants screen: unexpected kind of " + std::string(path));
  return *o;
}

}  // namespace

platform::DisplayObject& screenControl(const platform::DisplayObject& screen,
                                       std::string_view path) {
  platform::DisplayObject* o = screen.find(path);
  if (!o) throw std::logic_error("constants screen: no drawn control " + std::string(path));
  return *o;
}

platform::TextField& screenField(const platform::DisplayObject& screen, std::string_view path) {
  return ofKind<platform::TextField>(screen, path);
}

platform::Clip& screenClip(const platform::DisplayObject& screen, std::string_view path) {
  return ofKind<platform::Clip>(screen, path);
}

}  // namespace qx::constants
