// An element data file with faults, through the whole app: a 10 MB name, bytes that are no
// UTF-8, and an empty file. The periodic screen opens on each, shows what it can, and the
// log says what was read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "harness/strict_utf8.h"
#include "periodic/data/element_columns.h"
#include "periodic_fixture.h"

namespace qx::test {
namespace {

namespace column = periodic::column;

// The app started on an application folder with its own element data file, in the periodic
// table.
class DataFileFaults : public ::testing::Test {
 protected:
  void open(const std::string& elements) {
    folder = std::make_unique<AppFolder>(elements);
    HarnessOptions options;
    options.appDir = folder->path();
    h = std::make_unique<Harness>(options);
    h->start();
    h->tap("menu_periodic");
    ASSERT_EQ(h->frame(), 2);
  }
  bool logHas(const std::string& part) const {
    const auto& lines = h->log().lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  std::unique_ptr<AppFolder> folder;
  std::unique_ptr<Harness> h;
};

TEST_F(DataFileFaults, ATenMegabyteNameLeavesEveryTextOnScreenShort) {
  periodic::Table table = shippedTable();
  const std::string huge = "Ferrum" + std::string(10u << 20, 'm');
  table[26][column::kNameEnglish] = huge;  // iron
  open(joinTable(table));
  EXPECT_EQ(h->main().table[26][column::kNameEnglish].size(), huge.size()) << "the data stay whole";

  // The tile, the zoom box on iron, and iron's card: each gets a short text to lay out.
  constexpr std::size_t kShort = 1024;
  const std::string tileName = h->text(tilePart("Fe", "nom"));
  EXPECT_LE(tileName.size(), kShort);
  EXPECT_EQ(tileName.rfind("Ferrum", 0), 0u);
  h->press("mc_periodic.Fe");
  h->release("mc_periodic.Fe");
  EXPECT_EQ(zoomText(*h, "numero"), "26");
  EXPECT_LE(zoomText(*h, "nom").size(), kShort);
  EXPECT_EQ(zoomText(*h, "nom").rfind("Ferrum", 0), 0u);
  EXPECT_TRUE(h->render(Harness::snapshotDir() / "periodic-huge-name-grid.png"));
  h->tap("mc_periodic.zoom");
  ASSERT_TRUE(h->visible("detail"));
  EXPECT_LE(h->text("detail.Tname").size(), kShort);
  EXPECT_EQ(h->text("detail.Tname").rfind("Ferrum", 0), 0u);
  // The neighbours are as shipped, and the screen draws.
  EXPECT_EQ(h->text(tilePart("Co", "nom")), "Cobalt");
  EXPECT_TRUE(h->render(Harness::snapshotDir() / "periodic-huge-name-card.png"));
}

TEST_F(DataFileFaults, BytesThatAreNoUtf8ReadAsReplacementCharacters) {
  periodic::Table table = shippedTable();
  table[26][column::kNameEnglish] = "Ir\xFFon\xC3";
  table[26][column::kCrystalStructure] = "cubic \xED\xA0\x80 body centered";
  open(joinTable(table));
  for (const auto& row : h->main().table) {
    for (const auto& field : row) EXPECT_TRUE(validUtf8(field)) << field;
  }
  EXPECT_EQ(h->text(tilePart("Fe", "nom")), "Ir\uFFFDon\uFFFD");
  EXPECT_TRUE(logHas("UTF-8"));
}

TEST_F(DataFileFaults, AnEmptyFileIsReportedAsWhatWasRead) {
  open("");
  EXPECT_FALSE(logHas("118 elements"));
  EXPECT_TRUE(logHas("0 elements read"));
  EXPECT_TRUE(logHas("118 lines added"));
  EXPECT_EQ(h->main().nbElements, 118);
}

TEST_F(DataFileFaults, TheShippedFileIsReportedWhole) {
  open(shippedElementFile());
  EXPECT_TRUE(logHas("118 elements read"));
  EXPECT_FALSE(logHas("incomplete"));
  EXPECT_FALSE(logHas("UTF-8"));
}

}  // namespace
}  // namespace qx::test
