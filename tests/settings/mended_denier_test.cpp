// The shipped denier is a ninth of a tex; a stored copy of the record an earlier version
// shipped (nine tex) gives way to the mended one at the merge, so no user keeps both.
#include <gtest/gtest.h>

#include <algorithm>

#include "converter/engine/number_parse.h"
#include "platform/services/device.h"
#include "settings/document_reader.h"
#include "settings/merge.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

using engine::UserRefUnit;

constexpr std::size_t kUser = 29;
const std::string kTex = "Tex [tex](weight of yarn in g per kilometer)";
const UserRefUnit kMendedDenier{"Count Denier [den]", "0.1111111111111111", kTex, "multiply"};

using MendedDenier = MergeRig;

TEST_F(MendedDenier, TheShippedDenierIsANinthOfATex) {
  ASSERT_TRUE(std::find(shipped.userRefUnits.begin(), shipped.userRefUnits.end(),
                        kMendedDenier) != shipped.userRefUnits.end());
  const double v = engine::parseDecimal(kMendedDenier.value);
  EXPECT_EQ(9 * v, 1.0);  // 9 den = 1 tex
  EXPECT_EQ(1 / v, 9.0);
}

TEST_F(MendedDenier, AStoredOldDenierGivesWayToTheMendedOne) {
  const std::string old = "<unit UnitName=\"Count Denier [den]\" UnitValue=\"9\" UnitReference=\"" +
                          kTex + "\" UnitOperator=\"multiply\"/>";
  mergeUser("<converter_index><Unit Nom=\"user\" InputIndex=\"1\" OutputIndex=\"1\"/>"
            "</converter_index><UserUnit_user><unit UnitName=\"decitex [dtex]\" UnitValue=\"0.1\" "
            "UnitReference=\"" + kTex + "\" UnitOperator=\"multiply\"/>" + old +
            "</UserUnit_user>");
  const auto& refs = state.converter.list_user_user;
  ASSERT_EQ(refs.size(), 6u);
  EXPECT_EQ(refs[3], kMendedDenier);  // in its shipped place
  EXPECT_EQ(std::count_if(refs.begin(), refs.end(),
                          [](const UserRefUnit& r) { return r.value == "9"; }),
            0);
  // The stored pair named the old denier as both input and output: now the mended one.
  EXPECT_EQ(refs[static_cast<std::size_t>(state.converter.index_key_input[kUser])], kMendedDenier);
  EXPECT_EQ(state.converter.index_key_output[kUser], 3);
}

TEST_F(MendedDenier, AnOldDenierStaysWhenTheShippedDocumentHasNoMendedOne) {
  // A shipped document without the mended record: nothing to give way to.
  SettingsDocument older = doc(rootWith("<UserUnit_user><unit UnitName=\"Count Denier [den]\" "
                                        "UnitValue=\"9\" UnitReference=\"" + kTex +
                                        "\" UnitOperator=\"multiply\"/></UserUnit_user>"));
  merge_config(state, older, older, log);
  ASSERT_EQ(state.converter.list_user_user.size(), 1u);
  EXPECT_EQ(state.converter.list_user_user[0].value, "9");
}

}  // namespace
}  // namespace qx::settings::test
