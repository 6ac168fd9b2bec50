#include "render/text_engine.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <filesystem>

namespace qx::render {

namespace {

// Where Debian's fonts-dejavu-core and fonts-open-sans put the faces the app uses.
constexpr const char* kFontDirs[] = {"/usr/share/fonts/truetype/dejavu",
                                     "/usr/share/fonts/truetype/open-sans"};
// The condensed pair is the narrow face of the constants legend; Open Sans Bold, the packaged
// heir of the handheld face the period caption asks for, sets that caption, and its condensed
// cut the tile names, which must fit a tile 40 units wide.
constexpr const char* kFontNames[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                      "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf",
                                      "OpenSans-Bold.ttf", "OpenSans-CondBold.ttf"};

std::size_t byteOffset(std::string_view s, std::size_t chars) {
  return platform::utf8Offset(s, chars);
}

// Width and alignment shape only a wrapped text: one-line requests that differ in them alone
// share a layout.
bool sameLayout(const platform::TextLayoutRequest& a, const platform::TextLayoutRequest& b) {
  if (a.wrap != b.wrap || a.runs != b.runs) return false;
  return !a.wrap || (a.wrapWidth == b.wrapWidth && a.align == b.align);
}

std::size_t hashOf(const platform::TextLayoutRequest& req) {
  std::size_t h = req.wrap ? 0x9E3779B97F4A7C15u : 0;
  auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15u + (h << 6) + (h >> 2); };
  for (const auto& run : req.runs) {
    const auto& st = run.style;
    mix(std::hash<std::string_view>{}(run.text));
    mix(std::hash<std::string_view>{}(st.face));
    mix(std::hash<double>{}(st.size));
    mix(static_cast<std::size_t>(st.color) << 4 | (st.bold ? 8u : 0u) |
        static_cast<std::size_t>(st.script));
  }
  if (req.wrap) {
    mix(std::hash<double>{}(req.wrapWidth));
    mix(static_cast<std::size_t>(req.align));
  }
  return h;
}

std::size_t bytesOf(const platform::TextLayoutRequest& req) {
  std::size_t n = 0;
  for (const auto& run : req.runs) n += run.text.size();
  return n;
}

}  // namespace

TextEngine::TextEngine() {
  // A configuration that knows only our own font files: no scan of the system's fonts at start.
  FcConfig* config = FcConfigCreate();
  for (const char* dir : kFontDirs) {
    for (const char* name : kFontNames) {
      std::filesystem::path p = std::filesystem::path(dir) / name;
      std::error_code ec;
      if (std::filesystem::exists(p, ec) &&
          FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(p.c_str()))) {
        fontFiles_.push_back(p.string());
      }
    }
  }
  if (fontFiles_.empty()) {
    FcConfigDestroy(config);
    config = FcInitLoadConfigAndFonts();
  }
  // Made current before the font map exists, so that nothing loads the system's configuration
  // and scans its fonts behind our back.
  FcConfigSetCurrent(config);
  fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config);
  FcConfigDestroy(config);  // the font map holds its own reference
  context_ = pango_font_map_create_context(fontMap_);
  // One design unit is one pixel: sizes are given in pixels at 72 dpi.
  pango_cairo_context_set_resolution(context_, 72);
  cairo_font_options_t* opts = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context_, opts);
  cairo_font_options_destroy(opts);
}

TextEngine::~TextEngine() {
  for (Kept& k : kept_) g_object_unref(k.layout);
  if (context_) g_object_unref(context_);
  if (fontMap_) g_object_unref(fontMap_);
}

PangoLayout* TextEngine::layout(const platform::TextLayoutRequest& req) const {
  const std::size_t bytes = bytesOf(req);
  if (bytes > kKeptBytes / 16) return makeLayout(req);
  const std::size_t hash = hashOf(req);
  if (auto found = byHash_.find(hash); found != byHash_.end()) {
    auto kept = found->second;
    if (sameLayout(kept->request, req)) {
      kept_.splice(kept_.begin(), kept_, kept);
      return static_cast<PangoLayout*>(g_object_ref(kept->layout));
    }
    // Another request with the same hash: the newer one takes its place.
    keptBytes_ -= kept->bytes;
    g_object_unref(kept->layout);
    kept_.erase(kept);
    byHash_.erase(found);
  }
  PangoLayout* lay = makeLayout(req);
  kept_.push_front({req, hash, bytes, static_cast<PangoLayout*>(g_object_ref(lay))});
  byHash_[hash] = kept_.begin();
  keptBytes_ += bytes;
  while (kept_.size() > kKeptLayouts || keptBytes_ > kKeptBytes) forgetLeastRecent();
  return lay;
}

void TextEngine::forgetLeastRecent() const {
  Kept& last = kept_.back();
  byHash_.erase(last.hash);
  keptBytes_ -= last.bytes;
  g_object_unref(last.layout);
  kept_.pop_back();
}

PangoLayout* TextEngine::makeLayout(const platform::TextLayoutRequest& req) const {
  ++layoutsMade_;
  PangoLayout* lay = pango_layout_new(context_);
  std::string all;
  for (const auto& r : req.runs) all += r.text;
  pango_layout_set_text(lay, all.c_str(), static_cast<int>(all.size()));
  PangoAttrList* attrs = pango_attr_list_new();
  guint start = 0;
  double baseSize = req.runs.empty() ? 12 : req.runs.front().style.size;
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, platform::kDefaultFace);
  pango_font_description_set_absolute_size(desc, baseSize * PANGO_SCALE);
  pango_layout_set_font_description(lay, desc);
  pango_font_description_free(desc);
  for (const auto& r : req.runs) {
    guint end = start + static_cast<guint>(r.text.size());
    const auto& st = r.style;
    double size = st.size;
    int rise = 0;
    if (st.script == platform::Script::Super) {
      rise = static_cast<int>(size * 0.38 * PANGO_SCALE);
      size *= 0.68;
    } else if (st.script == platform::Script::Sub) {
      rise = -static_cast<int>(size * 0.18 * PANGO_SCALE);
      size *= 0.68;
    }
    auto add = [&](PangoAttribute* a) {
      a->start_index = start;
      a->end_index = end;
      pango_attr_list_insert(attrs, a);
    };
    add(pango_attr_family_new(st.face.c_str()));
    add(pango_attr_size_new_absolute(static_cast<int>(size * PANGO_SCALE)));
    add(pango_attr_weight_new(st.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
    add(pango_attr_foreground_new(static_cast<guint16>(((st.color >> 16) & 0xFF) * 257),
                                  static_cast<guint16>(((st.color >> 8) & 0xFF) * 257),
                                  static_cast<guint16>((st.color & 0xFF) * 257)));
    if (rise != 0) add(pango_attr_rise_new(rise));
    start = end;
  }
  pango_layout_set_attributes(lay, attrs);
  pango_attr_list_unref(attrs);
  if (req.wrap) {
    pango_layout_set_width(lay, static_cast<int>(std::max(1.0, req.wrapWidth) * PANGO_SCALE));
    pango_layout_set_wrap(lay, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(lay, req.align == platform::Align::Center ? PANGO_ALIGN_CENTER
                                    : req.align == platform::Align::Right ? PANGO_ALIGN_RIGHT
                                                                          : PANGO_ALIGN_LEFT);
  }
  return lay;
}

platform::TextExtent TextEngine::measure(const platform::TextLayoutRequest& req) const {
  PangoLayout* lay = layout(req);
  PangoRectangle logical;
  pango_layout_get_extents(lay, nullptr, &logical);
  g_object_unref(lay);
  return {static_cast<double>(logical.width) / PANGO_SCALE,
          static_cast<double>(logical.height) / PANGO_SCALE};
}

int TextEngine::indexAt(const platform::TextLayoutRequest& req, double x, double y) const {
  PangoLayout* lay = layout(req);
  int index = 0, trailing = 0;
  pango_layout_xy_to_index(lay, static_cast<int>(x * PANGO_SCALE), static_cast<int>(y * PANGO_SCALE),
                           &index, &trailing);
  const char* text = pango_layout_get_text(lay);
  std::string s(text);
  g_object_unref(lay);
  int chars = static_cast<int>(platform::utf8Length(std::string_view(s).substr(0, static_cast<std::size_t>(index))));
  return chars + trailing;
}

double TextEngine::caretX(const platform::TextLayoutRequest& req, int index) const {
  PangoLayout* lay = layout(req);
  double x = caretX(lay, index);
  g_object_unref(lay);
  return x;
}

double TextEngine::caretX(PangoLayout* lay, int index) {
  std::string_view all = pango_layout_get_text(lay);
  PangoRectangle pos;
  pango_layout_index_to_pos(lay, static_cast<int>(byteOffset(all, static_cast<std::size_t>(std::max(index, 0)))), &pos);
  return static_cast<double>(pos.x) / PANGO_SCALE;
}

}  // namespace qx::render
