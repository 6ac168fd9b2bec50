// Restarts after changes to the user's own units, in both save modes: each run is a new start
// of the app on the settings the run before left (the same documents folder, or the same
// key-value entry). Saved pairs must name the units they named at quit, a shipped unit whose
// removal was confirmed must stay removed, and a document of the earlier version with the old
// denier record must give way to the mended one.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "converter/engine/categories.h"
#include "platform/display/stage.h"
#include "userunits_fixture.h"

namespace qx::test {
namespace {

namespace fs = std::filesystem;
namespace keys = platform::keys;

constexpr const char* kTex = "Tex [tex](weight of yarn in g per kilometer)";

std::string shippedText() {
  std::ifstream in(fs::path(QX_SOURCE_DIR) / "config" / "Quantorix.xml", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void replaceOnce(std::string& text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// A folder standing for the application's directory with a settings document of its own
// and the shipped element data file.
class AppFolder {
 public:
  explicit AppFolder(const std::string& settings) {
    static int serial = 0;
    root_ = fs::temp_directory_path() /
            ("qx_restart_units_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::create_directories(root_ / "config");
    fs::create_directories(root_ / "data");
    std::ofstream(root_ / "config" / "Quantorix.xml", std::ios::binary) << settings;
    fs::copy_file(fs::path(QX_SOURCE_DIR) / "data" / "elements.csv", root_ / "data" / "elements.csv");
  }
  ~AppFolder() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  AppFolder(const AppFolder&) = delete;
  AppFolder& operator=(const AppFolder&) = delete;
  const fs::path& path() const { return root_; }

 private:
  fs::path root_;
};

enum class Mode { File, KeyValue };

struct ModeCase {
  const char* name;
  Mode mode;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class Restart : public ::testing::TestWithParam<ModeCase> {
 protected:
  bool keyValue() const { return GetParam().mode == Mode::KeyValue; }

  // A new start of the app on what the previous run stored, entered into the converter.
  // `settingsBefore` stands in for a document an earlier version of the app stored.
  void startAgain(const std::optional<fs::path>& appDir = {},
                  const std::optional<std::string>& settingsBefore = {}) {
    HarnessOptions o;
    if (keyValue()) o.playerType = "PlugIn";
    if (!keyValue() && !runs_.empty()) o.documentsDir = runs_.front()->documentsDir();
    o.appDir = appDir;
    runs_.push_back(std::make_unique<Harness>(o));
    Harness& h = *runs_.back();
    if (keyValue() && runs_.size() > 1) {
      const auto& stored = runs_[runs_.size() - 2]->stores().store("Quantorix")->flushed;
      for (const auto& [key, value] : stored) h.stores().store("Quantorix")->set(key, value);
    }
    if (settingsBefore) {
      if (keyValue()) {
        h.stores().store("Quantorix")->set("Config", *settingsBefore);
      } else {
        fs::create_directories(h.documentsDir() / "config");
        std::ofstream(h.documentsDir() / "config" / "Quantorix.xml", std::ios::binary)
            << *settingsBefore;
      }
    }
    drivers_.push_back(std::make_unique<DialogDriver>(h));
    d().startInConverter();
  }

  Harness& h() { return *runs_.back(); }
  DialogDriver& d() { return *drivers_.back(); }
  shell::Quantorix& q() { return h().main(); }

  // Back to the menu, then Back again: the settings are stored (with files the app quits
  // once they are written).
  void quit() {
    h().key(keys::Back);
    ASSERT_EQ(q().config.current_tool, settings::Tool::Menu);
    h().key(keys::Back);
    h().drain();
    if (keyValue()) {
      ASSERT_EQ(h().stores().store("Quantorix")->flushed.count("Config"), 1u);
    } else {
      ASSERT_EQ(h().device().exitCount, 1);
    }
  }

  // The stored document as the last run left it.
  std::string stored() {
    if (keyValue()) return h().stores().store("Quantorix")->flushed.at("Config");
    std::ifstream in(h().documentsDir() / "config" / "Quantorix.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  void addUnit(const std::string& category, const std::string& reference,
               const std::string& name, const std::string& value) {
    d().openAddTab(category);
    d().fill(reference, name, value);
    ASSERT_EQ(d().add(), kCreatedText);
    d().closeDialog();
  }
  void removeUnit(const std::string& category, const std::string& removalText) {
    d().openAddTab(category);
    d().tapDialog("b_onglet_remove");
    d().tapDialog("b_remove_list");
    int row = -1;
    const auto& rows = d().removeList().data();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].label2 == removalText) row = static_cast<int>(i);
    }
    ASSERT_GE(row, 0) << removalText;
    d().tapRow(d().removeList(), row);
    d().tapDialog("b_remove_unit");
    ASSERT_EQ(d().takeMessage(), kDestroyedText);
    d().closeDialog();
  }
  // The result of typing `keys` into the entry field with the selector closed.
  std::string converted(const std::string& keys) {
    if (d().selectorShown()) d().tapClose();
    h().tap("mc_converter.numpad.clear");
    h().focus("mc_converter.input_number");
    d().pressAll(keys);
    return d().output();
  }
  std::string button(const std::string& side) {
    return h().text("mc_converter.b_" + side + ".texte");
  }
  bool listed(const std::string& category, const std::string& name) {
    const auto i = engine::categoryIndex(category);
    const auto& rows = *q().conv.lists[*i];
    return std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.label2 == name; });
  }

  // The pairs chosen in the first run of the round-trip tests: in "user" kilometer into
  // meter; in "length" (marathon removed, pace added) meter into pace; in "mass" (stone
  // added twice) kilogram into the second stone; "length" current at quit.
  void chooseThePairs() {
    addUnit("user", "meter", "kilometer", "1000");
    d().choose("user", "kilometer", "meter");
    ASSERT_EQ(converted("2"), "2000");

    addUnit("mass", "", "block", "12.5");
    addUnit("mass", "", "block", "12.5");
    h().tap("mc_converter.b_mass");
    d().tapRow(d().inputPage(), "kilogram [kg]");
    const int secondBlock = static_cast<int>(d().outputPage().rowCount()) - 2;
    ASSERT_EQ(d().outputPage().data()[static_cast<std::size_t>(secondBlock)].label2, "block");
    d().tapRow(d().outputPage(), secondBlock);

    addUnit("length", "", "pace", "0.75");
    removeUnit("length", "1 marathon = 42195 meter [m]");
    d().choose("length", "meter [m]", "pace");
    ASSERT_EQ(converted("3"), "4");
  }

  void expectThePairs() {
    EXPECT_EQ(q().config.converter.current_unit.documentText(), "length");
    EXPECT_EQ(button("input"), "meter [m]");
    EXPECT_EQ(button("output"), "pace");
    EXPECT_EQ(converted("3"), "4");

    h().tap("mc_converter.b_user");
    EXPECT_EQ(button("input"), "kilometer");
    EXPECT_EQ(button("output"), "meter");
    EXPECT_EQ(converted("2"), "2000");

    h().tap("mc_converter.b_mass");
    EXPECT_EQ(button("input"), "kilogram [kg]");
    EXPECT_EQ(button("output"), "block");  // the two equal blocks became one
    EXPECT_EQ(converted("25"), "2");
  }

  std::vector<std::unique_ptr<Harness>> runs_;
  std::vector<std::unique_ptr<DialogDriver>> drivers_;
};

TEST_P(Restart, SavedPairsNameTheSameUnitsAgain) {
  startAgain();
  chooseThePairs();
  quit();
  startAgain();
  EXPECT_FALSE(listed("length", "marathon"));
  expectThePairs();
}

TEST_P(Restart, ARemovedShippedUnitStaysRemovedOverStarts) {
  startAgain();
  removeUnit("length", "1 marathon = 42195 meter [m]");
  removeUnit("user", std::string("1 English Cotton Count [NeB] = 591 \u00F7 ") + kTex);
  quit();
  for (int run = 2; run <= 3; ++run) {
    startAgain();
    EXPECT_FALSE(listed("length", "marathon")) << "run " << run;
    EXPECT_FALSE(listed("user", "English Cotton Count [NeB]")) << "run " << run;
    EXPECT_TRUE(listed("user", "decitex [dtex]")) << "run " << run;
    EXPECT_EQ(q().config.converter.list_user_user.size(), 5u) << "run " << run;
    quit();
  }
  // An added unit equal to the removed one is the user's own again, and stays.
  startAgain();
  addUnit("length", "", "marathon", "42195");
  quit();
  startAgain();
  EXPECT_TRUE(listed("length", "marathon"));
}

TEST_P(Restart, ARemovalOutlastsAStartWithoutTheShippedDocument) {
  startAgain();
  removeUnit("length", "1 marathon = 42195 meter [m]");
  quit();
  AppFolder broken("<root><prefs>");  // the shipped document unreadable for one start
  startAgain(broken.path());
  EXPECT_FALSE(listed("length", "marathon"));
  quit();
  EXPECT_NE(stored().find("<removed_units>"), std::string::npos);
  startAgain();
  EXPECT_FALSE(listed("length", "marathon"));
}

TEST_P(Restart, ANewShippedVersionBringsRemovedUnitsBackAndKeepsThePairs) {
  startAgain();
  chooseThePairs();
  quit();

  std::string newer = shippedText();
  replaceOnce(newer, "<version>7</version>", "<version>8</version>");
  replaceOnce(newer, "<versionT>1.0.7</versionT>", "<versionT>1.0.8</versionT>");
  // The new version ships one more unit in each list, ahead of the others.
  replaceOnce(newer, R"(<unit UnitName="marathon")",
              R"(<unit UnitName="furlong" UnitValue="201.168"/><unit UnitName="marathon")");
  replaceOnce(newer, R"(<unit UnitName="kilotex [ktex]")",
              std::string(R"(<unit UnitName="millitex [mtex]" UnitValue="0.001" UnitReference=")") +
                  kTex + R"(" UnitOperator="multiply"/><unit UnitName="kilotex [ktex]")");
  AppFolder app(newer);
  startAgain(app.path());
  EXPECT_EQ(q().config.versionT, "1.0.8");
  // The removal was made under the earlier version: the shipped marathon is back.
  EXPECT_TRUE(listed("length", "marathon"));
  EXPECT_TRUE(listed("length", "furlong"));
  EXPECT_TRUE(listed("user", "millitex [mtex]"));
  expectThePairs();
}

TEST_P(Restart, TheOldDenierOfAnEarlierDocumentGivesWayToTheMendedOne) {
  // What the earlier version stored: the shipped units with the old denier, and the user
  // category current with decitex into the denier (records 2 and 3 of the Tex units).
  std::string earlier = shippedText();
  const std::string denier = R"(UnitName="Count Denier [den]" UnitValue=")";
  const auto value = earlier.find(denier) + denier.size();
  earlier.replace(value, earlier.find('"', value) - value, "9");
  replaceOnce(earlier, "<current_unit/>", "<current_unit>user</current_unit>");
  replaceOnce(earlier, R"(<Unit Nom="user" InputIndex="0" OutputIndex="0"/>)",
              R"(<Unit Nom="user" InputIndex="2" OutputIndex="3"/>)");
  startAgain({}, earlier);
  const auto& records = q().config.converter.list_user_user;
  EXPECT_EQ(std::count_if(records.begin(), records.end(),
                          [](const auto& r) { return r.name == "Count Denier [den]"; }),
            1);
  EXPECT_EQ(records[3].value, "0.1111111111111111");
  EXPECT_EQ(button("input"), "decitex [dtex]");
  EXPECT_EQ(button("output"), "Count Denier [den]");
  EXPECT_EQ(converted("10"), "9");  // 10 dtex = 1 tex = 9 den
  quit();
  EXPECT_EQ(stored().find(R"(UnitValue="9")"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Modes, Restart,
                         ::testing::Values(ModeCase{"Files", Mode::File},
                                           ModeCase{"KeyValueStore", Mode::KeyValue}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx::test
