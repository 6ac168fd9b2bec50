// The reading check on the constants tool: both tabs, the selector with every row, and the
// caption and value of every constant.
#include "constants/table/mat_constantes.h"
#include "constants/constants_screen.h"
#include "support/walk_fixture.h"

namespace qx::test {
namespace {

class ConstantsWalk : public WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    enter("constants");
    using constants::MC_constantes_2;
    audit.setRoom(h.get("mc_constants.MC_constantes.legende"),
                  {MC_constantes_2::kLegendX, MC_constantes_2::kLegendY, MC_constantes_2::kLegendW,
                   MC_constantes_2::kLegendH});
  }
  platform::ui::ListView& list() { return *q().consts._inputlistConst; }
  void openSelector() {
    h.tap("mc_constants.b_list_constants");
    ASSERT_TRUE(q().consts.inputListConst && q().consts.inputListConst->visible());
  }
};

TEST_F(ConstantsWalk, BothTabs) {
  check("constants, symbols and units");
  h.tap("mc_constants.MC_constantes.b_onglet_STPNTP");
  check("constants, standard conditions");
  h.tap("mc_constants.MC_constantes.b_onglet_constantes");
  check("constants, symbols and units again");
}

TEST_F(ConstantsWalk, EveryRowOfTheSelector) {
  openSelector();
  checkRows(list(), "constant selector", q().consts.inputListConst);
}

TEST_F(ConstantsWalk, TheListShowsRowsDownToTheEndOfItsWindow) {
  openSelector();
  list().setScrollOffset(1e9);
  const platform::Rect window = *list().clipRect();
  const platform::Rect last = list().rowRect(list().rowCount() - 1);
  // Scrolled to its end, the last row closes the window: nothing under the list shows.
  EXPECT_GE(last.bottom() + 1, window.bottom());
  EXPECT_LE(window.bottom(), list().listHeight());
}

TEST_F(ConstantsWalk, TheCaptionAndValueOfEveryConstant) {
  openSelector();
  platform::DisplayObject& selector = *q().consts.inputListConst;
  for (std::size_t i = 0; i < constants::kConstantCount; ++i) {
    tapRow(list(), static_cast<int>(i));
    // As after its "X": the screen under the selector in view.
    selector.setVisible(false);
    const std::string& name = q().consts.list_constantes[i].label2;
    check("caption of " + name, &h.get("mc_constants.b_list_constants"));
    check("value of " + name, &h.get("mc_constants.constant_value"));
    selector.setVisible(true);
  }
}

}  // namespace
}  // namespace qx::test
