// The moves by which a user puts a long text into a field that is then fitted or laid out:
// typing, Ctrl+V and the converter's Paste button, the keypads' keys and deletes, the Backspace
// and Delete keys, a base change, the rule of three's operands and the user-unit dialog's name
// and value fields. The benchmark of long texts and the check that their cost grows linearly
// both run them, each on an app of its own followed by a painted frame.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "harness/harness.h"

namespace qx::test {

struct LongTextPath {
  std::string name;  // letters, digits and underscores only (it names tests and benchmarks)
  // Brings a started app to where the move is made, with `text` in the field the move works
  // on when the move needs one there.
  std::function<void(Harness&, const std::string& text)> prepare;
  // The user's move, once.
  std::function<void(Harness&, const std::string& text)> move;
  // Undoes what the move changed, so that the next move meets the same length again.
  std::function<void(Harness&, const std::string& text)> restore;
};

const std::vector<LongTextPath>& longTextPaths();
inline void PrintTo(const LongTextPath& path, std::ostream* os) { *os << path.name; }

// A number of `length` digits, as a user pastes one.
std::string longDigits(std::size_t length);

// One running app at the start of a path, with a text of the given length, and an image of
// the window's size to paint its frames into.
class LongTextScene {
 public:
  LongTextScene(const LongTextPath& path, std::size_t length);
  ~LongTextScene();
  LongTextScene(const LongTextScene&) = delete;
  LongTextScene& operator=(const LongTextScene&) = delete;

  void move() { path_.move(*h_, text_); }
  void restore() {
    if (path_.restore) path_.restore(*h_, text_);
  }
  // The frame after the move, the whole stage painted.
  void paint();
  Harness& harness() { return *h_; }

 private:
  const LongTextPath& path_;
  const std::string text_;
  std::unique_ptr<Harness> h_;
  render::Painter painter_;
  cairo_surface_t* surface_;
};

}  // namespace qx::test
