// Text layout with Pango over a small font configuration of our own: measuring and painting use
// the same layouts, so the sizes a text field reports are the sizes it shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/text_metrics.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _cairo cairo_t;

namespace qx::render {

class TextEngine final : public platform::TextMetrics {
 public:
  // Loads only the font files the app uses; falls back to the system's configuration when they
  // are not where the set-up puts them.
  TextEngine();
  ~TextEngine() override;
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  platform::TextExtent measure(const platform::TextLayoutRequest& request) const override;
  int indexAt(const platform::TextLayoutRequest& request, double x, double y) const override;

  // A layout for painting; the caller owns it (g_object_unref).
  PangoLayout* layout(const platform::TextLayoutRequest& request) const;
  // The x position, in design pixels, of the caret before character `index`.
  double caretX(const platform::TextLayoutRequest& request, int index) const override;
  // The same on a layout made by layout(), which it leaves as it was.
  static double caretX(PangoLayout* layout, int index);

  // Font files in use (for the start-up report).
  const std::vector<std::string>& fontFiles() const { return fontFiles_; }

 private:
  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  std::vector<std::string> fontFiles_;
};

}  // namespace qx::render
