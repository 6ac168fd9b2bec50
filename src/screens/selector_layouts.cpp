/*
 * Composes the layout texts of the selector overlays by joining shared attribute fragments, row
 * templates and ids. A list is composed first and then copied whole into its navigation, so the
 * order of the calls matters. The constant and user-unit layouts are made once, in the
 * constructor; the unit selector's are made again whenever its row gap is set.
 */
#include "screens/selector_layouts.h"

#include <algorithm>

namespace qx::screens {

namespace {

// What every list carries.
constexpr std::string_view kListLook =
    R"( colour="#FFFFFF" border="true" lines="true" highlightPressed="true" showPressed="true")"
    R"( hasBorder="true" background="#CCCCCC,#FFFFFF")";
// The unit selector's and the constant selector's lists.
constexpr std::string_view kScrollList =
    R"( pullDownRefresh="false" alignV="scroll" autoLayout="false")";
// The two lists of the user-unit dialog.
constexpr std::string_view kDialogList = R"( alignV="top" alignH="right")";

constexpr std::string_view kRowTemplate =
    R"(<horizontal><vertical><label id="label"/></vertical></horizontal>)";
// Only the first unit list uses this template; rows of the other lists have no arrow.
constexpr std::string_view kArrowRowTemplate =
    R"(<horizontal><vertical><label id="label"/></vertical>)"
    R"(<arrow colour="#FFDDCC" alignH="right"/></horizontal>)";

// Like the other attribute fragments it opens with a space, because it is appended directly after
// a closing quote.
constexpr std::string_view kNavigationLook =
    R"( background="#FF0000" alignV="top" paddingV="0" paddingH="0" hasBorder="true")"
    R"( autoResize="false" autoScale="false")";

// Gaps of 10 and 10 give gapV="10" gapH="10" after the id. Nothing is escaped, so the id must
// contain no quotes or angle brackets.
std::string list(std::string_view id, int gapV, int gapH, std::string_view kind,
                 std::string_view rowTemplate) {
  std::string s = "<list id=\"";
  s += id;
  s += "\" gapV=\"" + std::to_string(gapV) + "\" gapH=\"" + std::to_string(gapH) + "\"";
  s += kind;
  s += kListLook;
  s += ">";
  s += rowTemplate;
  s += "</list>";
  return s;
}

// The copies of the lists are taken now: a later change to a list layout reaches the
// navigation layout only when it is composed again.
std::string navigation(std::string_view id, std::string_view title,
                       std::initializer_list<const std::string*> pages) {
  std::string s = "<navigation id=\"";
  s += id;
  s += "\" title=\"";
  s += title;
  s += "\"";
  s += kNavigationLook;
  s += ">";
  for (const std::string* p : pages) s += *p;
  s += "</navigation>";
  return s;
}

}  // namespace

SelectorLayouts::SelectorLayouts() {
  const_ = list(kConstId, 0, 0, kScrollList, kRowTemplate);
  user_ = list(kUserId, 10, 10, kDialogList, kRowTemplate);
  ref_ = list(kRefId, 10, 10, kDialogList, kRowTemplate);
  naviConst_ = navigation(kNaviConstId, "Constant selector", {&const_});
  naviUser_ = navigation(kNaviUserId, "Remove user unit", {&user_});
  naviRef_ = navigation(kNaviRefId, "Select reference unit", {&ref_});
  composeUnitLists();
}

// A negative gap counts as 0, so -5 yields gapV="0".
void SelectorLayouts::setUnitListGapV(int gap) {
  unitGapV_ = std::max(0, gap);
  composeUnitLists();
}

// Both lists must be renewed before the navigator, which would otherwise copy their previous
// texts.
void SelectorLayouts::composeUnitLists() {
  list0_ = list(kList0Id, unitGapV_, 10, kScrollList, kArrowRowTemplate);
  list1_ = list(kList1Id, unitGapV_, 10, kScrollList, kRowTemplate);
  navigator_ = navigation(kNavigatorId, "Unit selector", {&list0_, &list1_});
}

}  // namespace qx::screens
