// Settings in the entry Config of the key-value store, the default loaded by relative name.
#include <gtest/gtest.h>

#include "settings/document_writer.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

// Runs the controller in SaveMode::KeyValue, where the entry Config takes the place of the user's
// file. Here read_config() returns before the default document has arrived, so the merge, the
// first write and the menu come only as loop is drained. A write sets the entry and then flushes
// the store, and flushCount tells whether one took place. SetUp installs the shipped default,
// which the load-failure cases then remove or replace.
class KeyValueMode : public SettingsRig {
 protected:
  void SetUp() override { installDefault(); }
  std::optional<std::string> config() { return store()->get("Config"); }
};

TEST_F(KeyValueMode, EmptyStoreMergesTheDefaultAndWritesConfigAfterTheLoad) {
  start(SaveMode::KeyValue).read_config();
  EXPECT_EQ(menuOpened, 0);  // the menu waits for the default document
  EXPECT_EQ(state, SettingsState{});
  loop.drain();
  EXPECT_EQ(menuOpened, 1);
  EXPECT_EQ(state.converter.list_user_user.size(), 6u);
  EXPECT_EQ(state.current_tool.documentText(), "Converter");
  ASSERT_TRUE(config());
  EXPECT_EQ(*config(), write_document(state));
  EXPECT_EQ(store()->flushCount, 1);
  // flushed holds what the flush saw, so equality with the entry shows that the text was set
  // before the flush.
  EXPECT_EQ(store()->flushed.at("Config"), *config());
  EXPECT_FALSE(fs::exists(userFile()));
}

TEST_F(KeyValueMode, StoredConfigIsMergedWithoutWriting) {
  store()->set("Config", rootWith("<prefs><language>SP</language></prefs>"
                                  "<UserUnit_mass><unit UnitName=\"pood\" UnitValue=\"16.38\"/>"
                                  "</UserUnit_mass>"));
  start(SaveMode::KeyValue).read_config();
  loop.drain();
  EXPECT_EQ(state.language, "SP");
  // The user's document adds to the shipped lists and does not replace them: pood lands in mass,
  // and length keeps its marathon.
  EXPECT_EQ(state.converter.list_key_user[11], (std::vector<engine::UserUnit>{{"pood", "16.38"}}));
  EXPECT_EQ(state.converter.list_key_user[0].size(), 1u);  // the shipped marathon
  EXPECT_EQ(store()->flushCount, 0);
  EXPECT_EQ(menuOpened, 1);
}

TEST_F(KeyValueMode, StoredConfigNotWellFormedGivesTheDefaultsWithoutWriting) {
  store()->set("Config", "<root><prefs><language>SP</lang");
  start(SaveMode::KeyValue).read_config();
  loop.drain();
  // "SP" can be read in the broken text, but a document that is not well-formed is dropped whole,
  // so the shipped "UK" stands.
  EXPECT_EQ(state.language, "UK");
  EXPECT_EQ(state.converter.list_user_user.size(), 6u);
  // The entry exists, so this is no first start and the text stays as it was, broken or not.
  EXPECT_EQ(*config(), "<root><prefs><language>SP</lang");
  EXPECT_EQ(store()->flushCount, 0);
  EXPECT_EQ(menuOpened, 1);
}

// Two independent switches, which give the four cases listed below.
struct LoadFailure {
  const char* name;
  bool removeDefault;  // else the default is not well-formed
  bool storeHoldsConfig;
};

void PrintTo(const LoadFailure& c, std::ostream* os) { *os << c.name; }

class KeyValueLoadFailure : public KeyValueMode,
                            public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(KeyValueLoadFailure, OnlyTheStoredConfigIsMergedAndWrittenOnlyWhenTheStoreIsEmpty) {
  if (GetParam().removeDefault) {
    fs::remove(defaultFile());
  } else {
    // Replaces the well-formed default that SetUp installed.
    installDefault("<root><prefs>");
  }
  const std::string stored = rootWith("<prefs><language>FR</language></prefs>");
  if (GetParam().storeHoldsConfig) store()->set("Config", stored);
  start(SaveMode::KeyValue).read_config();
  loop.drain();
  // Begins with the initial values, not the shipped ones: without a default the language is not
  // "UK" unless a document says so.
  SettingsState expected;
  if (GetParam().storeHoldsConfig) expected.language = "FR";  // the user's, merged alone
  EXPECT_EQ(state, expected);
  EXPECT_EQ(menuOpened, 1);
  // Whether the store held an entry decides the write, not whether the default could be loaded.
  if (GetParam().storeHoldsConfig) {
    EXPECT_EQ(store()->flushCount, 0);
    EXPECT_EQ(*config(), stored);
  } else {
    EXPECT_EQ(store()->flushCount, 1);
    EXPECT_EQ(config(), write_document(SettingsState{}));
  }
}

// The name field becomes part of the test's name, so it may hold only letters, digits and
// underscores and must differ between cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueLoadFailure,
    ::testing::Values(LoadFailure{"MissingDefaultEmptyStore", true, false},
                      LoadFailure{"MissingDefaultStoredConfig", true, true},
                      LoadFailure{"BrokenDefaultEmptyStore", false, false},
                      LoadFailure{"BrokenDefaultStoredConfig", false, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(KeyValueMode, BackOnTheMenuOnlySaves) {
  start(SaveMode::KeyValue).read_config();
  loop.drain();
  state.current_tool = Tool::Menu;
  controller->app_close_up();
  loop.drain();
  // The request to quit is recorded, but in this mode no exit() follows, even after the drain.
  EXPECT_TRUE(controller->quit());
  EXPECT_EQ(fixedDevice.exitCount, 0);
  EXPECT_EQ(store()->flushed.at("Config"), write_document(state));
  EXPECT_FALSE(fs::exists(userFile()));
}

TEST_F(KeyValueMode, FailedFlushIsLoggedAndTheEntryHoldsTheText) {
  start(SaveMode::KeyValue).read_config();
  loop.drain();
  // Set after the drain, so the first start's own flush has already succeeded.
  store()->failFlush = true;
  state.language = "IT";
  log.clear();
  controller->app_close_up();
  // No drain is needed: in this mode the write and its failure happen inside app_close_up().
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(*config(), write_document(state));
  EXPECT_EQ(fixedDevice.exitCount, 0);
}

TEST_F(KeyValueMode, NextStartReadsConfigAsTheUsersDocument) {
  start(SaveMode::KeyValue).read_config();
  loop.drain();
  state.converter.list_key_user[0].clear();  // the user removed the marathon
  state.converter.current_unit = *engine::categoryIndex("angle");
  controller->write_config();
  const int flushes = store()->flushCount;

  state = SettingsState{};
  start(SaveMode::KeyValue).read_config();
  loop.drain();
  EXPECT_EQ(state.converter.current_unit.documentText(), "angle");
  EXPECT_EQ(state.converter.list_key_user[0], (std::vector<engine::UserUnit>{{"marathon", "42195"}}));
  EXPECT_EQ(store()->flushCount, flushes);  // not a first start
}

TEST(SaveModeForPlayer, OnlyTheThreePlayersUseTheStore) {
  EXPECT_EQ(save_mode_for_player("PlugIn"), SaveMode::KeyValue);
  EXPECT_EQ(save_mode_for_player("StandAlone"), SaveMode::KeyValue);
  EXPECT_EQ(save_mode_for_player("ActiveX"), SaveMode::KeyValue);
  EXPECT_EQ(save_mode_for_player("Desktop"), SaveMode::File);
  // The player's name is compared with its case, so "plugin" falls to File like an unknown or
  // empty name.
  EXPECT_EQ(save_mode_for_player("plugin"), SaveMode::File);
  EXPECT_EQ(save_mode_for_player(""), SaveMode::File);
}

}  // namespace
}  // namespace qx::settings::test
