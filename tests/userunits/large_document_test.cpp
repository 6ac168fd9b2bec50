// A change of the user's own units that would make the settings document larger than a start
// reads is not made: the dialog says it failed, the units stay as they were, and the next start
// finds them so.
#include <algorithm>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "converter/engine/categories.h"
#include "settings/document_reader.h"
#include "settings/document_writer.h"
#include "userunits_fixture.h"

namespace qx::test {
namespace {

constexpr const char* kCreateFailedText = "Failed to create the new unit. Check and retry.";
constexpr const char* kDestroyFailedText = "Failed to destroy the unit.";
constexpr std::size_t kMass = 11;

enum class Change { Add, Remove };

struct ChangeCase {
  const char* name;
  Change change;
  const char* category;
  const char* reference;  // add: the reference unit (user category), remove: the row's text
  const char* unit;
  const char* value;
  const char* message;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ChangePastTheLimit : public ::testing::TestWithParam<ChangeCase> {
 protected:
  ChangePastTheLimit() : d_(first_) {}

  // A unit of mass with a name long enough that the document is one byte under the limit.
  void fillToTheLimit() {
    auto& c = first_.main().config;
    c.converter.list_key_user[kMass].push_back({"", "1"});
    const std::size_t size = settings::write_document(c).size();
    ASSERT_LT(size, settings::kMaxDocumentBytes);
    c.converter.list_key_user[kMass].back().name.assign(settings::kMaxDocumentBytes - 1 - size,
                                                        'x');
    ASSERT_EQ(settings::write_document(c).size(), settings::kMaxDocumentBytes - 1);
  }

  // The dialog opened and the change prepared up to its last tap.
  void prepare(const ChangeCase& c) {
    d_.openAddTab(c.category);
    if (c.change == Change::Add) {
      d_.fill(c.reference, c.unit, c.value);
      return;
    }
    d_.tapDialog("b_onglet_remove");
    d_.tapDialog("b_remove_list");
    const auto& rows = d_.removeList().data();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].label2 == c.reference) d_.tapRow(d_.removeList(), static_cast<int>(i));
    }
  }
  // The last tap, and the message it gives.
  std::string make(const ChangeCase& c) {
    if (c.change == Change::Add) return d_.add();
    d_.tapDialog("b_remove_unit");
    return d_.takeMessage();
  }

  Harness first_;
  DialogDriver d_;
};

TEST_P(ChangePastTheLimit, IsNotMadeAndTheNextStartFindsTheUnitsAsTheyWere) {
  const ChangeCase& c = GetParam();
  d_.startInConverter();
  prepare(c);
  fillToTheLimit();
  const std::string stored = d_.document();
  const settings::ConverterState before = first_.main().config.converter;

  EXPECT_EQ(make(c), c.message);
  EXPECT_TRUE(first_.main().config.converter == before);
  EXPECT_TRUE(d_.document() == stored);
  d_.closeDialog();
  const auto category = engine::categoryIndex(c.category);
  const auto& rows = *first_.main().conv.lists[*category];
  const bool listed = std::any_of(rows.begin(), rows.end(),
                                  [&](const auto& r) { return r.label2 == c.unit; });
  EXPECT_EQ(listed, c.change == Change::Remove);

  // Quit from the menu: the document as it was before the change, now "menu" where it said
  // "converter", is stored whole.
  first_.key(platform::keys::Back);
  first_.key(platform::keys::Back);
  first_.drain();
  ASSERT_EQ(first_.device().exitCount, 1);

  HarnessOptions again;
  again.documentsDir = first_.documentsDir();
  Harness second(again);
  second.start();
  const settings::ConverterState& after = second.main().config.converter;
  EXPECT_TRUE(after.list_key_user == before.list_key_user);
  EXPECT_TRUE(after.list_user_user == before.list_user_user);
  EXPECT_TRUE(after.removed_shipped.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangePastTheLimit,
    ::testing::Values(
        ChangeCase{"AddInLength", Change::Add, "length", "", "league", "4828", kCreateFailedText},
        ChangeCase{"AddWithANewReference", Change::Add, "user", "meter", "kilometer", "1000",
                   kCreateFailedText},
        ChangeCase{"RemoveAShippedUnit", Change::Remove, "length", "1 marathon = 42195 meter [m]",
                   "marathon", "", kDestroyFailedText}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx::test
