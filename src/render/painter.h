// Paints a display tree with Cairo: shapes, text, rich text, tints, transparency and glows.
#pragma once

#include <functional>
#include <string>

#include "platform/display/stage.h"
#include "render/glow.h"
#include "render/text_engine.h"

typedef struct _cairo cairo_t;

namespace qx::render {

// What a paint includes: everything, or its parts apart, so that a check can tell a text from
// what lies under it and from what covers it.
struct PaintParts {
  bool shapes = true;  // shapes, and the backgrounds, borders and selections of text fields
  bool texts = true;   // laid-out texts and carets
  // With texts: only the texts of the objects this accepts (all when it is empty).
  std::function<bool(const platform::DisplayObject&)> textsOf;
};

class Painter {
 public:
  explicit Painter(const TextEngine& text) : text_(text) {}

  // Paints the whole stage on a Cairo context whose user space is the 800 x 480 design area.
  void paintStage(const platform::Stage& stage, cairo_t* cr) const;
  void paintStage(const platform::Stage& stage, cairo_t* cr, const PaintParts& parts) const;
  // Renders the stage at a scale into a PNG file; false when the file could not be written.
  bool writePng(const platform::Stage& stage, const std::string& path, double scale = 1) const;

  static constexpr platform::Rgb kStageColor = 0x14181D;

  // How many glowed pictures were blurred; the others were copied from the last ones drawn.
  std::size_t glowsBlurred() const { return glows_.blurred(); }

 private:
  void paintObject(const platform::DisplayObject& o, cairo_t* cr, bool highQuality,
                   const PaintParts& parts) const;
  void paintContent(const platform::DisplayObject& o, cairo_t* cr, const PaintParts& parts) const;
  void paintGrouped(const platform::DisplayObject& o, cairo_t* cr, bool highQuality,
                    const PaintParts& parts) const;

  const TextEngine& text_;
  // Drawing does not change the painter's results, only how soon it has them.
  mutable GlowCache glows_;
};

}  // namespace qx::render
