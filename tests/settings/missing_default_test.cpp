// The shipped default document missing or broken: the user's own document is merged alone, and
// no write drops what it holds, in either save mode.
#include <gtest/gtest.h>

#include "settings/document_writer.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

struct NoDefaultCase {
  const char* name;
  SaveMode mode;
  bool broken;  // else missing
};

void PrintTo(const NoDefaultCase& c, std::ostream* os) { *os << c.name; }

class NoDefault : public SettingsRig, public ::testing::WithParamInterface<NoDefaultCase> {
 protected:
  // What a user had saved: a language, a category, saved rows and units of both kinds.
  static SettingsState saved() {
    SettingsState s;
    s.language = "FR";
    s.current_tool = Tool::Menu;
    s.converter.current_unit = *engine::categoryIndex("mass");
    s.converter.index_input = 2;
    s.converter.index_output = 1;
    s.converter.index_key_input[11] = 2;
    s.converter.index_key_output[11] = 1;
    s.converter.list_key_user[0] = {{"league", "4828"}};
    // The shipped marathon, removed under the shipped document's version.
    s.converter.removed_shipped = {{"length", {"marathon", "42195", "", ""}, "7"}};
    s.converter.list_key_user[11] = {{"pood", "16.38"}};
    s.converter.list_user_user = {{"pace", "0.762", "step", "multiply"}, {"step", "1", "step", "multiply"}};
    return s;
  }
  void putUserDocument(const std::string& text) {
    if (GetParam().mode == SaveMode::File) {
      installUser(text);
    } else {
      store()->set("Config", text);
    }
  }
  std::string userDocument() {
    if (GetParam().mode == SaveMode::File) return readText(userFile());
    return store()->get("Config").value_or("");
  }
  void run() {
    start(GetParam().mode).read_config();
    loop.drain();
  }
};

TEST_P(NoDefault, TheUsersDocumentIsMergedAloneAndAWriteKeepsAllItHeld) {
  if (GetParam().broken) installDefault("<root><prefs>");
  putUserDocument(write_document(saved()));
  run();
  EXPECT_EQ(state, saved());
  EXPECT_EQ(menuOpened, 1);

  // A unit added, then the quit: the document holds everything it held, and the new unit.
  state.converter.list_key_user[11].push_back({"berkovets", "163.8"});
  controller->write_config();
  controller->app_close_up();
  loop.drain();
  SettingsState expected = saved();
  expected.converter.list_key_user[11].push_back({"berkovets", "163.8"});
  EXPECT_EQ(userDocument(), write_document(expected));

  // With the default document back, the next start finds all of it.
  installDefault();
  state = SettingsState{};
  run();
  EXPECT_EQ(state.language, "FR");
  EXPECT_EQ(state.converter.current_unit.documentText(), "mass");
  EXPECT_EQ(state.converter.index_key_input[11], 2);
  EXPECT_EQ(state.converter.list_key_user[11], expected.converter.list_key_user[11]);
  EXPECT_EQ(state.converter.list_key_user[0], saved().converter.list_key_user[0]);  // no marathon
  EXPECT_EQ(state.converter.removed_shipped, saved().converter.removed_shipped);
  for (const auto& u : saved().converter.list_user_user) {
    EXPECT_NE(std::find(state.converter.list_user_user.begin(), state.converter.list_user_user.end(), u),
              state.converter.list_user_user.end())
        << u.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NoDefault,
                         ::testing::Values(NoDefaultCase{"FileMissing", SaveMode::File, false},
                                           NoDefaultCase{"FileBroken", SaveMode::File, true},
                                           NoDefaultCase{"KeyValueMissing", SaveMode::KeyValue, false},
                                           NoDefaultCase{"KeyValueBroken", SaveMode::KeyValue, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx::settings::test
