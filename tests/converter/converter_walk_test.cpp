// The reading check on the converter: the screen before and after a category, both pages of
// the unit selector of every category with all their rows, the longest unit names on the
// unit buttons, the keypad in each look, the longest numbers, and every number base.
#include <algorithm>

#include "converter/engine/categories.h"
#include "platform/ui/navigation_view.h"
#include "converter/converter_screen.h"
#include "support/walk_fixture.h"

namespace qx::test {
namespace {

using platform::ui::ListView;

class ConverterWalk : public WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    enter("converter");
    const platform::DisplayObject& strip = h.get("mc_converter.prefixe");
    audit.setRoom(strip, converter::mc_converter_12::kStripRoom);
  }
  ListView& inputPage() { return *q().conv._inputlist; }
  ListView& outputPage() { return *q().conv._outputlist; }
  const platform::DisplayObject* selector() { return q().inputList; }
  bool selectorShown() { return q().inputList && q().inputList->visible(); }

  static bool isAddRow(const platform::ui::ListRow& row) {
    return row.label2.rfind("Add new unit for category ", 0) == 0;
  }
  // The unit row with the longest name, the add row aside.
  static int longestUnit(const ListView& list) {
    int best = -1;
    for (std::size_t i = 0; i < list.rowCount(); ++i) {
      const auto& row = list.data()[i];
      if (isAddRow(row)) continue;
      if (best < 0 || row.label2.size() > list.data()[static_cast<std::size_t>(best)].label2.size())
        best = static_cast<int>(i);
    }
    return best;
  }
  static int rowNamed(const ListView& list, const std::string& name) {
    for (std::size_t i = 0; i < list.rowCount(); ++i) {
      if (list.data()[i].label2 == name) return static_cast<int>(i);
    }
    return -1;
  }

  void press(char c) {
    static const std::string kKeys = "0123456789.ABCDEF";
    std::string name;
    if (c == '-') name = "chiffre18";
    const auto at = kKeys.find(c);
    if (name.empty() && at != std::string::npos) name = "chiffre" + std::to_string(at);
    ASSERT_FALSE(name.empty()) << c;
    h.tap("mc_converter.numpad." + name);
  }
  void typeNumber(const std::string& text) {
    h.tap("mc_converter.numpad.clear");
    h.focus("mc_converter.input_number");
    for (char c : text) press(c);
  }
  // A category with the same unit on both sides, so that a number shows as typed.
  void chooseOneToOne(const std::string& category) {
    h.tap("mc_converter.b_" + category);
    ASSERT_TRUE(selectorShown());
    tapRow(inputPage(), 0);
    tapRow(outputPage(), 0);
    ASSERT_FALSE(selectorShown());
  }
};

TEST_F(ConverterWalk, BeforeAnyCategoryAndWithItsFirstUseMessage) {
  check("converter before a category");
  h.focus("mc_converter.input_number");
  ASSERT_EQ(h.text("mc_converter.input_number"), "Select a category first");
  check("converter asking for a category");
  h.focus("mc_converter.output_number");
  check("converter asking for a category in both fields");
}

class SelectorWalk : public ConverterWalk, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(SelectorWalk, BothPagesAndTheLongestNamesOnTheUnitButtons) {
  const std::string key(GetParam());
  h.tap("mc_converter.b_" + key);
  ASSERT_TRUE(selectorShown());
  checkRows(inputPage(), key + " input page", selector());
  tapRow(inputPage(), 0);
  ASSERT_EQ(q().inputList->x(), 449);
  checkRows(outputPage(), key + " output page", selector());
  tapObject(q()._navigator->rightButton());
  ASSERT_FALSE(selectorShown());

  // The longest names of the category on both unit buttons.
  h.tap("mc_converter.b_input");
  ASSERT_TRUE(selectorShown());
  const int in = longestUnit(inputPage());
  ASSERT_GE(in, 0);
  tapRow(inputPage(), in);
  const int out = longestUnit(outputPage());
  ASSERT_GE(out, 0);
  tapRow(outputPage(), out);
  ASSERT_FALSE(selectorShown());
  const std::vector<SeenText> seen = check(key + " with its longest unit names");
  // Each caption stands in the middle of its button, one line or two.
  for (const char* button : {"b_input", "b_output"}) {
    const platform::DisplayObject& face = h.get(std::string("mc_converter.") + button + ".face");
    const platform::Rect b = face.concatenatedTransform().mapRect(face.localBounds());
    for (const SeenText& t : seen) {
      if (t.path.find(std::string(button) + ".texte") == std::string::npos) continue;
      EXPECT_NEAR(t.laidOut.y + t.laidOut.h / 2, b.y + b.h / 2, 2.5) << key << " " << t.text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Categories, SelectorWalk, ::testing::ValuesIn(engine::kCategoryKeys),
                         [](const ::testing::TestParamInfo<std::string_view>& category) {
                           return std::string(category.param);
                         });

TEST_F(ConverterWalk, EveryKeyOfTheKeypadInEachLook) {
  chooseOneToOne("length");
  const platform::DisplayObject& numpad = h.get("mc_converter.numpad");
  check("keypad idle");
  // The keypad's panel keeps clear of the strip of powers below it.
  const platform::Rect pad = numpad.concatenatedTransform().mapRect(numpad.localBounds());
  EXPECT_LE(pad.bottom() + 8, converter::mc_converter_12::kStripRoom.y);
  for (const auto& key : numpad.children()) {
    if (key->name().rfind("chiffre", 0) != 0 && key->name() != "copier" &&
        key->name() != "coller" && key->name() != "clear" && key->name() != "enter") {
      continue;
    }
    const std::string path = "mc_converter.numpad." + key->name();
    h.hoverIn(path);
    check("keypad with the pointer over " + key->name(), &numpad);
    h.hoverOut();
  }
  // Copy and paste keep their lit face after a release until the pointer leaves them.
  for (const char* name : {"copier", "coller"}) {
    h.tap(std::string("mc_converter.numpad.") + name);
    check(std::string("keypad after a release on ") + name, &numpad);
    h.hoverOut();
  }
}

struct LongNumber {
  const char* typed;
  const char* shown;
};

class LongNumberWalk : public ConverterWalk, public ::testing::WithParamInterface<LongNumber> {};

TEST_P(LongNumberWalk, TheWidestNumbersShowWholeInBothFields) {
  chooseOneToOne("length");
  typeNumber(GetParam().typed);
  ASSERT_EQ(h.text("mc_converter.output_number"), GetParam().shown);
  check(std::string("converter showing ") + GetParam().shown);
  h.tap("mc_converter.iule");
  check(std::string("converter reversed, showing ") + GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Numbers, LongNumberWalk,
                         ::testing::Values(LongNumber{"-1.7976931348623157E308", "-1.7976931348623157E+308"},
                                           LongNumber{"-1.1679914058560235E125", "-1.1679914058560235E+125"},
                                           LongNumber{"-2.2250738585072014E-308", "-2.2250738585072014E-308"},
                                           LongNumber{"0.30000000000000004", "0.30000000000000004"}));

class BaseWalk : public ConverterWalk, public ::testing::WithParamInterface<const char*> {};

TEST_P(BaseWalk, EveryBaseOfBothFields) {
  chooseOneToOne("length");
  typeNumber(GetParam());
  const std::string value = GetParam();
  // A text that fits at the largest size keeps it through every base that still fits.
  auto sizeOf = [&](const char* field) {
    return h.field(std::string("mc_converter.") + field).styleAt(0).size;
  };
  const bool keepsSize = value == "255";
  for (int i = 0; i < 4; ++i) {
    h.tap("mc_converter.b_output_DEC");
    check(value + " with the output in " + h.text("mc_converter.b_output_DEC.texte"));
    if (keepsSize) {
      EXPECT_EQ(sizeOf("output_number"), 30) << i;
    }
  }
  for (int i = 0; i < 4; ++i) {
    h.tap("mc_converter.b_input_DEC");
    check(value + " with the input in " + h.text("mc_converter.b_input_DEC.texte"));
    if (keepsSize) {
      EXPECT_EQ(sizeOf("input_number"), 30) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Values, BaseWalk,
                         ::testing::Values("255", "1099511627775", "0.1", "-42.75", "1E21"));

}  // namespace
}  // namespace qx::test
