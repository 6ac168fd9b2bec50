// Text layout with Pango over a small font configuration of our own: measuring and painting use
// the same layouts, so the sizes a text field reports are the sizes it shows. Each layout is
// kept until its text, format or width changes: a text painted again, or measured and then
// painted, is shaped once.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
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

  // The layout of a request, the same one for the same request while the engine keeps it (the
  // measures above use it too). The caller holds a reference of its own (g_object_unref) and
  // must not change the layout.
  PangoLayout* layout(const platform::TextLayoutRequest& request) const;
  // The x position, in design pixels, of the caret before character `index`.
  double caretX(const platform::TextLayoutRequest& request, int index) const override;
  // The same on a layout made by layout(), which it leaves as it was.
  static double caretX(PangoLayout* layout, int index);

  // Font files in use (for the start-up report).
  const std::vector<std::string>& fontFiles() const { return fontFiles_; }

  // How many layouts were made since the start, each one a shaping of its text: the work that
  // a kept layout saves.
  std::size_t layoutsMade() const { return layoutsMade_; }

  // How many layouts are kept at most, and how many bytes of text they hold at most; a text of
  // more than kKeptBytes / 16 bytes is laid out each time it is asked for.
  static constexpr std::size_t kKeptLayouts = 1024;
  static constexpr std::size_t kKeptBytes = 256 * 1024;

 private:
  struct Kept {
    platform::TextLayoutRequest request;
    std::size_t hash = 0, bytes = 0;
    PangoLayout* layout = nullptr;
  };
  PangoLayout* makeLayout(const platform::TextLayoutRequest& request) const;
  void forgetLeastRecent() const;

  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  std::vector<std::string> fontFiles_;
  // Most recently used first; found by the request's hash.
  mutable std::list<Kept> kept_;
  mutable std::unordered_map<std::size_t, std::list<Kept>::iterator> byHash_;
  mutable std::size_t keptBytes_ = 0;
  mutable std::size_t layoutsMade_ = 0;
};

}  // namespace qx::render
