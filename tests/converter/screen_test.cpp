// The drawn converter screen on a bare stage: every named control the logic reaches, of the
// kind it expects, large enough to touch and not covered by another control.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "converter/engine/categories.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "render/text_engine.h"
#include "converter/converter_screen.h"

namespace qx::converter {
namespace {

using platform::Clip;
using platform::DisplayObject;
using platform::TextField;

// Checks the drawn converter screen alone, with no converter logic attached. Each test gets a
// fresh stage holding one screen and looks controls up by dotted path, the names being the
// contract between drawing and logic. The lookups test existence and kind, and the touch check
// adds size and a hit test through the stage. Some controls start hidden or belong to another
// frame, so a test has to show them or change the frame before it can check them there.
class DrawnScreen : public ::testing::Test {
 protected:
  DrawnScreen() : screen(stage.addChild(std::make_unique<mc_converter_12>(metrics))) {}

  template <class T>
  T& as(const std::string& path) {
    // A missing control and one of the wrong kind both give null and throw, which fails the test.
    // That is why a bare as<TextField>(path) further down is a check in itself.
    auto* o = dynamic_cast<T*>(screen.find(path));
    if (!o) throw std::runtime_error("no control of that kind at " + path);
    return *o;
  }
  // Tells only that the path exists, not what kind of control is there.
  bool has(const std::string& path) { return screen.find(path) != nullptr; }
  // The control the pointer finds at the middle of a control.
  DisplayObject* hitAtMiddleOf(const std::string& path) {
    // The control must exist, as it is not checked here; expectTouchable makes sure of that first.
    DisplayObject* o = screen.find(path);
    const platform::Rect b = o->localBounds();
    // Bounds need not start at 0,0, so the middle is taken from their own origin and then moved
    // into stage coordinates for the hit test.
    const platform::Point c = o->localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
    return stage.hitTest(c);
  }
  void expectTouchable(const std::string& path) {
    DisplayObject* o = screen.find(path);
    // Ends this helper only; the calling test goes on with its next control.
    ASSERT_TRUE(o) << path;
    EXPECT_GE(o->width(), 40) << path;
    EXPECT_GE(o->height(), 40) << path;
    // The hit must be the control itself. A caption or face that caught the pointer would fail
    // here just as a neighbour lying on top would.
    EXPECT_EQ(hitAtMiddleOf(path), o) << path;
  }

  // The order of these members matters: the screen is made from the metrics and handed to the
  // stage, so both must come first. On the way out the stage goes before the metrics.
  render::TextEngine metrics;
  platform::Stage stage;
  mc_converter_12& screen;
};

TEST_F(DrawnScreen, CategoryButtonsHaveAFaceAndAReadableCaption) {
  EXPECT_EQ(screen.name(), "mc_converter");
  for (std::string_view key : engine::list_units) {
    const std::string b = "b_" + std::string(key);
    expectTouchable(b);
    EXPECT_TRUE(has(b + ".fond")) << key;
    TextField& caption = as<TextField>(b + ".caption");
    EXPECT_EQ(caption.text(), mc_converter_12::captionOf(key));
    EXPECT_FALSE(caption.text().empty()) << key;
    // The caption stays inside its button.
    EXPECT_LE(caption.textHeight(), screen.find(b)->height()) << key;
    // Width and height are both checked, since a caption that wraps could pass one and fail the
    // other.
    EXPECT_LE(caption.textWidth(), screen.find(b)->width()) << key;
  }
  // An unknown key gives an empty caption, so the check above that captions are not empty also
  // catches a category left without one.
  EXPECT_EQ(mc_converter_12::captionOf("nothing"), "");
}

TEST_F(DrawnScreen, FieldsButtonsAndToggle) {
  for (const char* b : {"b_input", "b_output", "b_input_DEC", "b_output_DEC", "iule"}) {
    expectTouchable(b);
  }
  for (const char* t : {"b_input.texte", "b_output.texte", "b_input_DEC.texte",
                        "b_output_DEC.texte"}) {
    as<TextField>(t);
  }
  EXPECT_EQ(as<TextField>("b_input_DEC.texte").text(), "DEC");
  // One frame for each direction: 1 is forward, 2 is reverse.
  EXPECT_EQ(as<Clip>("iule").totalFrames(), 2);
  TextField& in = as<TextField>("input_number");
  TextField& out = as<TextField>("output_number");
  EXPECT_TRUE(in.editable());
  EXPECT_FALSE(out.editable());
  EXPECT_TRUE(out.selectable());  // the result field takes the focus too
  EXPECT_EQ(in.text(), "");
  EXPECT_GE(in.boxWidth(), 294);  // the fitting limit is 290, plus the gutters
  // The message asked for with no category fits the field at its drawn size.
  in.setText("Select a category first");
  // The text's room is the box less a gutter on each side.
  EXPECT_LE(in.textWidth(), in.boxWidth() - 2 * TextField::kGutter);
}

TEST_F(DrawnScreen, TheKeypadHasTwentyFourKeysOfTwoFramesWithTheirLabels) {
  const DisplayObject& numpad = *screen.find("numpad");
  EXPECT_EQ(numpad.x(), mc_converter_12::kKeypadX);
  EXPECT_EQ(numpad.y(), mc_converter_12::kKeypadY);
  std::vector<std::string> keys;
  // Twenty numbered keys and the four named ones below make twenty-four.
  for (int i = 0; i <= 19; ++i) keys.push_back("chiffre" + std::to_string(i));
  for (const char* k : {"copier", "coller", "clear", "enter"}) keys.push_back(k);
  for (const std::string& k : keys) {
    const std::string path = "numpad." + k;
    expectTouchable(path);
    EXPECT_EQ(as<Clip>(path).totalFrames(), 2) << k;
    // The lit label starts hidden, so a key at rest does not show two labels on top of each other.
    EXPECT_FALSE(as<TextField>(path + ".chiffreSel").visible()) << k;
    as<TextField>(path + ".chiffre");
    // Only the exponent and minus keys have a separate idle caption. The keypad logic shows and
    // hides it by this name, so it must exist on these two and nowhere else.
    EXPECT_EQ(has(path + ".chiffre2"), k == "chiffre17" || k == "chiffre18") << k;
  }
  // The keys lie within the screen below the category buttons.
  const platform::Rect pad = screen.find("numpad")->localBounds();
  // The bounds are in the keypad's own coordinates, so its position is added to get the right
  // edge, and below the bottom edge, which must stay above the prefix strip.
  EXPECT_LE(numpad.x() + pad.x + pad.w, platform::Stage::kWidth);
  EXPECT_LE(numpad.y() + pad.y + pad.h, screen.find("prefixe")->y());
}

TEST_F(DrawnScreen, TheDialogAndTheMessageBoxAreDrawnHidden) {
  Clip& dialog = as<Clip>("UI_add_unit");
  EXPECT_FALSE(dialog.visible());
  EXPECT_EQ(dialog.totalFrames(), 2);
  for (const char* c : {"b_onglet_add.sub_onglet", "b_onglet_remove.sub_onglet", "b_close",
                        "b_add_unit", "b_remove_unit", "b_reference_list.texte",
                        "new_unit_operator.texte", "b_remove_list.texte"}) {
    // A path is found even when its control is not on the current frame, so the removal list can
    // be looked up here while the dialog stands on frame 1.
    EXPECT_TRUE(has(std::string("UI_add_unit.") + c)) << c;
  }
  for (const char* t : {"new_category_name_label", "new_category_name_value", "new_unit_name_label",
                        "new_unit_name_value", "new_unit_value_label", "new_unit_value_value"}) {
    as<TextField>(std::string("UI_add_unit.") + t);
  }
  EXPECT_TRUE(as<TextField>("UI_add_unit.new_unit_name_value").editable());
  // The add tab's controls are on frame 1, the removal list on frame 2; the two action
  // buttons and the tabs on both.
  EXPECT_TRUE(screen.find("UI_add_unit.new_unit_name_value")->presentInParent());
  EXPECT_FALSE(screen.find("UI_add_unit.b_remove_list")->presentInParent());
  dialog.gotoAndStop(2);
  EXPECT_FALSE(screen.find("UI_add_unit.new_unit_name_value")->presentInParent());
  EXPECT_TRUE(screen.find("UI_add_unit.b_remove_list")->presentInParent());
  // The buttons and tabs must survive the frame change, or the user could not get back to the add
  // tab.
  EXPECT_TRUE(screen.find("UI_add_unit.b_add_unit")->presentInParent());
  EXPECT_TRUE(screen.find("UI_add_unit.b_onglet_add")->presentInParent());

  EXPECT_FALSE(screen.find("b_msgbox")->visible());
  as<TextField>("b_msgbox.legende");
  EXPECT_TRUE(has("b_msgbox.b_ok"));
  // The box is drawn hidden, so it is shown before the touch check. Its button must then be hit
  // through the controls it lies over.
  screen.find("b_msgbox")->setVisible(true);
  expectTouchable("b_msgbox.b_ok");
}

TEST_F(DrawnScreen, ThePrefixStripShowsTwentyPowersOfTenWithRaisedExponents) {
  auto& strip = as<platform::RichText>("prefixe");
  const auto& runs = strip.runs();
  // Twenty powers of two runs each, "10" and its exponent, so power i sits at runs 2i and 2i + 1.
  ASSERT_EQ(runs.size(), 40u);
  // Listed without signs; the 1 appears twice in the middle because -1 is followed directly by 1.
  const char* exponents[] = {"24", "21", "18", "15", "12", "9", "6", "3", "2", "1",
                             "1",  "2",  "3",  "6",  "9",  "12", "15", "18", "21", "24"};
  for (std::size_t i = 0; i < 20; ++i) {
    const auto& ten = runs[2 * i];
    const auto& exp = runs[2 * i + 1];
    // Only the last two characters are compared, which leaves room for spacing before the "10".
    EXPECT_EQ(ten.text.substr(ten.text.size() - 2), "10") << i;
    EXPECT_EQ(ten.style.size, 16);
    EXPECT_EQ(ten.style.script, platform::Script::Normal);
    EXPECT_EQ(exp.style.size, 12);
    EXPECT_EQ(exp.style.script, platform::Script::Super);
    EXPECT_EQ(ten.style.color, 0xFFFFFFu);
    // The first ten are negative powers, the others positive; no 10^0.
    const bool negative = i < 10;
    // rfind from position 0 is a starts-with test. The sign is the typographic minus U+2212, not
    // the ASCII hyphen.
    EXPECT_EQ(exp.text.rfind("\u2212", 0) == 0, negative) << i;
    // U+2212 takes three bytes in UTF-8, so three are skipped to reach the digits of a negative
    // exponent.
    EXPECT_EQ(exp.text.substr(negative ? 3 : 0), exponents[i]) << i;
  }
  // One line, nearly as wide as the screen.
  EXPECT_GT(strip.extent().width, 700);
  EXPECT_LE(strip.x() + strip.extent().width, platform::Stage::kWidth);
  EXPECT_LT(strip.extent().height, 40);
}

}  // namespace
}  // namespace qx::converter
