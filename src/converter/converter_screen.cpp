#include "converter/converter_screen.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "converter/converter_texts.h"
#include "converter/dialog_screen.h"
#include "converter/screen_parts.h"
#include "converter/engine/categories.h"
#include "converter/engine/number_bases.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "screens/look.h"
#include "screens/tool_screens.h"
#include "screens/widgets.h"

namespace qx::converter {

using namespace platform;
using namespace screens;
using namespace parts;
namespace texts = converter::texts;

namespace {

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

// Draws one part after another, in paint order, and keeps them in an array by index: the
// initialisers of a braced list run in their order.
template <class Draw, std::size_t... I>
auto drawEachOf(Draw& draw, std::index_sequence<I...>) {
  return std::array{draw(I)...};
}
template <std::size_t N, class Draw>
auto drawEach(Draw draw) {
  return drawEachOf(draw, std::make_index_sequence<N>{});
}

void darkButtonFace(DisplayObject& button, double w, double h, double radius = 8) {
  auto& face = button.make<Shape>("face");
  face.roundRect(0, 0, w, h, radius, Paint::solid(look::kConverterButton));
  // A lighter band along the top edge stands in for an outline, at a fraction of its cost.
  face.rect(radius, 0, w - 2 * radius, 2, Paint::solid(look::kConverterButtonEdge));
}

void drawBackground(Clip& screen) {
  auto& bg = screen.make<Shape>("background");
  // Solid fills: the whole screen is painted again at every change of a number, and flat
  // fills cost a fraction of gradients over this area.
  bg.rect(0, 0, Stage::kWidth, Stage::kHeight, Paint::solid(look::kConverterScreen));
  // The band of the category buttons and the conversion column sit on panels of their own.
  bg.roundRect(40, 2, 720, 176, 12, Paint::solid(look::kConverterPanel));
  bg.roundRect(4, 180, 386, 264, 12, Paint::solid(look::kConverterPanel));
}

CategoryButton drawCategoryButton(Clip& screen, const TextMetrics& metrics, std::string_view key,
                                  std::string_view caption, double x, double y) {
  auto& b = buttonClip(screen, "b_" + std::string(key), x, y);
  auto& fond = b.make<Shape>("fond");
  fond.roundRect(0, 0, kCategoryW, kCategoryH, 8, Paint::solid(look::kOtherCategory));
  // The gloss stays untinted over the face, so a chosen face still looks like a button.
  auto& gloss = b.make<Shape>("gloss");
  // A thin light edge along the top, within the rounded corners: whole-unit rectangles
  // paint fastest.
  gloss.rect(8, 1, kCategoryW - 16, 2, Paint::solid(look::kWhite, 0.45));
  const Rect box{0, 0, kCategoryW, kCategoryH};
  auto& text = label(b, metrics, "caption", box,
                     {.size = 11, .color = look::kConverterInk, .align = Align::Center},
                     std::string(caption));
  // Wrapped layouts cost more to paint: only captions too wide for one line wrap.
  if (text.textWidth() > kCategoryW - 2 * TextField::kGutter) text.setWordWrap(true);
  centreVertically(text, box);
  return {b, fond};
}

std::array<CategoryButton, engine::kCategoryCount> drawCategories(Clip& screen,
                                                                  const TextMetrics& metrics) {
  constexpr std::size_t count = texts::kCategoryCaptions.size();
  static_assert(count == engine::kCategoryCount);
  return drawEach<count>([&](std::size_t i) {
    const std::size_t row = i / kPerRow, col = i % kPerRow;
    // The last row is shorter: it is centred under the others.
    const std::size_t inRow = row == (count - 1) / kPerRow ? count - row * kPerRow : kPerRow;
    const double rowLeft =
        kGridLeft + (static_cast<double>(kPerRow - inRow) * kCategoryPitchX) / 2;
    const auto& [key, caption] = texts::kCategoryCaptions[i];
    return drawCategoryButton(screen, metrics, key, caption,
                              rowLeft + static_cast<double>(col) * kCategoryPitchX,
                              kGridTop + static_cast<double>(row) * kCategoryPitchY);
  });
}

CaptionButton drawUnitButton(Clip& screen, const TextMetrics& metrics, std::string name,
                             std::string_view caption, double y) {
  auto& b = buttonClip(screen, std::move(name), kColumnX, y);
  darkButtonFace(b, kColumnW, kUnitButtonH);
  // The unit name may take two lines at its smallest size.
  auto& texte = label(b, metrics, "texte", {10, 1, kColumnW - 44, kUnitButtonH - 2},
                      {.size = 20, .color = look::kWhite, .wrap = true}, textOf(caption));
  auto& chevron = b.make<Shape>("chevron");
  const double cx = kColumnW - 20, cy = kUnitButtonH / 2;
  chevron.path(
      PathBuilder().moveTo(cx - 7, cy - 4).lineTo(cx, cy + 4).lineTo(cx + 7, cy - 4).steps(),
      Paint::outline(look::kConverterMuted, 2.5));
  return {b, texte};
}

CaptionButton drawBaseButton(Clip& screen, const TextMetrics& metrics, std::string name, double y) {
  const double x = kColumnX + kFieldW + 8, w = kColumnW - kFieldW - 8;
  auto& b = buttonClip(screen, std::move(name), x, y);
  auto& face = b.make<Shape>("face");
  face.roundRect(0, 0, w, kFieldH, 8, Paint::solid(look::kConverterBase));
  face.rect(8, 0, w - 16, 2, Paint::solid(look::kConverterTeal));
  const Rect box{0, 0, w, kFieldH};
  // Every field starts in the first base.
  auto& texte = label(b, metrics, "texte", box,
                      {.size = 17, .color = look::kWhite, .align = Align::Center, .bold = true},
                      textOf(engine::current_base[0]));
  centreVertically(texte, box);
  return {b, texte};
}

TextField& drawNumberField(Clip& screen, const TextMetrics& metrics, std::string name, double y,
                           bool entry) {
  auto& f = screen.make<TextField>(metrics, std::move(name));
  f.setPosition(kColumnX, y);
  f.setBox(kFieldW, kFieldH);
  TextFormat format;
  format.face = kDefaultFace;
  format.size = 24;
  format.color = look::kConverterField;
  f.setDefaultTextFormat(format);
  f.setType(entry ? TextFieldType::Input : TextFieldType::Dynamic);
  f.setBackground(true, entry ? look::kEntryField : look::kReadOnlyField);
  f.setBorder(look::kConverterEdge);
  f.setSelectable(true);
  return f;
}

// Two arrows; the one of the direction in force is lit.
Clip& drawDirectionToggle(Clip& screen, double y) {
  const double w = 120, h = 40;
  auto& iule = buttonClip(screen, "iule", kColumnX + (kFieldW - w) / 2, y, 2);
  auto& face = iule.make<Shape>("face");
  face.roundRect(0, 0, w, h, h / 2, Paint::solid(look::kConverterButton));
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
    const Rgb lit = look::kAmber, unlit = look::kConverterMuted;
    arrows.path(arrow(w / 2 - 18, true), Paint::solid(forward ? lit : unlit, forward ? 1 : 0.45));
    arrows.path(arrow(w / 2 + 18, false), Paint::solid(forward ? unlit : lit, forward ? 0.45 : 1));
    arrows.setFrames(frame, frame);
  }
  return iule;
}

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
struct KeyPlace {
  int col, row;
  Rgb face;
};

KeypadKey drawKey(Clip& numpad, const TextMetrics& metrics, std::string name, const KeyPlace& place,
                  std::string_view caption, double size, std::string_view shown = {}) {
  auto& key = buttonClip(numpad, std::move(name), place.col * kKeyPitch, place.row * kKeyPitch, 2);
  auto& idle = key.make<Shape>("face");
  idle.roundRect(0, 0, kKey, kKey, 10, Paint::solid(place.face));
  idle.setFrames(1, 1);
  // Lit: a dark face in an amber ring, on which the amber highlighted label and the white
  // idle label (copy and paste show it there after a release) both read well.
  auto& over = key.make<Shape>("face_over");
  over.roundRect(1.5, 1.5, kKey - 3, kKey - 3, 9,
                 Paint::solid(look::kConverterLitKey).withStroke(look::kAmber, 3));
  over.setFrames(2, 2);

  const bool bold = size < 20;
  const double h = lineHeight(metrics, size, bold);
  const Rect box{0, std::floor((kKey - h) / 2), kKey, h};
  const TextStyle idleStyle{
      .size = size, .color = look::kWhite, .align = Align::Center, .bold = bold};
  TextStyle selStyle = idleStyle;
  selStyle.color = look::kAmber;
  auto& chiffre = label(key, metrics, "chiffre", box, idleStyle, textOf(caption));
  auto& sel =
      label(key, metrics, "chiffreSel", box, selStyle, textOf(shown.empty() ? caption : shown));
  sel.setVisible(false);
  TextField* chiffre2 = nullptr;
  if (!shown.empty()) {
    chiffre.setVisible(false);
    chiffre2 = &label(key, metrics, "chiffre2", box, idleStyle, textOf(shown));
  }
  return {key, chiffre, sel, chiffre2};
}

// 7 8 9 A B del / 4 5 6 C D copy / 1 2 3 E F paste / 0 . EXP - clear enter
constexpr Rgb kDigitKey = look::kConverterDigitKey, kLetterKey = look::kConverterLetterKey,
              kSignKey = look::kConverterSignKey;
constexpr std::array<KeyPlace, 20> kNumberedKeys = {{
    {0, 3, kDigitKey},  {0, 2, kDigitKey},  {1, 2, kDigitKey},  {2, 2, kDigitKey},
    {0, 1, kDigitKey},  {1, 1, kDigitKey},  {2, 1, kDigitKey},  {0, 0, kDigitKey},
    {1, 0, kDigitKey},  {2, 0, kDigitKey},  {1, 3, kDigitKey},  {3, 0, kLetterKey},
    {4, 0, kLetterKey}, {3, 1, kLetterKey}, {4, 1, kLetterKey}, {3, 2, kLetterKey},
    {4, 2, kLetterKey}, {2, 3, kSignKey},   {3, 3, kSignKey},   {5, 0, look::kConverterDeleteKey},
}};

KeypadKey drawNumberedKey(Clip& numpad, const TextMetrics& metrics, std::size_t i) {
  const KeyPlace& place = kNumberedKeys[i];
  std::string name = "chiffre" + std::to_string(i);
  if (i < texts::kKeyTexts.size()) {
    // Letters a little smaller than the digits and the point.
    return drawKey(numpad, metrics, std::move(name), place, texts::kKeyTexts[i], i > 10 ? 22 : 24);
  }
  if (i == 17) {
    return drawKey(numpad, metrics, std::move(name), place, texts::kExponentKeyText, 16,
                   texts::kExponentKeyCaption);
  }
  if (i == 18) {
    return drawKey(numpad, metrics, std::move(name), place, texts::kMinusKeyText, 24,
                   texts::kMinusKeyCaption);
  }
  return drawKey(numpad, metrics, std::move(name), place, texts::kDeleteKeyCaption, 24);
}

KeypadView drawKeypad(Clip& screen, const TextMetrics& metrics) {
  auto& numpad = screen.make<Clip>("numpad");
  numpad.setPosition(mc_converter_12::kKeypadX, mc_converter_12::kKeypadY);
  auto& panel = numpad.make<Shape>("panel");
  const double w = 6 * kKeyPitch - 5, h = 4 * kKeyPitch - 5;
  panel.roundRect(-6, -6, w + 12, h + 12, 14, Paint::solid(look::kConverterKeypad));

  auto chiffre = drawEach<kNumberedKeys.size()>(
      [&](std::size_t i) { return drawNumberedKey(numpad, metrics, i); });
  KeypadKey copier = drawKey(numpad, metrics, "copier", {5, 1, look::kConverterClipboardKey},
                             texts::kCopyKeyCaption, 15);
  KeypadKey coller = drawKey(numpad, metrics, "coller", {5, 2, look::kConverterClipboardKey},
                             texts::kPasteKeyCaption, 15);
  KeypadKey clear = drawKey(numpad, metrics, "clear", {4, 3, look::kConverterRedDeep},
                            texts::kClearKeyCaption, 15);
  KeypadKey enter = drawKey(numpad, metrics, "enter", {5, 3, look::kConverterGreenDeep},
                            texts::kEnterKeyCaption, 17);
  return {numpad, chiffre, copier, coller, clear, enter};
}

// The ten-to-the-power strip: as many spaces between the powers as the width allows.
void drawPrefixes(Clip& screen, const TextMetrics& metrics) {
  constexpr const auto& kExponents = texts::kPrefixExponents;
  RunStyle base;
  base.face = kDefaultFace;
  base.size = 16;
  base.color = look::kWhite;
  RunStyle raised = base;
  raised.size = 12;
  raised.script = Script::Super;
  // The spaces and the next "10" share one run: fewer runs lay out faster at every paint.
  auto runsWith = [&](int spaces) {
    std::vector<StyledRun> runs;
    for (std::size_t i = 0; i < kExponents.size(); ++i) {
      std::string ten = i > 0 ? std::string(static_cast<std::size_t>(spaces), ' ') : "";
      runs.push_back({ten + std::string(texts::kTen), base});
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

// The whole screen in paint order, bottom first.
ConverterView drawScreen(Clip& screen, const TextMetrics& metrics) {
  using C = mc_converter_12;
  drawBackground(screen);
  auto categories = drawCategories(screen, metrics);

  CaptionButton input = drawUnitButton(screen, metrics, "b_input", texts::kInputUnitCaption, 186);
  TextField& inputNumber = drawNumberField(screen, metrics, "input_number", 242, true);
  CaptionButton inputBase = drawBaseButton(screen, metrics, "b_input_DEC", 242);
  Clip& iule = drawDirectionToggle(screen, 290);
  CaptionButton output =
      drawUnitButton(screen, metrics, "b_output", texts::kOutputUnitCaption, 334);
  TextField& outputNumber = drawNumberField(screen, metrics, "output_number", 390, false);
  CaptionButton outputBase = drawBaseButton(screen, metrics, "b_output_DEC", 390);

  // Under the keypad, for while it is hidden.
  TextField& hint =
      label(screen, metrics, "keypad_hint", {C::kKeypadX, 290, 6 * kKeyPitch - 5, 48},
            {.size = 15, .color = look::kConverterMuted, .align = Align::Center, .wrap = true},
            textOf(texts::kKeypadHint));
  KeypadView numpad = drawKeypad(screen, metrics);
  drawPrefixes(screen, metrics);
  UserUnitDialogView dialog = drawDialog(screen, metrics);
  MessageBoxView box = drawMessageBox(screen, metrics);
  return {categories,   input,      inputNumber, inputBase, iule,   output,
          outputNumber, outputBase, hint,        numpad,    dialog, box};
}

}  // namespace

TextField& ConverterView::numberField(NumberField which) const {
  return which == NumberField::Output ? output_number : input_number;
}

std::string_view mc_converter_12::captionOf(std::string_view key) {
  for (const auto& [k, caption] : texts::kCategoryCaptions) {
    if (k == key) return caption;
  }
  return {};
}

mc_converter_12::mc_converter_12(const TextMetrics& metrics)
    : Clip(std::string(kInstanceName)), view_(drawScreen(*this, metrics)) {}

// The main object draws its converter screen through the common entry of the tool screens.
mc_converter_12& drawConverterScreen(LayerStack& drawing, const TextMetrics& metrics) {
  return drawing.add(std::make_unique<mc_converter_12>(metrics));
}

}  // namespace qx::converter
