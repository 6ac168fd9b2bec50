// Whatever the app stores, its next start reads: no document is stored that is larger than a
// start accepts. The one stored before stays, so a user's file that would grow past the limit
// when written back (indentation, escaped quotes) is still there, whole, at the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "settings/document_writer.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

constexpr std::size_t kMass = 11;

class DocumentLimit : public SettingsRig {
 protected:
  // One run of the app on the files (or the store) the run before left, up to its menu.
  SettingsController& run(SaveMode mode) {
    state = SettingsState{};
    start(mode).read_config();
    loop.drain();
    return *controller;
  }
  // The document as stored: the user's file, or Config of the store.
  std::string stored(SaveMode mode) {
    if (mode == SaveMode::File) return readText(userFile());
    return store()->get(std::string(kConfigEntry)).value_or("");
  }
  bool logged(const std::string& part) const {
    return std::any_of(log.lines().begin(), log.lines().end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
};

// The largest document the app stores, and one byte more.
struct LimitCase {
  const char* name;
  SaveMode mode;
  std::size_t overLimit;  // bytes beyond kMaxDocumentBytes
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class LargestDocument : public DocumentLimit, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LargestDocument, IsStoredAndReadWholeAndOneByteMoreIsHeldBack) {
  const SaveMode mode = GetParam().mode;
  installDefault();
  run(mode);  // a first start: the shipped state is stored
  const std::string firstStart = stored(mode);
  ASSERT_FALSE(firstStart.empty());

  // A unit whose name brings the document to the size under test.
  auto& mass = state.converter.list_key_user[kMass];
  mass.push_back({"", "1"});
  const std::size_t nameSize = kMaxDocumentBytes + GetParam().overLimit -
                               write_document(state).size();
  mass.back().name.assign(nameSize, 'x');
  const std::string document = write_document(state);
  ASSERT_EQ(document.size(), kMaxDocumentBytes + GetParam().overLimit);

  log.clear();
  controller->app_close_up();
  loop.drain();
  const bool fits = GetParam().overLimit == 0;
  if (mode == SaveMode::File) {
    EXPECT_EQ(fixedDevice.exitCount, 1);  // the quit went ahead
  }
  // Texts of 16 MiB: compared whole, shown by their sizes.
  EXPECT_TRUE(stored(mode) == (fits ? document : firstStart)) << stored(mode).size();
  EXPECT_EQ(logged("not written"), !fits);

  // The next start reads what was stored: the unit when it fitted, the first start's state
  // (and no unit) when it did not.
  run(mode);
  EXPECT_FALSE(logged("refused"));
  const auto& massUnits = state.converter.list_key_user[kMass];
  EXPECT_EQ(massUnits.size() == 1 && massUnits[0].name.size() == nameSize, fits);
  EXPECT_EQ(state.converter.list_key_user[0], (std::vector<engine::UserUnit>{{"marathon", "42195"}}));
  EXPECT_TRUE(write_document(state) == (fits ? document : firstStart));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargestDocument,
                         ::testing::Values(LimitCase{"FileAtTheLimit", SaveMode::File, 0},
                                           LimitCase{"FileOneByteOver", SaveMode::File, 1},
                                           LimitCase{"StoreAtTheLimit", SaveMode::KeyValue, 0},
                                           LimitCase{"StoreOneByteOver", SaveMode::KeyValue, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// A user's file that reads, but that the writer's form makes larger than a start reads.
struct GrowingCase {
  const char* name;
  std::string (*document)();
  std::size_t units;  // the units of length it holds
};

// Units of length, written without white space, just under the limit: indentation adds
// five bytes a unit.
std::string compactUnits() {
  constexpr std::size_t kUnits = 16384;
  const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?><root><UserUnit_length>";
  const std::string tail = "</UserUnit_length></root>";
  const std::size_t target = kMaxDocumentBytes - kUnits;  // five bytes a unit would not fit
  std::string text = head;
  const std::size_t each = (target - head.size() - tail.size()) / kUnits;
  for (std::size_t i = 0; i < kUnits; ++i) {
    std::string unit = "<unit UnitName=\"u" + std::to_string(i) + " \" UnitValue=\"1\"/>";
    const std::size_t pad = i + 1 < kUnits ? each - unit.size()
                                           : target - text.size() - tail.size() - unit.size();
    unit.insert(unit.find(" \""), pad, 'n');
    text += unit;
  }
  return text + tail;
}

// One unit named with three million double quotes inside single quotes: each is written back
// as &quot;, six times as long.
std::string quotedName() {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><root><UserUnit_length><unit UnitName='" +
         std::string(3'100'000, '"') + "' UnitValue=\"1\"/></UserUnit_length></root>";
}

void PrintTo(const GrowingCase& c, std::ostream* os) { *os << c.name; }

class GrowingDocument : public DocumentLimit, public ::testing::WithParamInterface<GrowingCase> {};

TEST_P(GrowingDocument, StaysForTheNextStartWithEveryUnit) {
  installDefault();
  installUser(GetParam().document());
  const std::string before = readText(userFile());
  ASSERT_LE(before.size(), kMaxDocumentBytes);
  run(SaveMode::File);
  // The shipped marathon first, then the user's own.
  ASSERT_EQ(state.converter.list_key_user[0].size(), GetParam().units + 1);
  const auto firstUnits = state.converter.list_key_user[0];
  ASSERT_GT(write_document(state).size(), kMaxDocumentBytes);

  controller->app_close_up();
  loop.drain();
  EXPECT_EQ(fixedDevice.exitCount, 1);
  EXPECT_TRUE(logged("not written"));
  EXPECT_TRUE(readText(userFile()) == before) << readText(userFile()).size();

  run(SaveMode::File);
  EXPECT_FALSE(logged("refused"));
  EXPECT_TRUE(state.converter.list_key_user[0] == firstUnits);
}

INSTANTIATE_TEST_SUITE_P(Documents, GrowingDocument,
                         ::testing::Values(GrowingCase{"Indentation", compactUnits, 16384},
                                           GrowingCase{"EscapedQuotes", quotedName, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx::settings::test
