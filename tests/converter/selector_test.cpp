// The unit selector: when it is built, shown and hidden, its pages, titles and places, the
// row spacing fitted to the list, the Back key, and the user category's output filter.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "converter_fixture.h"
#include "screens/selector_layouts.h"

namespace qx::test {
namespace {

using platform::EventType;
namespace keys = platform::keys;
namespace fs = std::filesystem;

// The steps run on one screen and their order is part of the expectation: "length" gets a gap of 7
// after "density" but 0 after "volume", with the same rows. Moving or adding a step can change the
// numbers that follow it.
TEST_F(ConverterTest, TheGapFollowsTheLengthOfEachBuiltList) {
  struct Step {
    const char* category;
    int gap;
  };
  // With the shipped settings "length" has 21 rows (the marathon).
  for (const Step& s : {Step{"capacity", 10}, Step{"density", 9}, Step{"length", 7},
                        Step{"speed", 6}, Step{"mass", 1}, Step{"volume", 0}, Step{"length", 0},
                        Step{"capacity", 10}}) {
    h.tap(std::string("mc_converter.b_") + s.category);
    ASSERT_TRUE(selectorShown()) << s.category;
    EXPECT_EQ(gap(), s.gap) << s.category;
    // The lists shown are built with it.
    EXPECT_EQ(inputPage().geometry().gapV(), s.gap) << s.category;
    EXPECT_EQ(outputPage().geometry().gapV(), s.gap) << s.category;
    // Closed before the next step, because the category buttons take taps again only once the
    // selector is gone.
    tapClose();
    ASSERT_FALSE(selectorShown());
  }
}

TEST_F(ConverterTest, AShortListIsBuiltOnceAndShownAgain) {
  h.tap("mc_converter.b_capacity");
  // Remembers the container's address, so that the second opening can be told apart: the same
  // pointer means the list was shown again, not rebuilt.
  platform::DisplayObject* first = q().inputList;
  ASSERT_TRUE(selectorShown());
  EXPECT_EQ(inputPage().rowCount(), 7u);
  tapClose();
  EXPECT_FALSE(selectorShown());
  // The arrows and the category buttons work again.
  EXPECT_EQ(h.get("unitSup").listenerCount(EventType::MouseUp), 1u);
  EXPECT_TRUE(q().arrowsLive());
  EXPECT_EQ(h.get("mc_converter.b_length").listenerCount(EventType::MouseUp), 1u);
  h.tap("mc_converter.b_capacity");
  EXPECT_EQ(q().inputList, first);
  EXPECT_TRUE(selectorShown());
}

TEST_F(ConverterTest, WhileTheSelectorIsOpenTheArrowsDoNothing) {
  h.tap("mc_converter.b_capacity");
  ASSERT_TRUE(selectorShown());
  h.tap("unitSup");  // the input page leaves the next arrow uncovered
  EXPECT_EQ(q().config.current_tool, settings::Tool::Converter);
  tapClose();
  // The same tap now changes the tool, which shows that the open selector held the first one back
  // and not a button that never worked.
  h.tap("unitSup");
  EXPECT_EQ(q().config.current_tool, settings::Tool::Constants);
}

TEST_F(ConverterTest, TheOutputPageStandsAtTheRightWithItsTitleAndBack) {
  h.tap("mc_converter.b_capacity");
  // A category opens the selector on its input page. Closing it and coming back through the output
  // unit button is what lands directly on page 1.
  tapClose();
  h.tap("mc_converter.b_output");
  ASSERT_TRUE(selectorShown());
  EXPECT_EQ(title(), "Select output unit");
  EXPECT_EQ(navigator().page(), 1);
  // Both pages live in the one inputList container, which moves as a whole: x is 449 for the
  // output page and 0 for the input page.
  EXPECT_EQ(q().inputList->x(), 449);
  EXPECT_EQ(q().inputList->y(), 0);
  EXPECT_TRUE(navigator().backButton().visible());
  EXPECT_EQ(navigator().backButton().text(), "Back");
  tapBack();
  EXPECT_TRUE(selectorShown());
  EXPECT_EQ(title(), "Select input unit");
  EXPECT_EQ(navigator().page(), 0);
  EXPECT_EQ(q().inputList->x(), 0);
  EXPECT_FALSE(navigator().backButton().visible());
}

TEST_F(ConverterTest, AUnitButtonClosesAShortSelectorWhicheverPageItAsks) {
  h.tap("mc_converter.b_capacity");
  tapClose();
  h.tap("mc_converter.b_output");  // the output page leaves the input button uncovered
  ASSERT_TRUE(selectorShown());
  // With a short list, a unit button pressed while the selector is open closes it, even when it
  // asks for the other page. The long list in the next test is rebuilt and stays open instead.
  h.tap("mc_converter.b_input");
  EXPECT_FALSE(selectorShown());
  EXPECT_EQ(h.get("unitInf").listenerCount(EventType::MouseUp), 1u);
  EXPECT_TRUE(q().arrowsLive());
  EXPECT_EQ(h.get("mc_converter.b_speed").listenerCount(EventType::MouseUp), 1u);
}

TEST_F(ConverterTest, ALongListIsBuiltAnewAtEveryUnitButtonEvenWhileOpen) {
  h.tap("mc_converter.b_volume");
  tapRow(inputPage(), 0);  // to the output page, out of the input button's way
  // The old container remains a child of the screen after the rebuild, so this pointer can still
  // be read below to see that it was emptied.
  platform::DisplayObject* before = q().inputList;
  const std::size_t children = q().numChildren();
  h.tap("mc_converter.b_input");
  EXPECT_NE(q().inputList, before);
  EXPECT_EQ(q().numChildren(), children + 1);  // containers stay, emptied
  EXPECT_EQ(before->numChildren(), 0u);
  ASSERT_TRUE(selectorShown());
  EXPECT_EQ(navigator().page(), 0);
  EXPECT_EQ(title(), "Select input unit");
  EXPECT_EQ(gap(), 0);
}

TEST_F(ConverterTest, BackTurnsTheSelectorToItsInputPageAndNeverClosesIt) {
  h.tap("mc_converter.b_length");
  tapRow(inputPage(), "meter [m]");
  ASSERT_EQ(navigator().page(), 1);
  ASSERT_EQ(q().inputList->x(), 449);
  h.key(keys::Back);
  EXPECT_TRUE(selectorShown());
  EXPECT_EQ(navigator().page(), 0);
  EXPECT_EQ(title(), "Select input unit");
  EXPECT_EQ(q().inputList->x(), 0);
  EXPECT_EQ(q().config.current_tool, settings::Tool::Converter);
  // On the input page a second Back is swallowed: it neither closes the selector nor leaves the
  // converter. Only with the selector closed does the key reach the menu.
  h.key(keys::Back);
  EXPECT_TRUE(selectorShown());
  EXPECT_EQ(navigator().page(), 0);
  EXPECT_EQ(q().config.current_tool, settings::Tool::Converter);
  // With the selector closed, Back goes to the menu.
  tapClose();
  h.key(keys::Back);
  EXPECT_EQ(q().config.current_tool, settings::Tool::Menu);
}

TEST_F(ConverterTest, AnInputChoiceConvertsAtOnceIntoTheSavedOutputUnit) {
  choose("length", "meter [m]", "kilometer [km]");
  pressAll("1234");
  EXPECT_EQ(output(), "1.234");
  h.tap("mc_converter.b_output");
  tapBack();
  // No output row is tapped after this. The typed 1234 is now centimeters, that is 12.34 m or
  // 0.01234 km, so the result must come from the saved output unit.
  tapRow(inputPage(), "centimeter [cm]");
  EXPECT_EQ(q().inputList->x(), 449);
  EXPECT_EQ(title(), "Select output unit");
  EXPECT_EQ(h.text("mc_converter.b_input.texte"), "centimeter [cm]");
  EXPECT_EQ(h.text("mc_converter.b_output.texte"), "kilometer [km]");
  EXPECT_EQ(output(), "0.01234");
  EXPECT_EQ(outputPage().bandRow(), 1);
}

// Elsewhere the last row can be the one that adds a unit, but here it must turn to the output page
// like any unit. The number checks the choice: 80 °Ré times 5/4 is 100 °C.
TEST_F(ConverterTest, TheLastTemperatureRowIsAUnit) {
  h.tap("mc_converter.b_temperature");
  tapRow(inputPage(), "Réaumur [°Ré]");
  EXPECT_EQ(navigator().page(), 1);
  tapRow(outputPage(), "Celsius [°C]");
  pressAll("80");
  EXPECT_EQ(output(), "100");
}

TEST_F(ConverterTest, TheAddRowLeavesNoResultOnceTheDialogCloses) {
  choose("length", "meter [m]", "foot [ft]");
  pressAll("1");
  h.tap("mc_converter.b_output");
  tapBack();
  const int add = static_cast<int>(inputPage().rowCount()) - 1;
  tapRow(inputPage(), add);
  // The row opens the user-unit dialog; closed again, the add row stays chosen.
  ASSERT_TRUE(h.visible("mc_converter.UI_add_unit"));
  h.tap("mc_converter.UI_add_unit.b_close");
  EXPECT_FALSE(selectorShown());
  EXPECT_EQ(h.text("mc_converter.b_input.texte"), "Add new unit for category length");
  // The feet of one meter do not stand beside a side that is no unit.
  EXPECT_EQ(output(), "");
  EXPECT_EQ(h.get("unitSup").listenerCount(EventType::MouseUp), 1u);
  EXPECT_TRUE(q().arrowsLive());
  EXPECT_EQ(h.get("mc_converter.b_mass").listenerCount(EventType::MouseUp), 1u);
  // A key with the add row chosen gives no result either.
  pressAll("0");
  EXPECT_EQ(input(), "10");
  EXPECT_EQ(output(), "");
  // And a real unit brings the conversion back.
  h.tap("mc_converter.b_input");
  tapRow(inputPage(), "centimeter [cm]");
  // Ten times the cell of feet per centimeter, its decimals cleaned.
  EXPECT_EQ(output(), "0.328083989501312");
}

TEST_F(ConverterTest, TheAddRowOfTheOutputPageLeavesNoResult) {
  choose("capacity", "[J/(kg.K)]", "[kJ/(kg.K)]");
  pressAll("5");
  ASSERT_EQ(output(), "0.005");
  h.tap("mc_converter.b_output");
  tapRow(outputPage(), static_cast<int>(outputPage().rowCount()) - 1);
  ASSERT_TRUE(h.visible("mc_converter.UI_add_unit"));
  h.tap("mc_converter.UI_add_unit.b_close");
  EXPECT_FALSE(selectorShown());
  EXPECT_EQ(h.text("mc_converter.b_output.texte"), "Add new unit for category capacity");
  EXPECT_EQ(output(), "");
  pressAll("0");
  EXPECT_EQ(input(), "50");
  EXPECT_EQ(output(), "");
  // Reversed, the output field is the entry and the input field shows no result.
  h.tap("mc_converter.iule");
  pressAll("7");
  EXPECT_EQ(output(), "7");
  EXPECT_EQ(input(), "");
  EXPECT_EQ(h.get("unitInf").listenerCount(EventType::MouseUp), 1u);
  EXPECT_TRUE(q().arrowsLive());
}

// A category's rows are held once: both pages of its selector show them from the category's
// own store, whether the selector was built anew or given the rows of another category; the
// user category's output page shows its filtered rows instead.
TEST_F(ConverterTest, BothPagesShowTheCategorysRowsFromItsOneStore) {
  const auto store = [&](const char* key) {
    return &*q().conv.lists[*engine::categoryIndex(key)];
  };
  for (const char* key : {"capacity", "capacity", "volume", "length", "capacity"}) {
    h.tap(std::string("mc_converter.b_") + key);
    ASSERT_TRUE(selectorShown()) << key;
    EXPECT_EQ(&inputPage().data(), store(key)) << key;
    EXPECT_EQ(&outputPage().data(), store(key)) << key;
    tapClose();
  }
  h.tap("mc_converter.b_user");
  tapRow(inputPage(), "decitex [dtex]");
  EXPECT_EQ(&inputPage().data(), store("user"));
  EXPECT_NE(&outputPage().data(), store("user"));
  EXPECT_EQ(outputPage().rowCount(), 6u);
}

TEST_F(ConverterTest, AResultOfAnotherCategoryGoesWhenItsSelectorIsClosed) {
  choose("power", "horsepower (UK)", "Watt [W]=[J/s]");
  pressAll("1");
  ASSERT_EQ(output(), "745.69987158227");
  h.tap("mc_converter.b_force");
  tapClose();
  EXPECT_FALSE(selectorShown());
  EXPECT_EQ(h.text("mc_converter.b_input.texte"), "Newton [N]=[kg.m.s-2]");
  EXPECT_EQ(h.text("mc_converter.b_output.texte"), "Newton [N]=[kg.m.s-2]");
  // Nothing is computed: the entry stays, the result of horsepower in watts goes.
  EXPECT_EQ(input(), "1");
  EXPECT_EQ(output(), "");
  // The same category chosen again still shows its units, and keeps its result.
  choose("length", "meter [m]", "foot [ft]");
  ASSERT_EQ(output(), "3.28083989501312");
  h.tap("mc_converter.b_length");
  tapClose();
  EXPECT_EQ(output(), "3.28083989501312");
}

TEST_F(ConverterTest, TheUserCategoryListsOnlyUnitsOfTheSameReference) {
  h.tap("mc_converter.b_user");
  ASSERT_EQ(inputPage().rowCount(), 7u);
  tapRow(inputPage(), "decitex [dtex]");
  ASSERT_EQ(navigator().page(), 1);
  // The output page has fewer rows than the input page: it keeps those whose category matches the
  // chosen unit's reference and drops the add row.
  ASSERT_EQ(outputPage().rowCount(), 6u);
  for (const auto& row : outputPage().data()) {
    EXPECT_EQ(row.field("category"), "Tex [tex](weight of yarn in g per kilometer)");
    // rfind with position 0 tests the start of the text only, and returns 0 just when the label
    // begins with these words.
    EXPECT_NE(row.label2.rfind("Add new unit", 0), 0u);
  }
  EXPECT_EQ(outputPage().currentRow(), 0);
  EXPECT_EQ(outputPage().bandRow(), 0);
  // Nothing was tapped on the output page yet: its first row is taken as the output unit as soon
  // as the filtered list is built.
  EXPECT_EQ(h.text("mc_converter.b_output.texte"), "kilotex [ktex]");
  tapRow(outputPage(), "Tex [tex](weight of yarn in g per kilometer)");
  pressAll("25");
  // Ten decitex make one tex, so 25 gives 2.5.
  EXPECT_EQ(output(), "2.5");
  // "divide": 591 / q.
  h.tap("mc_converter.b_output");
  tapRow(outputPage(), "English Cotton Count [NeB]");
  // The input is 2.5 in the reference unit, and 591 / 2.5 = 236.4. Multiplying instead would give
  // 1477.5.
  EXPECT_EQ(output(), "236.4");
}

// The shipped default settings without the marathon, as an application directory.
class WithoutUserLengthUnits : public ConverterTest {
 protected:
  // options() is static because it runs before the base fixture exists, and it has the directory
  // on disk before the harness is given its path.
  WithoutUserLengthUnits() : ConverterTest(options()) {}
  ~WithoutUserLengthUnits() override {
    std::error_code ec;
    // The error_code overload reports a failure instead of throwing, which would end the program
    // from a destructor.
    fs::remove_all(dir(), ec);
  }
  static fs::path dir() {
    // The process id keeps test processes that run side by side apart, and gives the same path at
    // every call within one process.
    return fs::temp_directory_path() / ("quantorix-conv-app-" + std::to_string(::getpid()));
  }
  static HarnessOptions options() {
    const fs::path src(QX_SOURCE_DIR);
    // Also creates the parent directory, which the copy of the data below needs.
    fs::create_directories(dir() / "config");
    fs::copy(src / "data", dir() / "data",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ifstream in(src / "config" / "Quantorix.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string doc = text.str();
    const std::string marathon = R"(<unit UnitName="marathon" UnitValue="42195"/>)";
    const auto at = doc.find(marathon);
    // If the entry is not found word for word, the settings stay whole and the row count in the
    // test fails.
    if (at != std::string::npos) doc.erase(at, marathon.size());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // harness starts.
    std::ofstream(dir() / "config" / "Quantorix.xml", std::ios::binary) << doc;
    HarnessOptions o;
    o.appDir = dir();
    return o;
  }
};

TEST_F(WithoutUserLengthUnits, LengthHasTwentyRowsAndGapEight) {
  h.tap("mc_converter.b_capacity");
  EXPECT_EQ(gap(), 10);
  tapClose();
  h.tap("mc_converter.b_length");
  EXPECT_EQ(inputPage().rowCount(), 20u);
  // One row fewer than the shipped 21 leaves room for a gap of 8 instead of 7.
  EXPECT_EQ(gap(), 8);
}

}  // namespace
}  // namespace qx::test
