/*
 * Turns a display tree into Cairo calls, from the stage down. paintStage sets smoothing, ground
 * colour and clip, then gives the children to paintObject, which places each one, drops it when it
 * falls outside the clip, and draws it directly or through paintGrouped. A group is drawn into an
 * image of its own, so that tint, glows and alpha act on the finished picture and not on each
 * part. The context's clip also decides what can be skipped, both in paintObject and in
 * firstSeenChild. Every save must meet its restore on each way out, or the next sibling inherits
 * the matrix and clip.
 */
#include "render/painter.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "render/glow.h"

namespace qx::render {

using namespace qx::platform;

namespace {

// Splits 0xRRGGBB into Cairo's 0 to 1 channels: 0x14181D becomes 20/255, 24/255 and 29/255.
void setRgb(cairo_t* cr, Rgb c, double a) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                        (c & 0xFF) / 255.0, a);
}

// Point (x, y) goes to (a*x + c*y + tx, b*x + d*y + ty); paintGrouped builds its Matrix back from
// Cairo's fields in this same order.
cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return cm;
}

// Only adds to the current path: the caller clears the old path first and fills or strokes
// afterwards.
void tracePath(cairo_t* cr, const ShapeItem& it) {
  const Rect& r = it.rect;
  switch (it.kind) {
    case ShapeItem::Kind::Rect: cairo_rectangle(cr, r.x, r.y, r.w, r.h); break;
    case ShapeItem::Kind::RoundRect: {
      // Half the shorter side is the limit, or the corner arcs would overlap: a 100 x 10 box with
      // radius 8 gets 5. cairo_arc itself draws the straight sides, from the end of one arc to the
      // start of the next.
      double rad = std::min({it.radius, r.w / 2, r.h / 2});
      cairo_new_sub_path(cr);
      cairo_arc(cr, r.right() - rad, r.y + rad, rad, -std::numbers::pi / 2, 0);
      cairo_arc(cr, r.right() - rad, r.bottom() - rad, rad, 0, std::numbers::pi / 2);
      cairo_arc(cr, r.x + rad, r.bottom() - rad, rad, std::numbers::pi / 2, std::numbers::pi);
      cairo_arc(cr, r.x + rad, r.y + rad, rad, std::numbers::pi, 3 * std::numbers::pi / 2);
      cairo_close_path(cr);
      break;
    }
    case ShapeItem::Kind::Ellipse:
      // A zero scale cannot be inverted and would put the context into an error state, after which
      // it draws nothing more.
      if (r.w > 0 && r.h > 0) {
        cairo_save(cr);
        cairo_translate(cr, r.x + r.w / 2, r.y + r.h / 2);
        cairo_scale(cr, r.w / 2, r.h / 2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        // Brings back the matrix but keeps the path, so a later stroke has an even width instead
        // of being stretched with the unit circle.
        cairo_restore(cr);
      }
      break;
    case ShapeItem::Kind::Path: {
      // The end of the last drawn step, from which a quadratic's first cubic control point is
      // measured. From (0, 0) by way of (3, 3) to (6, 0), the cubic's control points are (2, 2)
      // and (4, 2).
      double cx = 0, cy = 0;
      for (const PathStep& s : it.path) {
        switch (s.op) {
          case PathOp::Move: cairo_move_to(cr, s.x1, s.y1); cx = s.x1; cy = s.y1; break;
          case PathOp::Line: cairo_line_to(cr, s.x1, s.y1); cx = s.x1; cy = s.y1; break;
          case PathOp::Quad:
            // A quadratic curve as the cubic with the same shape.
            cairo_curve_to(cr, cx + 2.0 / 3 * (s.x1 - cx), cy + 2.0 / 3 * (s.y1 - cy),
                           s.x2 + 2.0 / 3 * (s.x1 - s.x2), s.y2 + 2.0 / 3 * (s.y1 - s.y2), s.x2, s.y2);
            cx = s.x2;
            cy = s.y2;
            break;
          case PathOp::Cubic:
            cairo_curve_to(cr, s.x1, s.y1, s.x2, s.y2, s.x3, s.y3);
            cx = s.x3;
            cy = s.y3;
            break;
          case PathOp::Close: cairo_close_path(cr); break;
        }
      }
      break;
    }
  }
}

// Later items cover earlier ones. Within an item a gradient takes the place of the plain fill, and
// the stroke comes last, centred on the outline, so its inner half covers the fill's edge.
void paintShape(const Shape& shape, cairo_t* cr) {
  for (const ShapeItem& it : shape.items()) {
    const Paint& p = it.paint;
    if (p.fill || p.gradient) {
      cairo_new_path(cr);
      tracePath(cr, it);
      if (p.gradient) {
        const Gradient& g = *p.gradient;
        // Runs straight down the item's rectangle, whatever its kind, so a path takes its top and
        // bottom colours from `rect` too.
        cairo_pattern_t* pat = cairo_pattern_create_linear(0, it.rect.y, 0, it.rect.bottom());
        cairo_pattern_add_color_stop_rgba(pat, 0, ((g.from >> 16) & 0xFF) / 255.0,
                                          ((g.from >> 8) & 0xFF) / 255.0, (g.from & 0xFF) / 255.0,
                                          g.fromAlpha);
        cairo_pattern_add_color_stop_rgba(pat, 1, ((g.to >> 16) & 0xFF) / 255.0,
                                          ((g.to >> 8) & 0xFF) / 255.0, (g.to & 0xFF) / 255.0,
                                          g.toAlpha);
        cairo_set_source(cr, pat);
        cairo_fill(cr);
        cairo_pattern_destroy(pat);
      } else {
        setRgb(cr, *p.fill, p.fillAlpha);
        cairo_fill(cr);
      }
    }
    if (p.stroke) {
      cairo_new_path(cr);
      // Traced again because cairo_fill has used up the path.
      tracePath(cr, it);
      setRgb(cr, *p.stroke, p.strokeAlpha);
      cairo_set_line_width(cr, p.strokeWidth);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
}

bool needsGroup(const DisplayObject& o) {
  return o.alpha() < 1 || o.tint() || !o.filters().empty();
}

bool contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

// True when the object, as drawn, hides all of `area` (in its own coordinates) under an opaque
// fill of its own or of one of its children.
bool hides(const DisplayObject& o, const Rect& area) {
  // Any transparency of the whole object lets what lies below show through, however solid its
  // fills. A tint does not matter here: it changes colours and keeps the coverage.
  if (!o.visible() || !o.presentInParent() || o.alpha() < 1) return false;
  if (auto* shape = dynamic_cast<const Shape*>(&o)) {
    for (const ShapeItem& it : shape->items()) {
      const Paint& p = it.paint;
      // When both are set the gradient is what gets painted, so only its two ends count; the
      // alphas along it lie between them.
      bool solid = (p.fill && p.fillAlpha >= 1 && !p.gradient) ||
                   (p.gradient && p.gradient->fromAlpha >= 1 && p.gradient->toAlpha >= 1);
      if (!solid) continue;
      if (it.kind == ShapeItem::Kind::Rect && contains(it.rect, area)) return true;
      if (it.kind == ShapeItem::Kind::RoundRect) {
        // Clear of the rounded corners: within the rectangle narrowed or lowered by the radius.
        const Rect& r = it.rect;
        // With a 100 x 60 box and radius 10 the area must fit the middle 80 x 60 or the middle 100
        // x 40. An area from (5, 5) to (95, 55) fits neither and counts as not hidden although the
        // fill covers it: the test errs towards painting.
        const double rad = std::min({it.radius, r.w / 2, r.h / 2});
        if (contains({r.x + rad, r.y, r.w - 2 * rad, r.h}, area) ||
            contains({r.x, r.y + rad, r.w, r.h - 2 * rad}, area)) {
          return true;
        }
      }
    }
  }
  // One child must cover the whole area by itself; two that cover half each are not added up.
  const auto& kids = o.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    const DisplayObject& c = **it;
    if (c.rotation() != 0 || o.hitArea() == &c) continue;
    // The child's fills are in its own coordinates: for a child moved to (10, 20), an area
    // starting at (0, 0) starts at (-10, -20).
    Rect local = c.transform().inverted().mapRect(area);
    if (hides(c, local)) return true;
  }
  return false;
}

// The first child worth painting: children below one that hides the whole visible area are
// not seen and are skipped.
std::size_t firstSeenChild(const DisplayObject& o, cairo_t* cr) {
  // The extents are in user space, so they are already in the coordinates of `o`. They are the box
  // around the clip, never less than what can show.
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  Rect area{x1, y1, x2 - x1, y2 - y1};
  const auto& kids = o.children();
  // Searches from the top child down to index 1. Index 0 needs no test, as the answer is 0 either
  // way, and an empty list ends the loop at once.
  for (std::size_t i = kids.size(); i-- > 1;) {
    const DisplayObject& c = *kids[i];
    if (c.rotation() != 0 || o.hitArea() == &c) continue;
    if (hides(c, c.transform().inverted().mapRect(area))) return i;
  }
  return 0;
}

// Paints in list order, later children on top. If the fourth of five hides the area, only the
// fourth and fifth are painted.
void paintChildrenOf(const DisplayObject& o, cairo_t* cr,
                     const std::function<void(const DisplayObject&)>& paint) {
  const auto& kids = o.children();
  for (std::size_t i = firstSeenChild(o, cr); i < kids.size(); ++i) paint(*kids[i]);
}

}  // namespace

// Draws the object's own content, in its own coordinates; its children are left to the caller. An
// object that is neither shape, text field nor rich text draws nothing here.
void Painter::paintContent(const DisplayObject& o, cairo_t* cr, const PaintParts& parts) const {
  if (auto* shape = dynamic_cast<const Shape*>(&o)) {
    if (parts.shapes) paintShape(*shape, cr);
    return;
  }
  const bool text = parts.texts && (!parts.textsOf || parts.textsOf(o));
  if (auto* field = dynamic_cast<const TextField*>(&o)) {
    double w = field->boxWidth(), h = field->boxHeight();
    if (field->background() && parts.shapes) {
      setRgb(cr, field->backgroundColor(), 1);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_fill(cr);
    }
    // Leaves before the costly layout. With shapes alone the layout is still made, because the
    // selection is measured on it.
    if (!parts.shapes && !text) return;
    if (field->border() && parts.shapes) {
      setRgb(cr, *field->border(), 1);
      cairo_set_line_width(cr, 1);
      // Half a unit in, the line of width 1 lies wholly inside the box and the clip below would
      // not cut it.
      cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
      cairo_stroke(cr);
    }
    // Keeps scrolled text, selection and caret within the box. From here on each way out must
    // restore the context, and release the layout once it is made.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // Only the part of the text that can show is laid out: a long one-line text costs what
    // its shown part costs.
    ShownText shown = field->shownText();
    PangoLayout* lay = text_.layout(field->layoutRequest(shown.begin, shown.end));
    PangoRectangle logical;
    pango_layout_get_extents(lay, nullptr, &logical);
    // Pango measures in 1/PANGO_SCALE units. A single line of 20 in a box of 40 starts at 10,
    // unless the gutter is larger.
    const double lineH = static_cast<double>(logical.height) / PANGO_SCALE;
    // One line stands in the middle of a box taller than it; wrapped lines start at its top.
    const double oy = field->wordWrap() ? TextField::kGutter
                                        : std::max(TextField::kGutter, (h - lineH) / 2);
    const int first = static_cast<int>(shown.begin), last = static_cast<int>(shown.end);
    // The layout begins at character `first`, not at the start of the text. With characters 10 to
    // 30 shown, index 12 is the layout's character 2, and index 5 is held at its left end.
    auto xOf = [&](int index) {
      return shown.x + TextEngine::caretX(lay, std::clamp(index, first, last) - first);
    };
    // Drawn before the text so that the letters stay on top. A selection that only touches the
    // shown range at an end paints nothing; one from 5 to 12 with 10 to 30 shown paints from 10 to
    // 12.
    if (field->hasSelection() && field->hasFocus() && parts.shapes &&
        field->selectionEnd() > first && field->selectionBegin() < last) {
      double x1 = xOf(field->selectionBegin()), x2 = xOf(field->selectionEnd());
      setRgb(cr, kSelectionColor, 0.8);
      cairo_rectangle(cr, x1, oy, x2 - x1, lineH);
      cairo_fill(cr);
    }
    if (!text) {
      g_object_unref(lay);
      cairo_restore(cr);
      return;
    }
    cairo_move_to(cr, shown.x, oy);
    pango_cairo_show_layout(cr, lay);
    int caret = field->caretIndex();
    // Both ends count, so a caret after the last shown character is drawn as well.
    if (field->hasFocus() && field->editable() && caret >= first && caret <= last) {
      double cx = xOf(caret);
      setRgb(cr, field->styleAt(0).color, 1);
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, cx, oy + 1);
      cairo_line_to(cr, cx, oy + lineH - 1);
      cairo_stroke(cr);
    }
    g_object_unref(lay);
    cairo_restore(cr);
    return;
  }
  if (auto* rich = dynamic_cast<const RichText*>(&o); rich && text) {
    PangoLayout* lay = text_.layout(rich->layoutRequest());
    cairo_save(cr);
    // The text then runs upwards from the origin, with further lines to the right: a layout 100
    // long and 20 high covers x from 0 to 20 and y from -100 to 0.
    if (rich->vertical()) cairo_rotate(cr, -std::numbers::pi / 2);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, lay);
    cairo_restore(cr);
    g_object_unref(lay);
  }
}

void Painter::paintObject(const DisplayObject& o, cairo_t* cr, bool highQuality,
                          const PaintParts& parts) const {
  // Leaves out the whole subtree, since children are reached only through their parent.
  if (!o.visible() || !o.presentInParent()) return;
  cairo_save(cr);
  cairo_matrix_t m = toCairo(o.transform());
  cairo_transform(cr, &m);
  if (const auto& clip = o.clipRect()) {
    // Set before a group is made: the group is composited through it too.
    cairo_rectangle(cr, clip->x, clip->y, clip->w, clip->h);
    cairo_clip(cr);
  }
  // Nothing of it falls in the part being drawn: leave it (text layout is the costly part).
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  Rect box = o.localBounds();
  // Glow shows outside the bounds: with a reach of 8, a box ending at 100 is still drawn when the
  // visible part starts at 105. Empty bounds cannot tell what shows, so such an object counts as
  // seen.
  double reach = glowReach(o.filters());
  bool seen = box.empty() || (box.x - reach < x2 && x1 < box.right() + reach &&
                              box.y - reach < y2 && y1 < box.bottom() + reach);
  if (!seen) {
    // Skipped.
  } else if (needsGroup(o)) {
    paintGrouped(o, cr, highQuality, parts);
  } else {
    // Own content first, so that the children lie on top of it.
    paintContent(o, cr, parts);
    paintChildrenOf(o, cr, [&](const DisplayObject& c) { paintObject(c, cr, highQuality, parts); });
  }
  cairo_restore(cr);
}

void Painter::paintGrouped(const DisplayObject& o, cairo_t* cr, bool highQuality,
                           const PaintParts& parts) const {
  // Paint the object alone into an image in device pixels, with room for its glows.
  cairo_matrix_t dm;
  // The context already carries the object's transform, so this matrix leads from its coordinates
  // to device pixels.
  cairo_get_matrix(cr, &dm);
  Matrix toDevice{dm.xx, dm.yx, dm.xy, dm.yy, dm.x0, dm.y0};
  // The root of the area factor gives one scale for both axes, unchanged by rotation: 2 across and
  // 8 down give 4.
  double scale = std::sqrt(std::abs(dm.xx * dm.yy - dm.xy * dm.yx));
  // Room for what the glows spread, in whole pixels: the picture keeps its size and place while
  // a pulsing blur stays within its pixel step, so that its glowed copy can be used again.
  double pad = 2 + glowSpreadPixels(o.filters(), scale);
  Rect box = toDevice.mapRect(o.localBounds());
  int x0 = static_cast<int>(std::floor(box.x - pad)), y0 = static_cast<int>(std::floor(box.y - pad));
  // The extra pixel makes up for rounding the corner down. With x 10.9, width 20.2 and pad 2, the
  // image starts at 8 and must reach 33.1; 25 pixels would end at 33, 26 end at 34.
  int w = static_cast<int>(std::ceil(box.w + 2 * pad)) + 1, h = static_cast<int>(std::ceil(box.h + 2 * pad)) + 1;
  // Beyond 8192 pixels a side the object and its children are left out altogether.
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return;
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* g = cairo_create(surf);
  // A new context does not take over the smoothing of `cr`, which is why highQuality is passed
  // down the tree.
  cairo_set_antialias(g, highQuality ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
  // Cairo applies the later call first: points go through the object's matrix, then shift by whole
  // pixels. The other way round the shift would be scaled too.
  cairo_translate(g, -x0, -y0);
  cairo_transform(g, &dm);
  paintContent(o, g, parts);
  for (const auto& c : o.children()) paintObject(*c, g, highQuality, parts);
  cairo_destroy(g);
  if (o.tint()) {
    cairo_t* t = cairo_create(surf);
    // IN keeps the alpha already there and replaces the colour, so soft edges stay soft. The tint
    // comes before the glows, which keep their own colour.
    cairo_set_operator(t, CAIRO_OPERATOR_IN);
    setRgb(t, *o.tint(), 1);
    cairo_paint(t);
    cairo_destroy(t);
  }
  if (!o.filters().empty()) {
    // Cairo requires the flush before its pixels are changed directly, and the dirty mark after,
    // or it may work from stale content.
    cairo_surface_flush(surf);
    glows_.apply(cairo_image_surface_get_data(surf), w, h, cairo_image_surface_get_stride(surf),
                 o.filters(), scale);
    cairo_surface_mark_dirty(surf);
  }
  cairo_save(cr);
  // The image is already in device pixels, so it is placed unscaled; the clip set by paintObject
  // still holds.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, surf, x0, y0);
  // Alpha is applied once to the finished picture, so overlapping children do not show through
  // each other.
  cairo_paint_with_alpha(cr, o.alpha());
  cairo_restore(cr);
  cairo_surface_destroy(surf);
}

void Painter::paintStage(const Stage& stage, cairo_t* cr) const { paintStage(stage, cr, {}); }

void Painter::paintStage(const Stage& stage, cairo_t* cr, const PaintParts& parts) const {
  bool high = stage.quality() == Quality::High;
  cairo_save(cr);
  cairo_set_antialias(cr, high ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
  // Without shapes the ground is left as the caller had it.
  if (parts.shapes) {
    setRgb(cr, kStageColor, 1);
    cairo_rectangle(cr, 0, 0, Stage::kWidth, Stage::kHeight);
    cairo_fill(cr);
  }
  // Its extents are also what firstSeenChild and paintObject measure against.
  cairo_rectangle(cr, 0, 0, Stage::kWidth, Stage::kHeight);
  cairo_clip(cr);
  paintChildrenOf(stage, cr, [&](const DisplayObject& c) { paintObject(c, cr, high, parts); });
  cairo_restore(cr);
}

bool Painter::writePng(const Stage& stage, const std::string& path, double scale) const {
  // Fractions of a pixel are dropped; scale 1.5 gives 1200 x 720.
  int w = static_cast<int>(Stage::kWidth * scale), h = static_cast<int>(Stage::kHeight * scale);
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surf);
  cairo_scale(cr, scale, scale);
  paintStage(stage, cr);
  cairo_destroy(cr);
  // A surface that could not be created carries its error here, so the result is false.
  bool ok = cairo_surface_write_to_png(surf, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surf);
  return ok;
}

}  // namespace qx::render
