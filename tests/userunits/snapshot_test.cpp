// Snapshots of the user-unit dialog on both tabs, of its message box and of its two lists,
// written into the snapshot folder; each picture is checked for what it must show: its texts
// whole and readable, the chosen tab lit, read-only fields grey, the buttons in their colours.
#include "support/snapshot_checks.h"
#include "userunits_fixture.h"

namespace qx::test {
namespace {

using platform::Rect;
using platform::Rgb;

constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kAmber = 0xFFCC00;
// A field the user cannot type into, and the lists' margins.
constexpr Rgb kReadOnlyGrey = 0xCCCCCC;
constexpr Rgb kDialogPanel = 0x222C38;
constexpr Rgb kMessagePanel = 0x26313D;

constexpr const char* kDialogLayer = "mc_converter.UI_add_unit";
constexpr const char* kMessageLayer = "mc_converter.b_msgbox";

int red(Rgb c) { return static_cast<int>((c >> 16) & 0xFF); }
int green(Rgb c) { return static_cast<int>((c >> 8) & 0xFF); }
int blue(Rgb c) { return static_cast<int>(c & 0xFF); }

class DialogSnapshot : public DialogTest {
 protected:
  SnapshotPicture snap(const std::string& name) {
    return SnapshotPicture::take(h, "userunits_" + name + ".png");
  }
  // The reading check over one layer (the dialog, a list, the message box), which covers the
  // converter beneath it on purpose.
  std::vector<SeenText> read(const std::string& state, const std::string& layer) {
    audit.limitTo(&h.get(layer));
    return expectReadable(audit, state);
  }
  Rect bounds(const std::string& path) { return stageBounds(h.get(path)); }
  // A band inside a control, in from its left edge, clear of its caption.
  Rect leftOf(const std::string& path, double width) {
    const Rect b = bounds(path);
    return {b.x + 6, b.y + 6, width, b.h - 12};
  }
  // The colour of a tab's face, over its body away from the caption.
  Rgb tabFace(const SnapshotPicture& pic, const std::string& tab) {
    const Rect b = bounds(std::string(kDialog) + tab);
    return pic.at(b.x + 10, b.y + 10);
  }
  // The right end of a field, where no text reaches.
  Rect fieldEnd(const std::string& field) {
    const Rect b = bounds(std::string(kDialog) + field);
    return {b.right() - 40, b.y + 4, 30, b.h - 8};
  }

  TextAudit audit{h};
};

TEST_F(DialogSnapshot, AddTabOfABuiltInCategory) {
  openAddTab("magnetic_flux");
  const SnapshotPicture pic = snap("add_builtin");
  const auto seen = read("add tab of magnetic flux", kDialogLayer);
  expectShown(seen,
              {"Add a unit", "Remove a unit", "Category selected:", "magnetic_flux",
               "1 new unit of name:", "sample unit name: Maxwell [Mx]=[G.cm²]",
               "1 Weber [Wb]=[V.s]", "1e-8", "Add this unit"},
              "add tab of magnetic flux");
  // Only the add tab's controls: no reference unit to choose in a built-in category.
  expectNotShown(seen,
                 {"Choose the unit to remove, then confirm:", "Remove this unit",
                  "Select a unit to remove", "Select a reference unit already created", "×", "÷"},
                 "add tab of magnetic flux");
  // The panel covers the screen's middle; the add tab is the lit one.
  EXPECT_NE(pic.at(400, 300), kWhite);
  EXPECT_GT(pic.share(kDialogPanel, {110, 360, 300, 30}), 0.99);
  EXPECT_GT(luminance(tabFace(pic, "b_onglet_add")),
            2 * luminance(tabFace(pic, "b_onglet_remove")));
  // The category is shown, not typed: its field is grey; the unit's name and value are white.
  EXPECT_GT(pic.share(kReadOnlyGrey, fieldEnd("new_category_name_value")), 0.99);
  EXPECT_GT(pic.share(kWhite, fieldEnd("new_unit_name_value")), 0.99);
  EXPECT_GT(pic.share(kWhite, fieldEnd("new_unit_value_value")), 0.99);
  // The add button is green.
  EXPECT_GT(pic.share([](Rgb c) { return green(c) > red(c) + 40 && green(c) > blue(c) + 20; },
                      leftOf(std::string(kDialog) + "b_add_unit", 40)),
            0.95);
}

TEST_F(DialogSnapshot, AddTabOfTheUserCategoryWithItsMessage) {
  openAddTab("user");
  tapDialog("new_unit_operator");
  const SnapshotPicture pic = snap("add_user");
  const auto seen = read("add tab of the user category", kDialogLayer);
  expectShown(seen,
              {"Add a unit", "Remove a unit", "Select a reference unit or enter a new one:",
               "Select a reference unit already created", "sample reference unit name: meter [m]",
               "1 new unit of name:", "sample unit name: kilometer [km]", "1 reference unit", "÷",
               "sample factor value: 1000", "Add this unit"},
              "add tab of the user category");
  // The operator shows its new choice only.
  expectNotShown(seen, {"×"}, "add tab of the user category");
  // In the user category the reference is typed: its field is white.
  EXPECT_GT(pic.share(kWhite, fieldEnd("new_category_name_value")), 0.99);

  tapDialog("b_add_unit");
  ASSERT_TRUE(h.visible(kMessageLayer));
  const SnapshotPicture message = snap("add_user_message");
  const auto said = read("add tab of the user category with its message", kMessageLayer);
  expectShown(said, {kInvalidText, "OK"}, "the message box");
  // The box stands over the dialog, which its veil dims; its OK key is amber.
  const Rect panel = bounds(std::string(kMessageLayer) + ".panel");
  EXPECT_GT(message.share(kMessagePanel, {panel.x + 12, panel.y + 50, 40, 60}), 0.99);
  EXPECT_LT(luminance(message.at(660, 330)), 0.5 * luminance(pic.at(660, 330)));
  EXPECT_GT(message.share([](Rgb c) { return red(c) > 220 && green(c) > 170 && blue(c) < 120; },
                          leftOf(std::string(kMessageLayer) + ".b_ok", 30)),
            0.9);
}

TEST_F(DialogSnapshot, ReferenceList) {
  openAddTab("user");
  tapDialog("b_reference_list");
  ASSERT_TRUE(refListShown());
  const SnapshotPicture pic = snap("reference_list");
  const auto seen = read("reference list", "inputListRef");
  expectShown(seen, {"Select reference unit", "X", "Tex [tex](weight of yarn in g per kilometer)"},
              "reference list");
  // One white row between grey margins, the grey area beneath it; no band on a list to pick from.
  EXPECT_GT(pic.share(kWhite, {12, 50, 776, 36}), 0.9);
  EXPECT_EQ(pic.count(kAmber, {0, 46, 800, 434}, 24), 0);
  EXPECT_GT(pic.share(kReadOnlyGrey, {0, 50, 8, 36}), 0.99);
  EXPECT_GT(pic.share(kReadOnlyGrey, {792, 50, 8, 36}), 0.99);
  EXPECT_GT(pic.share(kReadOnlyGrey, {0, 100, 800, 380}), 0.99);
}

TEST_F(DialogSnapshot, RemoveTabAndItsList) {
  openAddTab("user");
  tapDialog("b_onglet_remove");
  tapDialog("b_remove_list");
  ASSERT_TRUE(removeListShown());
  const SnapshotPicture list = snap("remove_list");
  const auto seen = read("removal list", "inputListUser");
  const char* const kFifth =
      "1 English Cotton Count [NeB] = 591 ÷ Tex [tex](weight of yarn in g per kilometer)";
  expectShown(seen,
              {"Select unit to remove", "X",
               "1 kilotex [ktex] = 1000 × Tex [tex](weight of yarn in g per kilometer)", kFifth},
              "removal list");
  // Nothing is chosen yet, so no row carries the band: the rows are white behind their texts,
  // grey beneath the last.
  EXPECT_GT(list.share(kWhite, {600, 52, 180, 30}), 0.75);
  EXPECT_GT(list.share(kWhite, {600, 94, 180, 30}), 0.75);
  EXPECT_EQ(list.count(kAmber, {0, 46, 800, 434}, 24), 0);
  EXPECT_GT(list.share(kReadOnlyGrey, {0, 320, 800, 160}), 0.99);

  tapRow(removeList(), 4);
  const SnapshotPicture tab = snap("remove_tab");
  const auto chosen = read("remove tab with a unit chosen", kDialogLayer);
  expectShown(chosen, {"Choose the unit to remove, then confirm:", kFifth, "Remove this unit"},
              "remove tab with a unit chosen");
  expectNotShown(chosen,
                 {"Add this unit", "Select a reference unit or enter a new one:",
                  "Select a reference unit already created", "1 new unit of name:", "×", "÷"},
                 "remove tab with a unit chosen");
  // The chosen unit stands on the list button, the remove tab is the lit one, its button red.
  const SeenText* caption = findShown(chosen, kFifth);
  ASSERT_NE(caption, nullptr);
  EXPECT_NE(caption->path.find("b_remove_list"), std::string::npos) << caption->path;
  EXPECT_GT(luminance(tabFace(tab, "b_onglet_remove")),
            2 * luminance(tabFace(tab, "b_onglet_add")));
  EXPECT_GT(tab.share([](Rgb c) { return red(c) > green(c) + 60 && red(c) > blue(c) + 60; },
                      leftOf(std::string(kDialog) + "b_remove_unit", 30)),
            0.95);
}

TEST_F(DialogSnapshot, TheRemoveTabAsksForAChoiceInItsMessageBox) {
  openAddTab("length");
  tapDialog("b_onglet_remove");
  tapDialog("b_remove_unit");
  ASSERT_TRUE(h.visible("mc_converter.b_msgbox"));
  snap("remove_choose_first");
  const auto& legend = h.field("mc_converter.b_msgbox.legende");
  EXPECT_EQ(legend.text(), kChooseFirstText);
  EXPECT_LE(legend.textWidth(), legend.boxWidth());
  EXPECT_LE(legend.textHeight(), legend.boxHeight());
  expectShown(read("the remove tab's message", kMessageLayer), {kChooseFirstText, "OK"},
              "the remove tab's message");
}

}  // namespace
}  // namespace qx::test
