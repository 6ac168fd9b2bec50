// What the converter finds again after a restart: the category and the rows chosen before a
// quit, and what it does with saved choices that a hand-edited settings file spoils.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "converter/engine/categories.h"
#include "converter_fixture.h"
#include "platform/display/stage.h"

namespace qx::test {
namespace {

namespace fs = std::filesystem;
namespace keys = platform::keys;
using platform::EventType;

HarnessOptions onDocumentsOf(const Harness& earlier) {
  HarnessOptions o;
  o.documentsDir = earlier.documentsDir();
  return o;
}

// Back to the menu, then Back again: the settings are written and the app quits.
void quitFromTheConverter(Harness& h) {
  h.key(keys::Back);
  ASSERT_EQ(h.main().config.current_tool, settings::Tool::Menu);
  h.key(keys::Back);
  ASSERT_TRUE(h.main().quit());
  ASSERT_EQ(h.device().exitCount, 1);
}

TEST(Restart, TheCategoryAndUnitsChosenBeforeAQuitComeBack) {
  Harness firstRun;
  ConverterDriver first(firstRun);
  first.startInConverter();
  first.choose("capacity", "[kJ/(kg.K)]", "[J/(kg.K)]");
  first.choose("length", "meter [m]", "foot [ft]");
  first.pressAll("12");
  quitFromTheConverter(firstRun);

  Harness secondRun(onDocumentsOf(firstRun));
  ConverterDriver second(secondRun);
  second.startInConverter();
  shell::Quantorix& q = second.q();
  EXPECT_EQ(q.config.converter.current_unit.documentText(), "length");
  EXPECT_EQ(secondRun.tint("mc_converter.b_length.fond"), 0xFFCC00u);
  EXPECT_FALSE(secondRun.tint("mc_converter.b_speed.fond"));  // only the chosen face
  // Built, hidden, with the saved rows named and marked; nothing converted.
  ASSERT_TRUE(q.inputList);
  EXPECT_FALSE(second.selectorShown());
  EXPECT_EQ(secondRun.text("mc_converter.b_input.texte"), "meter [m]");
  EXPECT_EQ(secondRun.text("mc_converter.b_output.texte"), "foot [ft]");
  EXPECT_EQ(second.inputPage().bandRow(), 0);
  EXPECT_EQ(second.outputPage().bandRow(), 7);
  EXPECT_EQ(second.output(), "");
  // The arrows and the category buttons work while the selector is hidden.
  EXPECT_EQ(secondRun.get("unitSup").listenerCount(EventType::MouseUp), 1u);
  EXPECT_TRUE(secondRun.main().arrowsLive());
  EXPECT_EQ(secondRun.get("mc_converter.b_mass").listenerCount(EventType::MouseUp), 1u);
  // The other category keeps its pair too.
  secondRun.tap("mc_converter.b_capacity");
  EXPECT_EQ(second.inputPage().bandRow(), 1);
  EXPECT_EQ(second.outputPage().bandRow(), 0);
  EXPECT_EQ(secondRun.text("mc_converter.b_input.texte"), "[kJ/(kg.K)]");
}

TEST(Restart, TheUserCategoryShowsItsFilteredOutputRowsAtOnce) {
  Harness firstRun;
  ConverterDriver first(firstRun);
  first.startInConverter();
  first.choose("user", "decitex [dtex]", "Count Denier [den]");
  quitFromTheConverter(firstRun);

  Harness secondRun(onDocumentsOf(firstRun));
  ConverterDriver second(secondRun);
  second.startInConverter();
  EXPECT_EQ(second.outputPage().rowCount(), 6u);
  EXPECT_EQ(secondRun.text("mc_converter.b_output.texte"), "Count Denier [den]");
  secondRun.focus("mc_converter.input_number");
  second.pressAll("10");
  EXPECT_EQ(second.output(), "9");  // 10 dtex = 1 tex = 9 den
}

// A user settings file with some of its text replaced, written before the app starts.
void writeEditedSettings(const Harness& h,
                         std::initializer_list<std::pair<std::string, std::string>> edits) {
  std::ifstream in(fs::path(QX_SOURCE_DIR) / "config" / "Quantorix.xml");
  std::stringstream text;
  text << in.rdbuf();
  std::string doc = text.str();
  for (const auto& [from, to] : edits) {
    const auto at = doc.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    doc.replace(at, from.size(), to);
  }
  fs::create_directories(h.documentsDir() / "config");
  std::ofstream(h.documentsDir() / "config" / "Quantorix.xml", std::ios::binary) << doc;
}

bool logged(Harness& h, const std::string& part) {
  for (const auto& line : h.log().lines()) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(HandEditedSettings, RowsThatNameNothingFallBackToTheFirstRow) {
  Harness h;
  writeEditedSettings(h, {{"<current_unit/>", "<current_unit>length</current_unit>"},
                          {R"(<Unit Nom="length" InputIndex="0" OutputIndex="0"/>)",
                           R"(<Unit Nom="length" InputIndex="99" OutputIndex="7"/>)"},
                          {R"(<Unit Nom="user" InputIndex="0" OutputIndex="0"/>)",
                           R"(<Unit Nom="user" InputIndex="2" OutputIndex="40"/>)"}});
  ConverterDriver d(h);
  d.startInConverter();
  EXPECT_EQ(h.text("mc_converter.b_input.texte"), "meter [m]");
  EXPECT_EQ(h.text("mc_converter.b_output.texte"), "foot [ft]");
  EXPECT_EQ(d.inputPage().bandRow(), 0);
  EXPECT_TRUE(logged(h, "99"));
  // The repaired row is what the next save writes.
  const std::size_t length = *engine::categoryIndex("length");
  EXPECT_EQ(d.q().config.converter.index_key_input[length], 0);
  d.choose("length", "meter [m]", "foot [ft]");
  d.pressAll("1");
  EXPECT_EQ(d.output(), "3.28083989501312");
  // In the user category the output row counts the filtered rows.
  h.tap("mc_converter.b_user");
  EXPECT_EQ(h.text("mc_converter.b_input.texte"), "decitex [dtex]");
  EXPECT_EQ(h.text("mc_converter.b_output.texte"), "kilotex [ktex]");
  EXPECT_EQ(d.outputPage().bandRow(), 0);
  EXPECT_TRUE(logged(h, "40"));
}

TEST(HandEditedSettings, ACategoryThatIsNoKeyMeansNoneChosen) {
  Harness h;
  writeEditedSettings(h, {{"<current_unit/>", "<current_unit>lenght</current_unit>"}});
  ConverterDriver d(h);
  d.startInConverter();
  EXPECT_EQ(d.q().config.converter.current_unit.category(), std::nullopt);
  EXPECT_EQ(d.q().inputList, nullptr);
  h.tap("mc_converter.b_input");
  EXPECT_EQ(d.q().inputList, nullptr);
  d.choose("speed", "meter per second [m/s]", "kilometer per hour [km/h]");
  d.pressAll("10");
  EXPECT_EQ(d.output(), "36");
}

std::string storedSettings(const Harness& h) {
  std::ifstream in(h.documentsDir() / "config" / "Quantorix.xml", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HandEditedSettings, ACategoryThatIsNoKeyIsWrittenBackAsReadUntilOneIsChosen) {
  constexpr const char* kKept = "<current_unit>lenght</current_unit>";
  Harness firstRun;
  writeEditedSettings(firstRun, {{"<current_unit/>", kKept}});
  ConverterDriver first(firstRun);
  first.startInConverter();
  quitFromTheConverter(firstRun);
  firstRun.drain();
  EXPECT_NE(storedSettings(firstRun).find(kKept), std::string::npos);

  // The second start reads what the first wrote: still no category, still the same text.
  Harness secondRun(onDocumentsOf(firstRun));
  ConverterDriver second(secondRun);
  second.startInConverter();
  EXPECT_EQ(second.q().config.converter.current_unit.category(), std::nullopt);
  EXPECT_EQ(second.q().inputList, nullptr);
  EXPECT_FALSE(secondRun.tint("mc_converter.b_length.fond"));
  second.choose("mass", "kilogram [kg]", "gram [g]");
  quitFromTheConverter(secondRun);
  secondRun.drain();
  const std::string stored = storedSettings(secondRun);
  EXPECT_EQ(stored.find(kKept), std::string::npos);
  EXPECT_NE(stored.find("<current_unit>mass</current_unit>"), std::string::npos);
}

}  // namespace
}  // namespace qx::test
