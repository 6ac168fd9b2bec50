#include "screens/converter_screen.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "converter/engine/categories.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "screens/tool_screens.h"
#include "screens/widgets.h"

namespace qx::screens {

using namespace platform;

namespace {

// Colours of the drawn screen.
constexpr Rgb kScreen = 0x141B23;
constexpr Rgb kPanel = 0x18212B;
constexpr Rgb kWhite = 0xFFFFFF, kInk = 0x0B1622, kMuted = 0x8393A4;
constexpr Rgb kAmber = 0xFFCC00;
constexpr Rgb kButtonTop = 0x34424F, kButtonBottom = 0x26313D, kButtonEdge = 0x46566A;
constexpr Rgb kLitKey = 0x161C24;
// The dialog's tabs: a fixed body under a face that the logic tints light or dark grey, seen
// through, so that the white caption reads on either.
constexpr Rgb kTabBody = 0x1A212B;
constexpr double kTabFaceAlpha = 0.4;

// Category grid: four rows of eight between the arrow buttons.
constexpr double kGridLeft = 49, kGridTop = 6, kCategoryW = 86, kCategoryH = 40;
constexpr double kCategoryPitchX = 88, kCategoryPitchY = 43;
constexpr std::size_t kPerRow = 8;

// The conversion column beside the keypad.
constexpr double kColumnX = 12, kColumnW = 372;
// The field holds the widest number text ("-1.7976931348623157E+308") at its smallest size.
constexpr double kFieldW = 312, kFieldH = 46;
constexpr double kUnitButtonH = 52;

// Keypad keys: clear of the strip of powers below them.
constexpr double kKey = 56, kKeyPitch = 61;

// Readable names of the categories, in the order of the category keys.
constexpr std::array<std::pair<std::string_view, std::string_view>, engine::kCategoryCount>
    kCaptions = {{{"length", "Length"},
                  {"surface", "Area"},
                  {"volume", "Volume"},
                  {"force", "Force"},
                  {"capacity", "Heat capacity"},
                  {"speed", "Speed"},
                  {"time", "Time"},
                  {"volumeflow", "Volume flow"},
                  {"energy", "Energy"},
                  {"conductivity", "Thermal conductivity"},
                  {"acceleration", "Acceleration"},
                  {"mass", "Mass"},
                  {"massflow", "Mass flow"},
                  {"power", "Power"},
                  {"viscosity", "Kinematic viscosity"},
                  {"angle", "Angle"},
                  {"density", "Density"},
                  {"pressure", "Pressure"},
                  {"temperature", "Temperature"},
                  {"dynamic_viscosity", "Dynamic viscosity"},
                  {"omega", "Angular velocity"},
                  {"concentration", "Concentration"},
                  {"bit", "Data"},
                  {"fuel_economy", "Fuel economy"},
                  {"angular_acceleration", "Angular acceleration"},
                  {"light", "Illuminance"},
                  {"magnetic_flux", "Magnetic flux"},
                  {"inertia", "Moment of inertia"},
                  {"radiation", "Radioactivity"},
                  {"user", "My units"}}};

Paint gradient(Rgb top, Rgb bottom, double topAlpha = 1, double bottomAlpha = 1) {
  Paint p;
  p.gradient = Gradient{top, bottom, topAlpha, bottomAlpha};
  return p;
}

// A rectangle whose top corners are rounded: the gloss over a button's upper half.
std::vector<PathStep> topRounded(double x, double y, double w, double h, double r) {
  return PathBuilder()
      .moveTo(x, y + h)
      .lineTo(x, y + r)
      .quadTo(x, y, x + r, y)
      .lineTo(x + w - r, y)
      .quadTo(x + w, y, x + w, y + r)
      .lineTo(x + w, y + h)
      .close()
      .steps();
}

// A text that only shows: it neither takes the pointer nor the focus.
TextField& label(DisplayObject& parent, const TextMetrics& metrics, std::string name,
                 const Rect& box, const TextStyle& style, std::string text = {}) {
  auto& f = addText(parent, metrics, std::move(name), style, box, std::move(text));
  f.setMouseEnabled(false);
  return f;
}

// Texts are painted from the top of their box: a caption whose text is fixed is moved so
// that it stands in the middle of the box it was given.
// Whole units: a text is clipped to its box, and a box on whole pixels clips fastest.
void centreVertically(TextField& f, const Rect& box) {
  const double h = std::ceil(f.textHeight() + 2 * TextField::kGutter);
  f.setBox(box.w, h);
  f.setY(box.y + std::floor((box.h - h) / 2));
}

// A button clip that takes the pointer as a whole, so that its children never stand in for it.
Clip& buttonClip(DisplayObject& parent, std::string name, double x, double y, int frames = 1) {
  auto& b = parent.make<Clip>(std::move(name), frames);
  b.setPosition(x, y);
  b.setMouseChildren(false);
  return b;
}

void darkButtonFace(DisplayObject& button, double w, double h, double radius = 8) {
  auto& face = button.make<Shape>("face");
  face.roundRect(0, 0, w, h, radius,
                 Paint::solid(kButtonBottom));
  // A lighter band along the top edge stands in for an outline, at a fraction of its cost.
  face.rect(radius, 0, w - 2 * radius, 2, Paint::solid(kButtonEdge));
}

void drawBackground(Clip& screen) {
  auto& bg = screen.make<Shape>("background");
  // Solid fills: the whole screen is painted again at every change of a number, and flat
  // fills cost a fraction of gradients over this area.
  bg.rect(0, 0, Stage::kWidth, Stage::kHeight, Paint::solid(kScreen));
  // The band of the category buttons and the conversion column sit on panels of their own.
  bg.roundRect(40, 2, 720, 176, 12, Paint::solid(kPanel));
  bg.roundRect(4, 180, 386, 264, 12, Paint::solid(kPanel));
}

void drawCategoryButton(Clip& screen, const TextMetrics& metrics, std::string_view key,
                        std::string_view caption, double x, double y) {
  auto& b = buttonClip(screen, "b_" + std::string(key), x, y);
  auto& fond = b.make<Shape>("fond");
  fond.roundRect(0, 0, kCategoryW, kCategoryH, 8, Paint::solid(0x0099FF));
  // The gloss stays untinted over the face, so a chosen face still looks like a button.
  auto& gloss = b.make<Shape>("gloss");
  // A thin light edge along the top, within the rounded corners: whole-unit rectangles
  // paint fastest.
  gloss.rect(8, 1, kCategoryW - 16, 2, Paint::solid(kWhite, 0.45));
  const Rect box{0, 0, kCategoryW, kCategoryH};
  auto& text = label(b, metrics, "caption", box,
                     {.size = 11, .color = kInk, .align = Align::Center}, std::string(caption));
  // Wrapped layouts cost more to paint: only captions too wide for one line wrap.
  if (text.textWidth() > kCategoryW - 2 * TextField::kGutter) text.setWordWrap(true);
  centreVertically(text, box);
}

void drawCategories(Clip& screen, const TextMetrics& metrics) {
  const std::size_t count = kCaptions.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t row = i / kPerRow, col = i % kPerRow;
    // The last row is shorter: it is centred under the others.
    const std::size_t inRow = row == (count - 1) / kPerRow ? count - row * kPerRow : kPerRow;
    const double rowLeft =
        kGridLeft + (static_cast<double>(kPerRow - inRow) * kCategoryPitchX) / 2;
    drawCategoryButton(screen, metrics, kCaptions[i].first, kCaptions[i].second,
                       rowLeft + static_cast<double>(col) * kCategoryPitchX,
                       kGridTop + static_cast<double>(row) * kCategoryPitchY);
  }
}

void drawUnitButton(Clip& screen, const TextMetrics& metrics, std::string name,
                    std::string caption, double y) {
  auto& b = buttonClip(screen, std::move(name), kColumnX, y);
  darkButtonFace(b, kColumnW, kUnitButtonH);
  // The unit name may take two lines at its smallest size.
  label(b, metrics, "texte", {10, 1, kColumnW - 44, kUnitButtonH - 2},
        {.size = 20, .color = kWhite, .wrap = true}, std::move(caption));
  auto& chevron = b.make<Shape>("chevron");
  const double cx = kColumnW - 20, cy = kUnitButtonH / 2;
  chevron.path(PathBuilder()
                   .moveTo(cx - 7, cy - 4)
                   .lineTo(cx, cy + 4)
                   .lineTo(cx + 7, cy - 4)
                   .steps(),
               Paint::outline(kMuted, 2.5));
}

void drawBaseButton(Clip& screen, const TextMetrics& metrics, std::string name, double y) {
  const double x = kColumnX + kFieldW + 8, w = kColumnW - kFieldW - 8;
  auto& b = buttonClip(screen, std::move(name), x, y);
  auto& face = b.make<Shape>("face");
  face.roundRect(0, 0, w, kFieldH, 8, Paint::solid(0x2A5A6E));
  face.rect(8, 0, w - 16, 2, Paint::solid(0x3F7A91));
  const Rect box{0, 0, w, kFieldH};
  auto& text = label(b, metrics, "texte", box,
                     {.size = 17, .color = kWhite, .align = Align::Center, .bold = true},
                     "DEC");
  centreVertically(text, box);
}

TextField& drawNumberField(Clip& screen, const TextMetrics& metrics, std::string name, double y,
                           bool entry) {
  auto& f = screen.make<TextField>(metrics, std::move(name));
  f.setPosition(kColumnX, y);
  f.setBox(kFieldW, kFieldH);
  TextFormat format;
  format.face = kDefaultFace;
  format.size = 24;
  format.color = 0x111111;
  f.setDefaultTextFormat(format);
  f.setType(entry ? TextFieldType::Input : TextFieldType::Dynamic);
  f.setBackground(true, entry ? 0xFFFFFF : 0xCCCCCC);
  f.setBorder(0x0B0F14);
  f.setSelectable(true);
  return f;
}

// Two arrows; the one of the direction in force is lit.
void drawDirectionToggle(Clip& screen, double y) {
  const double w = 120, h = 40;
  auto& iule = buttonClip(screen, "iule", kColumnX + (kFieldW - w) / 2, y, 2);
  auto& face = iule.make<Shape>("face");
  face.roundRect(0, 0, w, h, h / 2, Paint::solid(kButtonBottom));
  auto arrow = [&](double cx, bool down) {
    const double tip = down ? 29 : 11, base = down ? 19 : 21;
    return PathBuilder()
        .moveTo(cx - 3, down ? 10 : 30)
        .lineTo(cx + 3, down ? 10 : 30)
        .lineTo(cx + 3, base)
        .lineTo(cx + 9, base)
        .lineTo(cx, tip)
        .lineTo(cx - 9, base)
        .lineTo(cx - 3, base)
        .close()
        .steps();
  };
  for (int frame = 1; frame <= 2; ++frame) {
    const bool forward = frame == 1;
    auto& arrows = iule.make<Shape>(forward ? "forward" : "reverse");
    arrows.path(arrow(w / 2 - 18, true), Paint::solid(forward ? kAmber : kMuted, forward ? 1 : 0.45));
    arrows.path(arrow(w / 2 + 18, false), Paint::solid(forward ? kMuted : kAmber, forward ? 0.45 : 1));
    arrows.setFrames(frame, frame);
  }
}

struct KeyLook {
  Rgb top, bottom;
};

constexpr KeyLook kDigitLook{0x46566A, 0x354252};
constexpr KeyLook kLetterLook{0x3B4858, 0x2D3845};
constexpr KeyLook kSignLook{0x505D6E, 0x3E4A59};
constexpr KeyLook kDeleteLook{0x9A4A33, 0x7A3624};
constexpr KeyLook kClipboardLook{0x2F6F86, 0x22556A};
constexpr KeyLook kClearLook{0xA63A3A, 0x812A2A};
constexpr KeyLook kEnterLook{0x34925A, 0x26733F};

double lineHeight(const TextMetrics& metrics, double size, bool bold) {
  TextLayoutRequest req;
  RunStyle style;
  style.size = size;
  style.bold = bold;
  req.runs.push_back({"0", style});
  return std::ceil(metrics.measure(req).height + 2 * TextField::kGutter);
}

// A key of the keypad: frame 1 its idle look with the label `chiffre`, frame 2 the amber
// highlight with `chiffreSel`; `chiffre2` is the caption of keys whose inserted character
// is not what they show.
Clip& drawKey(Clip& numpad, const TextMetrics& metrics, std::string name, int col, int row,
              const KeyLook& look, std::string caption, double size, std::string shown = {}) {
  auto& key = buttonClip(numpad, std::move(name), col * kKeyPitch, row * kKeyPitch, 2);
  auto& idle = key.make<Shape>("face");
  idle.roundRect(0, 0, kKey, kKey, 10, Paint::solid(look.bottom));
  idle.setFrames(1, 1);
  // Lit: a dark face in an amber ring, on which the amber highlighted label and the white
  // idle label (copy and paste show it there after a release) both read well.
  auto& over = key.make<Shape>("face_over");
  over.roundRect(1.5, 1.5, kKey - 3, kKey - 3, 9, Paint::solid(kLitKey).withStroke(kAmber, 3));
  over.setFrames(2, 2);

  const bool bold = size < 20;
  const double h = lineHeight(metrics, size, bold);
  const Rect box{0, std::floor((kKey - h) / 2), kKey, h};
  const TextStyle idleStyle{.size = size, .color = kWhite, .align = Align::Center, .bold = bold};
  TextStyle selStyle = idleStyle;
  selStyle.color = kAmber;
  auto& chiffre = label(key, metrics, "chiffre", box, idleStyle, caption);
  auto& sel = label(key, metrics, "chiffreSel", box, selStyle, shown.empty() ? caption : shown);
  sel.setVisible(false);
  if (!shown.empty()) {
    chiffre.setVisible(false);
    label(key, metrics, "chiffre2", box, idleStyle, std::move(shown));
  }
  return key;
}

void drawKeypad(Clip& screen, const TextMetrics& metrics) {
  auto& numpad = screen.make<Clip>("numpad");
  numpad.setPosition(mc_converter_12::kKeypadX, mc_converter_12::kKeypadY);
  auto& panel = numpad.make<Shape>("panel");
  const double w = 6 * kKeyPitch - 5, h = 4 * kKeyPitch - 5;
  panel.roundRect(-6, -6, w + 12, h + 12, 14, Paint::solid(0x0E141B));

  // 7 8 9 A B del / 4 5 6 C D copy / 1 2 3 E F paste / 0 . EXP - clear enter
  constexpr std::array<std::array<int, 3>, 10> kDigits = {
      {{7, 0, 0}, {8, 1, 0}, {9, 2, 0}, {4, 0, 1}, {5, 1, 1}, {6, 2, 1}, {1, 0, 2}, {2, 1, 2},
       {3, 2, 2}, {0, 0, 3}}};
  for (const auto& [digit, col, row] : kDigits) {
    drawKey(numpad, metrics, "chiffre" + std::to_string(digit), col, row, kDigitLook,
            std::to_string(digit), 24);
  }
  drawKey(numpad, metrics, "chiffre10", 1, 3, kDigitLook, ".", 24);
  constexpr std::array<std::array<int, 2>, 6> kLetters = {{{3, 0}, {4, 0}, {3, 1}, {4, 1}, {3, 2}, {4, 2}}};
  for (int i = 0; i < 6; ++i) {
    drawKey(numpad, metrics, "chiffre" + std::to_string(11 + i), kLetters[i][0], kLetters[i][1],
            kLetterLook, std::string(1, static_cast<char>('A' + i)), 22);
  }
  drawKey(numpad, metrics, "chiffre17", 2, 3, kSignLook, "E", 16, "EXP");
  drawKey(numpad, metrics, "chiffre18", 3, 3, kSignLook, "-", 24, "\u2212");
  drawKey(numpad, metrics, "chiffre19", 5, 0, kDeleteLook, "\u232B", 24);
  drawKey(numpad, metrics, "copier", 5, 1, kClipboardLook, "Copy", 15);
  drawKey(numpad, metrics, "coller", 5, 2, kClipboardLook, "Paste", 15);
  drawKey(numpad, metrics, "clear", 4, 3, kClearLook, "Clear", 15);
  drawKey(numpad, metrics, "enter", 5, 3, kEnterLook, "OK", 17);
}

// The ten-to-the-power strip: as many spaces between the powers as the width allows.
void drawPrefixes(Clip& screen, const TextMetrics& metrics) {
  constexpr std::array<std::string_view, 20> kExponents = {
      "\u221224", "\u221221", "\u221218", "\u221215", "\u221212", "\u22129", "\u22126",
      "\u22123",  "\u22122",  "\u22121",  "1",        "2",        "3",       "6",
      "9",        "12",       "15",       "18",       "21",       "24"};
  RunStyle base;
  base.face = kDefaultFace;
  base.size = 16;
  base.color = kWhite;
  RunStyle raised = base;
  raised.size = 12;
  raised.script = Script::Super;
  // The spaces and the next "10" share one run: fewer runs lay out faster at every paint.
  auto runsWith = [&](int spaces) {
    std::vector<StyledRun> runs;
    for (std::size_t i = 0; i < kExponents.size(); ++i) {
      std::string ten = i > 0 ? std::string(static_cast<std::size_t>(spaces), ' ') : "";
      runs.push_back({ten + "10", base});
      runs.push_back({std::string(kExponents[i]), raised});
    }
    return runs;
  };
  auto& strip = screen.make<RichText>(metrics, "prefixe");
  strip.setMouseEnabled(false);
  int spaces = 1;
  strip.setRuns(runsWith(spaces));
  while (spaces < 8) {
    strip.setRuns(runsWith(spaces + 1));
    if (strip.extent().width > mc_converter_12::kStripRoom.w) {
      strip.setRuns(runsWith(spaces));
      break;
    }
    ++spaces;
  }
  const Rect& room = mc_converter_12::kStripRoom;
  strip.setPosition(std::round((Stage::kWidth - strip.extent().width) / 2),
                    std::round(room.y + (room.h - strip.extent().height) / 2));
}

// The dialog's tab: a face `sub_onglet` that the logic tints light or dark grey.
void drawTab(Clip& dialog, const TextMetrics& metrics, std::string name, std::string caption,
             double x) {
  auto& tab = buttonClip(dialog, std::move(name), x, 50);
  tab.make<Shape>("body").path(topRounded(0, 0, 190, 42, 10), Paint::solid(kTabBody));
  auto& face = tab.make<Shape>("sub_onglet");
  face.path(topRounded(0, 0, 190, 42, 10), Paint::solid(0x999999, kTabFaceAlpha));
  const Rect box{0, 0, 190, 42};
  auto& text = label(tab, metrics, "caption", box,
                     {.size = 16, .color = kWhite, .align = Align::Center, .bold = true},
                     std::move(caption));
  centreVertically(text, box);
}

Clip& drawWideButton(Clip& parent, const TextMetrics& metrics, std::string name, const Rect& r,
                     Rgb top, Rgb bottom, std::string caption, double size, bool fitted) {
  auto& b = buttonClip(parent, std::move(name), r.x, r.y);
  auto& face = b.make<Shape>("face");
  face.roundRect(0, 0, r.w, r.h, 8, gradient(top, bottom).withStroke(0x0B0F14, 1));
  const Rect box{10, 0, r.w - 20, r.h};
  // Captions the logic fits keep the top of their box; fixed captions are centred.
  auto& text = label(b, metrics, fitted ? "texte" : "caption", box,
                     {.size = size, .color = kWhite, .align = Align::Center, .bold = !fitted,
                      .wrap = fitted},
                     std::move(caption));
  if (!fitted) centreVertically(text, box);
  return b;
}

TextField& drawEntry(Clip& dialog, const TextMetrics& metrics, std::string name, const Rect& r) {
  auto& f = dialog.make<TextField>(metrics, std::move(name));
  f.setPosition(r.x, r.y);
  f.setBox(r.w, r.h);
  TextFormat format;
  format.face = kDefaultFace;
  format.size = 17;
  format.color = 0x111111;
  f.setDefaultTextFormat(format);
  f.setType(TextFieldType::Input);
  f.setBackground(true, 0xFFFFFF);
  f.setBorder(0x0B0F14);
  return f;
}

void drawDialog(Clip& screen, const TextMetrics& metrics) {
  auto& dialog = screen.make<Clip>("UI_add_unit", 2);
  auto& veil = dialog.make<Shape>("veil");
  veil.rect(0, 0, Stage::kWidth, Stage::kHeight, Paint::solid(0x000000, 0.6));
  auto& panel = dialog.make<Shape>("panel");
  panel.roundRect(100, 90, 600, 380, 14, Paint::solid(0x222C38).withStroke(0xCCCCCC, 2));

  drawTab(dialog, metrics, "b_onglet_add", "Add a unit", 120);
  drawTab(dialog, metrics, "b_onglet_remove", "Remove a unit", 318);
  auto& close = buttonClip(dialog, "b_close", 640, 40);
  auto& closeFace = close.make<Shape>("face");
  closeFace.ellipse(24, 24, 23, 23, gradient(0xB84848, 0x8E2E2E).withStroke(0xFFFFFF, 2));
  closeFace.path(PathBuilder().moveTo(16, 16).lineTo(32, 32).moveTo(32, 16).lineTo(16, 32).steps(),
                 Paint::outline(kWhite, 3));

  const TextStyle caption{.size = 15, .color = kWhite};
  // The add tab.
  auto addTab = [&](DisplayObject& o) -> DisplayObject& {
    o.setFrames(1, 1);
    return o;
  };
  addTab(label(dialog, metrics, "new_category_name_label", {124, 104, 552, 22}, caption));
  addTab(drawWideButton(dialog, metrics, "b_reference_list", {124, 130, 552, 40}, 0x3F7A91,
                        0x2F5F73, "Select a reference unit already created", 16, true));
  addTab(drawEntry(dialog, metrics, "new_category_name_value", {124, 176, 552, 32}));
  addTab(label(dialog, metrics, "new_unit_name_label", {124, 218, 552, 22}, caption));
  addTab(drawEntry(dialog, metrics, "new_unit_name_value", {124, 242, 552, 32}));
  addTab(label(dialog, metrics, "new_unit_value_label", {124, 286, 552, 22}, caption));
  addTab(drawWideButton(dialog, metrics, "new_unit_operator", {124, 310, 56, 40}, kButtonTop,
                        kButtonBottom, "\u00D7", 22, true));
  addTab(drawEntry(dialog, metrics, "new_unit_value_value", {190, 314, 486, 32}));
  // The remove tab.
  auto& removeHint = label(dialog, metrics, "remove_hint", {124, 104, 552, 22}, caption,
                           "Choose the unit to remove, then confirm:");
  removeHint.setFrames(2, 2);
  drawWideButton(dialog, metrics, "b_remove_list", {124, 132, 552, 56}, 0x3F7A91, 0x2F5F73,
                 "Select a unit to remove", 18, true)
      .setFrames(2, 2);
  // On both tabs; the logic shows the one of the tab in use.
  drawWideButton(dialog, metrics, "b_add_unit", {436, 404, 240, 48}, 0x34925A, 0x26733F,
                 "Add this unit", 17, false);
  drawWideButton(dialog, metrics, "b_remove_unit", {436, 404, 240, 48}, 0xA63A3A, 0x812A2A,
                 "Remove this unit", 17, false);
  dialog.setVisible(false);
}

void drawMessageBox(Clip& screen, const TextMetrics& metrics) {
  auto& box = screen.make<Clip>("b_msgbox");
  auto& veil = box.make<Shape>("veil");
  veil.rect(0, 0, Stage::kWidth, Stage::kHeight, Paint::solid(0x000000, 0.45));
  auto& panel = box.make<Shape>("panel");
  panel.roundRect(190, 150, 420, 180, 14, Paint::solid(0x26313D).withStroke(kAmber, 2));
  label(box, metrics, "legende", {210, 170, 380, 84},
        {.size = 18, .color = kWhite, .align = Align::Center, .wrap = true});
  auto& ok = buttonClip(box, "b_ok", 340, 266);
  auto& face = ok.make<Shape>("face");
  face.roundRect(0, 0, 120, 46, 10, gradient(0xFFDB4D, 0xF2B700).withStroke(0xFFF0B3, 1));
  const Rect okBox{0, 0, 120, 46};
  auto& text = label(ok, metrics, "caption", okBox,
                     {.size = 18, .color = kInk, .align = Align::Center, .bold = true}, "OK");
  centreVertically(text, okBox);
  box.setVisible(false);
}

}  // namespace

std::string_view mc_converter_12::captionOf(std::string_view key) {
  for (const auto& [k, caption] : kCaptions) {
    if (k == key) return caption;
  }
  return {};
}

mc_converter_12::mc_converter_12(const TextMetrics& metrics) : Clip(std::string(kInstanceName)) {
  drawBackground(*this);
  drawCategories(*this, metrics);

  drawUnitButton(*this, metrics, "b_input", "Input unit", 186);
  drawNumberField(*this, metrics, "input_number", 242, true);
  drawBaseButton(*this, metrics, "b_input_DEC", 242);
  drawDirectionToggle(*this, 290);
  drawUnitButton(*this, metrics, "b_output", "Output unit", 334);
  drawNumberField(*this, metrics, "output_number", 390, false);
  drawBaseButton(*this, metrics, "b_output_DEC", 390);

  // Under the keypad, for while it is hidden.
  label(*this, metrics, "keypad_hint", {kKeypadX, 290, 6 * kKeyPitch - 5, 48},
        {.size = 15, .color = kMuted, .align = Align::Center, .wrap = true},
        "Tap the white number field to type a value");
  drawKeypad(*this, metrics);
  drawPrefixes(*this, metrics);
  drawDialog(*this, metrics);
  drawMessageBox(*this, metrics);
}

// The main object draws its converter screen through the common entry of the tool screens.
std::unique_ptr<Clip> drawConverterScreen(const TextMetrics& metrics) {
  return std::make_unique<mc_converter_12>(metrics);
}

}  // namespace qx::screens
