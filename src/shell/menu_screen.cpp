#include "shell/menu_screen.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "screens/layer_stack.h"
#include "screens/look.h"
#include "shell/menu_texts.h"
#include "screens/widgets.h"

namespace qx::shell {

using namespace platform;
using namespace screens;
namespace texts = menu_texts;

namespace {

constexpr int kMenuFrame = 1;

// The left column: tool buttons; the right column: the calculator and its keypad.
constexpr double kLeftX = 36, kToolW = 330, kToolH = 84, kToolY = 112, kToolGap = 14;
constexpr double kRightX = 392, kRightW = 372;
constexpr double kPanelY = 104, kPanelH = 166;
constexpr double kPadY = 284, kKeyW = 84, kKeyH = 54, kKeyGap = 12, kKeyRowGap = 10;

template <class T>
T& onMenuOnly(LayerStack& d, std::unique_ptr<T> layer) {
  layer->setFrames(kMenuFrame, kMenuFrame);
  return d.add(std::move(layer));
}

// A circular arc as cubic segments (angles in radians, y downward).
void arcTo(PathBuilder& p, double cx, double cy, double r, double from, double to) {
  const int parts = static_cast<int>(std::ceil(std::abs(to - from) / (std::numbers::pi / 2)));
  const double step = (to - from) / parts;
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < parts; ++i) {
    const double a0 = from + i * step, a1 = a0 + step;
    const double x0 = cx + r * std::cos(a0), y0 = cy + r * std::sin(a0);
    const double x1 = cx + r * std::cos(a1), y1 = cy + r * std::sin(a1);
    p.cubicTo(x0 - k * r * std::sin(a0), y0 + k * r * std::cos(a0), x1 + k * r * std::sin(a1),
              y1 - k * r * std::cos(a1), x1, y1);
  }
}

void drawTitle(LayerStack& d, const TextMetrics& m) {
  auto decor = std::make_unique<DisplayObject>("menu_titre");
  TextStyle title;
  title.size = 34;
  title.bold = true;
  addLine(*decor, m, "nom", title, kLeftX - 2, 44, 330, std::string(texts::kTitle));
  TextStyle tag;
  tag.size = 15;
  tag.color = look::kMist;
  addLine(*decor, m, "devise", tag, kLeftX, 80, 330, std::string(texts::kTagline));
  onMenuOnly(d, std::move(decor));
}

DisplayObject& drawToolButton(LayerStack& d, const TextMetrics& m, const char* name, int row,
                              Rgb accent, const texts::ToolButtonTexts& words) {
  auto b = std::make_unique<DisplayObject>(name);
  b->setPosition(kLeftX, kToolY + row * (kToolH + kToolGap));
  b->setMouseChildren(false);
  addRoundRect(*b, "fond", {0, 0, kToolW, kToolH}, look::kRadius,
               gradientPaint(look::kMenuButtonTop, look::kMenuButtonBottom)
                   .withStroke(look::kWhite, 1, 0.10));
  addRoundRect(*b, "icone", {14, 14, 56, 56}, 14, gradientPaint(accent, accent));
  TextStyle g;
  g.size = 26;
  g.bold = true;
  g.align = Align::Center;
  addLine(*b, m, "glyphe", g, 14, 42, 56, std::string(words.glyphe));
  TextStyle c;
  c.size = 19;
  c.bold = true;
  addLine(*b, m, "texte", c, 86, 31, kToolW - 86 - 34, std::string(words.texte));
  TextStyle s;
  s.size = 14;
  s.color = look::kMist;
  addLine(*b, m, "legende", s, 86, 58, kToolW - 86 - 34, std::string(words.legende));
  auto& chevron = b->make<Shape>("suite");
  PathBuilder p;
  p.moveTo(kToolW - 24, 34).lineTo(kToolW - 16, 42).lineTo(kToolW - 24, 50);
  chevron.path(p.steps(), Paint::outline(look::kMist, 2.5));
  return onMenuOnly(d, std::move(b));
}

TextField& drawVersion(LayerStack& d, const TextMetrics& m) {
  TextStyle s;
  s.size = 14;
  s.color = look::kMist;
  const double h = lineHeight(m, s);
  return onMenuOnly(d, makeText(m, "menu_version", s, {kLeftX, 446 - h / 2, kToolW, h}));
}

DisplayObject& drawExitButton(LayerStack& d, const TextMetrics& m) {
  constexpr double w = 112, h = 48;
  auto b = std::make_unique<DisplayObject>("b_close");
  b->setPosition(kRightX + kRightW - w, 32);
  b->setMouseChildren(false);
  addRoundRect(
      *b, "fond", {0, 0, w, h}, look::kRadius,
      gradientPaint(look::kQuitTop, look::kQuitBottom).withStroke(look::kQuitEdge, 1, 0.25));
  // A power sign: an open ring with a bar through its gap.
  auto& icon = b->make<Shape>("icone");
  PathBuilder ring;
  const double cx = 26, cy = h / 2, r = 10;
  const double gap = std::numbers::pi / 3.2;
  const double start = -std::numbers::pi / 2 + gap;
  ring.moveTo(cx + r * std::cos(start), cy + r * std::sin(start));
  arcTo(ring, cx, cy, r, start, start + 2 * std::numbers::pi - 2 * gap);
  icon.path(ring.steps(), Paint::outline(look::kWhite, 2.5));
  PathBuilder bar;
  bar.moveTo(cx, cy - 13).lineTo(cx, cy - 2);
  icon.path(bar.steps(), Paint::outline(look::kWhite, 2.5));
  TextStyle c;
  c.size = 18;
  c.bold = true;
  addLine(*b, m, "texte", c, 46, h / 2, w - 50, std::string(texts::kQuit));
  return onMenuOnly(d, std::move(b));
}

// A white rounded box with an editable number field in it; the box counts as the field's hit
// area, so a tap anywhere on it focuses the field.
TextField& addOperand(DisplayObject& panel, const TextMetrics& m, const std::string& name,
                      Rect box, bool editable) {
  auto& frame = addRoundRect(
      panel, "case_" + name, box, look::kSmallRadius,
      editable ? Paint::solid(look::kWhite) : gradientPaint(look::kResult, look::kResultBottom));
  TextStyle s;
  s.size = 24;
  s.color = look::kInk;
  s.bold = !editable;
  // The whole box but a margin: one line stands in its middle, a long result takes two.
  TextField& f = addText(panel, m, name, s, {box.x + 8, box.y + 2, box.w - 16, box.h - 4});
  f.setType(editable ? TextFieldType::Input : TextFieldType::Dynamic);
  f.setSelectable(!editable);
  f.setHitArea(&frame);
  return f;
}

RuleOfThreeView drawRuleOfThree(LayerStack& d, const TextMetrics& m) {
  auto panel = std::make_unique<DisplayObject>("reglede3");
  panel->setPosition(kRightX, kPanelY);
  addRoundRect(*panel, "fond", {0, 0, kRightW, kPanelH}, look::kRadius + 2,
               gradientPaint(look::kPanel, look::kPanelBottom).withStroke(look::kPanelEdge, 1.5));
  TextStyle cap;
  cap.size = 16;
  cap.bold = true;
  cap.color = look::kWhite;
  TextField& legende =
      addLine(*panel, m, "legende", cap, 18, 22, 200, std::string(texts::kRuleOfThree));
  TextStyle hint;
  hint.size = 14;
  hint.color = look::kMist;
  hint.align = Align::Right;
  addLine(*panel, m, "formule", hint, kRightW - 218, 22, 200, std::string(texts::kFormula));

  constexpr double fieldW = 96, fieldH = 46, rowY = 44, opW = 24;
  TextStyle op;
  op.size = 24;
  op.color = look::kMist;
  op.align = Align::Center;
  double x = 16;
  TextField& a = addOperand(*panel, m, "a", {x, rowY, fieldW, fieldH}, true);
  addLine(*panel, m, "fois", op, x + fieldW, rowY + fieldH / 2, opW, std::string(texts::kTimes));
  x += fieldW + opW;
  TextField& b = addOperand(*panel, m, "b", {x, rowY, fieldW, fieldH}, true);
  addLine(*panel, m, "divise", op, x + fieldW, rowY + fieldH / 2, opW,
          std::string(texts::kDivided));
  x += fieldW + opW;
  TextField& c = addOperand(*panel, m, "c", {x, rowY, fieldW, fieldH}, true);

  constexpr double resultY = 104;
  addLine(*panel, m, "egal", op, 14, resultY + fieldH / 2, opW, std::string(texts::kEquals));
  TextField& resultat = addOperand(
      *panel, m, "resultat", {16 + opW + 4, resultY, kRightW - 32 - opW - 4, fieldH}, false);
  return {onMenuOnly(d, std::move(panel)), a, b, c, resultat, legende};
}

void drawBackspace(Shape& icon, double cx, double cy) {
  PathBuilder body;
  body.moveTo(cx - 17, cy)
      .lineTo(cx - 8, cy - 11)
      .lineTo(cx + 15, cy - 11)
      .quadTo(cx + 18, cy - 11, cx + 18, cy - 8)
      .lineTo(cx + 18, cy + 8)
      .quadTo(cx + 18, cy + 11, cx + 15, cy + 11)
      .lineTo(cx - 8, cy + 11)
      .close();
  icon.path(body.steps(), Paint::outline(look::kWhite, 2.2));
  PathBuilder cross;
  cross.moveTo(cx - 1, cy - 5).lineTo(cx + 9, cy + 5).moveTo(cx + 9, cy - 5).lineTo(cx - 1, cy + 5);
  icon.path(cross.steps(), Paint::outline(look::kWhite, 2.2));
}

std::pair<DisplayObject&, std::array<MenuKeyView, kMenuKeyCount>> drawKeypad(LayerStack& d,
                                                                             const TextMetrics& m) {
  auto pave = std::make_unique<DisplayObject>("pave");
  std::array<std::optional<MenuKeyView>, kMenuKeyCount> keys;
  pave->setPosition(kRightX, kPadY);
  // Keys by place, rows from the top: 7 8 9 delete / 4 5 6 . / 1 2 3 0.
  constexpr int layout[3][4] = {{7, 8, 9, 11}, {4, 5, 6, 10}, {1, 2, 3, 0}};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      const int n = layout[row][col];
      auto& key = pave->make<DisplayObject>("chiffre" + std::to_string(n));
      key.setPosition(col * (kKeyW + kKeyGap), row * (kKeyH + kKeyRowGap));
      key.setMouseChildren(false);
      const bool action = n >= 10;
      addRoundRect(key, "fond", {0, 0, kKeyW, kKeyH}, look::kRadius,
                   action ? gradientPaint(look::kMenuActionKeyTop, look::kMenuActionKeyBottom)
                                .withStroke(look::kBlue, 1, 0.35)
                          : gradientPaint(look::kMenuKeyTop, look::kMenuKeyBottom)
                                .withStroke(look::kWhite, 1, 0.10));
      auto& sel = addRoundRect(key, "chiffreSel", {0, 0, kKeyW, kKeyH}, look::kRadius,
                               Paint::outline(look::kAmber, 2.5));
      sel.setVisible(false);
      TextStyle s;
      s.size = 26;
      s.align = Align::Center;
      TextField& label = addLine(key, m, "chiffre", s, 0, kKeyH / 2, kKeyW);
      if (n == 11) drawBackspace(key.make<Shape>("icone"), kKeyW / 2, kKeyH / 2);
      keys[static_cast<std::size_t>(n)].emplace(MenuKeyView{key, label, sel});
    }
  }
  DisplayObject& drawn = onMenuOnly(d, std::move(pave));
  return {drawn, arrayOf<kMenuKeyCount>([&](std::size_t n) { return keys[n].value(); })};
}

}  // namespace

MenuView drawMenu(LayerStack& d, const TextMetrics& m) {
  drawTitle(d, m);
  // Accents dark enough for the white glyphs on them.
  DisplayObject& converter = drawToolButton(d, m, "menu_converter", 0, look::kMenuConverterAccent,
                                            texts::kConverterButton);
  DisplayObject& constants = drawToolButton(d, m, "menu_constants", 1, look::kMenuConstantsAccent,
                                            texts::kConstantsButton);
  DisplayObject& periodic =
      drawToolButton(d, m, "menu_periodic", 2, look::kMenuPeriodicAccent, texts::kPeriodicButton);
  TextField& version = drawVersion(d, m);
  DisplayObject& close = drawExitButton(d, m);
  RuleOfThreeView panel = drawRuleOfThree(d, m);
  auto [pave, keys] = drawKeypad(d, m);
  return {converter, constants, periodic, version, close, panel, pave, keys};
}

}  // namespace qx::shell
