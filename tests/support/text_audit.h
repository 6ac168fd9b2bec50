// The screens' reading check: every text that shows on the stage as it stands, measured as the
// user meets it at scale 1 — whether its laid-out text stays in the room it was given, how
// large it is drawn, and how far its ink stands out from what lies under it (WCAG contrast).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "harness/harness.h"

namespace qx::test {

// One text as it shows.
struct SeenText {
  std::string path, text;
  platform::Rect room;     // on the stage: where the text must stay
  platform::Rect laidOut;  // on the stage: the laid-out text
  platform::Rect ink;      // on the stage: the pixels it inks
  platform::Rect shownInk; // on the stage: the part of its ink that its parents' clips let show
  bool scrolls = false;    // an editable one-line field, which keeps its caret in view
  bool vertical = false;   // set upward, its lines running from bottom to top
  double size = 0;         // the smallest size of its plain characters, as drawn
  double scriptSize = 0;   // the smallest size of its raised or lowered characters (0: none)
  double contrast = 0;     // against what lies under its ink, the darkest part of it
  double covered = 0;      // the share of its ink that something drawn over it hides
  int inkPixels = 0;       // pixels it inks fully enough to judge its contrast
  std::vector<std::string> missingFaces;  // faces it asks for that the app has not got
};

// What every text must meet, and the texts with a rule of their own.
struct ReadingRules {
  double minSize = 9;
  double minScriptSize = 7;
  double minContrast = 4.5;
  // Texts whose size rule is their own (the tile names): the smallest size allowed.
  std::function<std::optional<double>(const SeenText&)> ownMinSize;
  // Texts whose contrast rule is their own: the lowest contrast allowed.
  std::function<std::optional<double>(const SeenText&)> ownMinContrast;
};

class TextAudit {
 public:
  // What it looks at: a stage, the engine that lays its texts out and the painter that draws it.
  struct Scene {
    const platform::Stage& stage;
    const render::TextEngine& text;
    const render::Painter& painter;
  };

  explicit TextAudit(Harness& h) : scene_{h.stage(), h.text(), h.painter()} {}
  explicit TextAudit(Scene scene) : scene_(scene) {}

  // The room of a styled text that is not a row label or a bar button's caption, in the
  // coordinates of the text's parent.
  void setRoom(const platform::DisplayObject& text, platform::Rect room) { rooms_[&text] = room; }
  // Looks only at the texts under this object (all of the stage when none).
  void limitTo(const platform::DisplayObject* root) { root_ = root; }

  // Every text shown now, measured and judged against what lies under it.
  std::vector<SeenText> look() const;
  // What is wrong with what it saw, one line per fault.
  std::vector<std::string> faults(const std::vector<SeenText>& seen,
                                  const ReadingRules& rules = {}) const;

  // WCAG 2 contrast ratio of two colours, 1 to 21.
  static double contrastRatio(platform::Rgb a, platform::Rgb b);

 private:
  Scene scene_;
  const platform::DisplayObject* root_ = nullptr;
  std::map<const platform::DisplayObject*, platform::Rect> rooms_;
};

// Runs the audit on the stage as it stands and fails the test for each fault, naming `state`.
// Returns what was seen, for further checks.
std::vector<SeenText> expectReadable(const TextAudit& audit, const std::string& state,
                                     const ReadingRules& rules = {});

}  // namespace qx::test
