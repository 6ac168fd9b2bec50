#include "support/text_audit.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <sstream>

#include "platform/display/stage.h"
#include "platform/ui/row_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/title_button.h"

namespace qx::test {

using namespace platform;

namespace {

// Raised and lowered characters are set at this share of their run's size by the text engine.
constexpr double kScriptShare = 0.68;
// A pixel counts toward a text's contrast when the text covers at least this share of it.
constexpr double kFullEnough = 0.5;
// Two renders of the same pixel agree within this much on each channel.
constexpr int kSamePixel = 16;

Rect intersect(const Rect& a, const Rect& b) {
  const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const double r = std::min(a.right(), b.right()), d = std::min(a.bottom(), b.bottom());
  if (r <= l || d <= t) return {};
  return {l, t, r - l, d - t};
}

bool inside(const Rect& inner, const Rect& outer, double tolerance) {
  return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
         inner.right() <= outer.right() + tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

double scaleOf(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

std::string describe(const Rect& r) {
  std::ostringstream o;
  o.precision(1);
  o << std::fixed << r.w << " x " << r.h << " at (" << r.x << ", " << r.y << ")";
  return o.str();
}

struct Extents {
  Rect logical, ink;
};

Extents extentsOf(const render::TextEngine& engine, const TextLayoutRequest& req) {
  PangoLayout* lay = engine.layout(req);
  PangoRectangle ink, logical;
  pango_layout_get_extents(lay, &ink, &logical);
  g_object_unref(lay);
  auto toRect = [](const PangoRectangle& r) {
    return Rect{static_cast<double>(r.x) / PANGO_SCALE, static_cast<double>(r.y) / PANGO_SCALE,
                static_cast<double>(r.width) / PANGO_SCALE,
                static_cast<double>(r.height) / PANGO_SCALE};
  };
  return {toRect(logical), toRect(ink)};
}

Rect moved(const Rect& r, double dx, double dy) { return {r.x + dx, r.y + dy, r.w, r.h}; }

// A rectangle of the layout turned a quarter to the left, as a vertical text is painted.
Rect turned(const Rect& r) { return {r.y, -(r.x + r.w), r.h, r.w}; }

// An image of the stage, 800 x 480 at scale 1.
class Picture {
 public:
  Picture() {
    surf_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(Stage::kWidth),
                                       static_cast<int>(Stage::kHeight));
  }
  ~Picture() { cairo_surface_destroy(surf_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  void paint(const TextAudit::Scene& scene, const render::PaintParts& parts, const Rect& region) {
    cairo_t* cr = cairo_create(surf_);
    cairo_rectangle(cr, region.x, region.y, region.w, region.h);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    scene.painter.paintStage(scene.stage, cr, parts);
    cairo_destroy(cr);
    cairo_surface_flush(surf_);
    data_ = cairo_image_surface_get_data(surf_);
    stride_ = cairo_image_surface_get_stride(surf_);
  }
  std::uint32_t at(int x, int y) const {
    return *reinterpret_cast<const std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(y) * stride_ +
                                                   static_cast<std::ptrdiff_t>(x) * 4);
  }

 private:
  cairo_surface_t* surf_;
  unsigned char* data_ = nullptr;
  int stride_ = 0;
};

int channel(std::uint32_t px, int shift) { return static_cast<int>((px >> shift) & 0xFF); }

struct Candidate {
  const DisplayObject* object;
  SeenText seen;
  Rect clip;          // on the stage: what the clipping parents let show
  double alpha = 1;   // of the text and its parents together
  Rect shownInk;      // the ink within the clip
};

// The texts to look at, with what their parents clip and how transparent they make them.
void collect(const DisplayObject& o, const Rect& clip, double alpha, bool wanted,
             const DisplayObject* root, std::vector<Candidate>& out) {
  if (!o.visible() || !o.presentInParent()) return;
  Rect c = clip;
  if (o.clipRect()) c = intersect(c, o.concatenatedTransform().mapRect(*o.clipRect()));
  if (c.empty()) return;
  const double a = alpha * o.alpha();
  const bool in = wanted || &o == root;
  if (in && (dynamic_cast<const TextField*>(&o) || dynamic_cast<const RichText*>(&o))) {
    out.push_back({&o, {}, c, a, {}});
  }
  for (const auto& child : o.children()) collect(*child, c, a, in, root, out);
}

bool shownOnStage(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent()) {
    if (!p->visible() || !p->presentInParent()) return false;
  }
  return true;
}

// The family of the face a run gets for the face it asks for: another one where the app has
// not got it. A narrow cut is found under its family's name ("DejaVu Sans" for "DejaVu Sans
// Condensed").
std::string servedFace(const render::TextEngine& engine, const RunStyle& style) {
  TextLayoutRequest req;
  req.runs.push_back({"x", style});
  PangoLayout* lay = engine.layout(req);
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, style.face.c_str());
  pango_font_description_set_weight(desc, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(desc, style.size * PANGO_SCALE);
  std::string family;
  if (PangoFont* font = pango_context_load_font(pango_layout_get_context(lay), desc)) {
    PangoFontDescription* got = pango_font_describe(font);
    if (const char* f = pango_font_description_get_family(got)) family = f;
    pango_font_description_free(got);
    g_object_unref(font);
  }
  pango_font_description_free(desc);
  g_object_unref(lay);
  return family;
}

void facesOf(const render::TextEngine& engine, const std::vector<StyledRun>& runs, SeenText& seen) {
  // The same few faces come back on every screen: each is looked up once.
  static std::map<std::pair<std::string, bool>, std::string> served;
  for (const StyledRun& run : runs) {
    const auto key = std::make_pair(run.style.face, run.style.bold);
    auto it = served.find(key);
    if (it == served.end()) it = served.emplace(key, servedFace(engine, run.style)).first;
    const std::string& got = it->second;
    if (run.style.face.rfind(got, 0) != 0 &&
        std::find(seen.missingFaces.begin(), seen.missingFaces.end(), run.style.face) ==
            seen.missingFaces.end()) {
      seen.missingFaces.push_back(run.style.face + " (gets " + got + ")");
    }
  }
}

void sizesOf(const std::vector<StyledRun>& runs, double scale, SeenText& seen) {
  for (const StyledRun& run : runs) {
    if (blank(run.text)) continue;
    if (run.style.script == Script::Normal) {
      const double s = run.style.size * scale;
      seen.size = seen.size == 0 ? s : std::min(seen.size, s);
    } else {
      const double s = run.style.size * kScriptShare * scale;
      seen.scriptSize = seen.scriptSize == 0 ? s : std::min(seen.scriptSize, s);
    }
  }
}

}  // namespace

double TextAudit::contrastRatio(Rgb a, Rgb b) {
  auto luminance = [](Rgb c) {
    auto lin = [](int v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(channel(c, 16)) + 0.7152 * lin(channel(c, 8)) + 0.0722 * lin(channel(c, 0));
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<SeenText> TextAudit::look() const {
  const Rect stageRect{0, 0, Stage::kWidth, Stage::kHeight};
  std::vector<Candidate> found;
  if (root_ && !shownOnStage(*root_)) return {};
  for (const auto& child : scene_.stage.children()) collect(*child, stageRect, 1, !root_, root_, found);

  const render::TextEngine& engine = scene_.text;
  std::vector<Candidate> shown;
  for (Candidate& cand : found) {
    SeenText& s = cand.seen;
    const DisplayObject& o = *cand.object;
    s.path = o.path();
    const Matrix m = o.concatenatedTransform();
    const double scale = scaleOf(m);
    if (auto* f = dynamic_cast<const TextField*>(&o)) {
      s.text = f->text();
      if (blank(s.text)) continue;
      const TextLayoutRequest req = f->layoutRequest();
      const Extents e = extentsOf(engine, req);
      // Placed as the painter places it: the field's own horizontal placement (gutters,
      // alignment, the part that follows the caret), one line in the middle of its box.
      const double w = f->boxWidth(), g = TextField::kGutter;
      const platform::ShownText part = f->shownText();
      // A part that starts further in is laid out on its own, from the left of its place.
      const double ox =
          part.begin == 0 ? part.x : part.x - engine.caretX(req, static_cast<int>(part.begin));
      const double oy = req.wrap ? g : std::max(g, (f->boxHeight() - e.logical.h) / 2);
      s.room = m.mapRect({0, 0, w, f->boxHeight()});
      s.laidOut = m.mapRect(moved(e.logical, ox, oy));
      s.ink = m.mapRect(moved(e.ink, ox, oy));
      s.scrolls = f->editable() && !req.wrap;
      sizesOf(req.runs, scale, s);
      facesOf(engine, req.runs, s);
    } else if (auto* r = dynamic_cast<const RichText*>(&o)) {
      const TextLayoutRequest req = r->layoutRequest();
      for (const StyledRun& run : req.runs) s.text += run.text;
      if (blank(s.text)) continue;
      const Extents e = extentsOf(engine, req);
      s.vertical = r->vertical();
      s.laidOut = m.mapRect(r->vertical() ? turned(e.logical) : e.logical);
      s.ink = m.mapRect(r->vertical() ? turned(e.ink) : e.ink);
      const DisplayObject* parent = o.parent();
      if (auto* row = dynamic_cast<const ui::RowView*>(parent)) {
        s.room = parent->concatenatedTransform().mapRect(row->labelRoom());
      } else if (auto* button = dynamic_cast<const ui::TitleButton*>(parent)) {
        s.room = parent->concatenatedTransform().mapRect(
            {0, 0, button->faceWidth(), ui::theme::kButtonHeight});
      } else if (auto it = rooms_.find(&o); it != rooms_.end() && parent) {
        s.room = parent->concatenatedTransform().mapRect(it->second);
      }
      sizesOf(req.runs, scale, s);
      facesOf(engine, req.runs, s);
    }
    cand.shownInk = intersect(intersect(s.ink, cand.clip), stageRect);
    s.shownInk = cand.shownInk;
    // Scrolled out of its list's window, or off the stage: not shown.
    if (cand.shownInk.empty()) continue;
    shown.push_back(std::move(cand));
  }
  if (shown.empty()) return {};

  // Pixel boxes around the ink, and the part of the stage that holds them all.
  auto pixels = [](const Rect& r) {
    const double l = std::floor(r.x), t = std::floor(r.y);
    return Rect{l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
  };
  Rect region;
  for (const Candidate& c : shown) region = region.united(pixels(c.shownInk));
  region = intersect(region, stageRect);

  Picture all, under, inks, alone;
  all.paint(scene_, {}, region);
  under.paint(scene_, {.shapes = true, .texts = false, .textsOf = {}}, region);
  // The texts looked at alone: others, even under a cover, would mix their ink in.
  std::set<const DisplayObject*> looked;
  for (const Candidate& c : shown) looked.insert(c.object);
  inks.paint(scene_,
             {.shapes = false,
              .texts = true,
              .textsOf = [&looked](const DisplayObject& o) { return looked.count(&o) > 0; }},
             region);

  std::vector<SeenText> result;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    Candidate& cand = shown[i];
    const Rect box = pixels(cand.shownInk);
    // Where another text's ink meets this one's, this text is painted on its own.
    bool shared = false;
    for (std::size_t j = 0; j < shown.size() && !shared; ++j) {
      if (j != i && !intersect(box, pixels(shown[j].shownInk)).empty()) shared = true;
    }
    const Picture* mine = &inks;
    if (shared) {
      const DisplayObject* only = cand.object;
      alone.paint(scene_,
                  {.shapes = false,
                   .texts = true,
                   .textsOf = [only](const DisplayObject& o) { return &o == only; }},
                  box);
      mine = &alone;
    }
    std::vector<double> ratios;
    int judged = 0, hidden = 0;
    const int x0 = static_cast<int>(box.x), y0 = static_cast<int>(box.y);
    const int x1 = static_cast<int>(box.right()), y1 = static_cast<int>(box.bottom());
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::uint32_t t = mine->at(x, y);
        const int ta = channel(t, 24);
        if (ta == 0) continue;
        const double coverage = std::min(1.0, ta / 255.0 / std::max(cand.alpha, 1e-6));
        if (coverage < kFullEnough) continue;
        ++judged;
        const std::uint32_t b = under.at(x, y), a = all.at(x, y);
        // What this text over what lies under it gives, against what the stage shows.
        bool same = true;
        Rgb ink = 0, back = 0;
        for (int shift : {16, 8, 0}) {
          const int tc = channel(t, shift), bc = channel(b, shift);
          const double expected = tc + (1 - ta / 255.0) * bc;
          if (std::abs(expected - channel(a, shift)) > kSamePixel) same = false;
          // The text's own colour where it covers a pixel fully, through its transparency.
          const double own = tc * 255.0 / ta;
          const double drawn = cand.alpha * own + (1 - cand.alpha) * bc;
          ink |= static_cast<Rgb>(std::clamp(std::lround(drawn), 0L, 255L)) << shift;
          back |= static_cast<Rgb>(bc) << shift;
        }
        if (!same) {
          ++hidden;
          continue;
        }
        ratios.push_back(contrastRatio(ink, back));
      }
    }
    SeenText& s = cand.seen;
    s.inkPixels = judged;
    s.covered = judged == 0 ? 1 : static_cast<double>(hidden) / judged;
    if (!ratios.empty()) {
      std::sort(ratios.begin(), ratios.end());
      s.contrast = ratios[static_cast<std::size_t>(std::floor(0.05 * (ratios.size() - 1)))];
    }
    result.push_back(std::move(s));
  }
  return result;
}

std::vector<std::string> TextAudit::faults(const std::vector<SeenText>& seen,
                                           const ReadingRules& rules) const {
  std::vector<std::string> out;
  auto fault = [&](const SeenText& s, const std::string& what) {
    out.push_back(s.path + " \"" + s.text + "\": " + what);
  };
  for (const SeenText& s : seen) {
    // Wholly under something else: the user does not see it.
    if (s.covered > 0.98) continue;
    if (s.covered > 0.02) {
      fault(s, "partly covered (" + std::to_string(static_cast<int>(s.covered * 100)) +
                   "% of its ink)");
    }
    if (s.room.empty()) {
      fault(s, "no room known for it");
    } else {
      Rect laid = s.laidOut, ink = s.ink, room = s.room;
      if (s.scrolls) {
        // Its field scrolls sideways with the caret: only the height must fit.
        laid.x = ink.x = room.x;
        laid.w = std::min(laid.w, room.w);
        ink.w = std::min(ink.w, room.w);
      }
      // Along its lines the laid-out text must fit; across them, what it inks (a line's
      // spacing above and below may reach past a tight box without cutting a letter).
      if (s.vertical) {
        laid.x = room.x;
        laid.w = std::min(laid.w, room.w);
      } else {
        laid.y = room.y;
        laid.h = std::min(laid.h, room.h);
      }
      if (!inside(laid, room, 0.5)) {
        fault(s, "laid out " + describe(laid) + " outside its room " + describe(room));
      } else if (!inside(ink, room, 1)) {
        fault(s, "inks " + describe(ink) + " outside its room " + describe(room));
      }
    }
    const double smallest = rules.ownMinSize ? rules.ownMinSize(s).value_or(rules.minSize)
                                             : rules.minSize;
    if (s.size > 0 && s.size < smallest - 1e-9) {
      fault(s, "drawn at size " + std::to_string(s.size) + ", below " + std::to_string(smallest));
    }
    if (s.scriptSize > 0 && s.scriptSize < rules.minScriptSize - 1e-9) {
      fault(s, "raised or lowered characters at size " + std::to_string(s.scriptSize));
    }
    for (const std::string& face : s.missingFaces) fault(s, "asks for the face " + face);
    const double lowest = rules.ownMinContrast
                              ? rules.ownMinContrast(s).value_or(rules.minContrast)
                              : rules.minContrast;
    if (s.inkPixels > 0 && s.contrast < lowest) {
      fault(s, "contrast " + std::to_string(s.contrast) + ":1 with what lies under it");
    }
  }
  return out;
}

std::vector<SeenText> expectReadable(const TextAudit& audit, const std::string& state,
                                     const ReadingRules& rules) {
  std::vector<SeenText> seen = audit.look();
  const std::vector<std::string> found = audit.faults(seen, rules);
  constexpr std::size_t kShown = 12;
  for (std::size_t i = 0; i < found.size() && i < kShown; ++i) {
    ADD_FAILURE() << state << ": " << found[i];
  }
  if (found.size() > kShown) {
    ADD_FAILURE() << state << ": and " << found.size() - kShown << " more faults";
  }
  return seen;
}

}  // namespace qx::test
