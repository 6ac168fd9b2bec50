// The nine layouts of the selector overlays, as XML layout texts the UI kit builds from: five
// list layouts and four navigation layouts that hold copies of their lists, one per page.
// The main object holds one of these for the whole run; the row spacing of the unit
// selector's two lists changes at run time and its navigation layout is composed again.
#pragma once

#include <string>
#include <string_view>

namespace qx::screens {

class SelectorLayouts {
 public:
  // View ids.
  static constexpr std::string_view kList0Id = "list0";
  static constexpr std::string_view kList1Id = "list1";
  static constexpr std::string_view kConstId = "const";
  static constexpr std::string_view kUserId = "user";
  static constexpr std::string_view kRefId = "ref";
  static constexpr std::string_view kNavigatorId = "navigator";
  static constexpr std::string_view kNaviConstId = "navi_const";
  static constexpr std::string_view kNaviUserId = "navi_user";
  static constexpr std::string_view kNaviRefId = "navi_ref";
  // The spacing of the unit selector's lists at start.
  static constexpr int kInitialUnitGapV = 10;

  SelectorLayouts();

  // List layouts.
  const std::string& LIST0() const { return list0_; }
  const std::string& LIST1() const { return list1_; }
  const std::string& CONST() const { return const_; }
  const std::string& USER() const { return user_; }
  const std::string& REF() const { return ref_; }
  // Navigation layouts.
  const std::string& NAVIGATOR() const { return navigator_; }
  const std::string& NAVI_CONST() const { return naviConst_; }
  const std::string& NAVI_USER() const { return naviUser_; }
  const std::string& NAVI_REF() const { return naviRef_; }

  // `gapV` of LIST0 and LIST1, one value for both.
  int unitListGapV() const { return unitGapV_; }
  // Sets `gapV` of LIST0 and LIST1 (at least 0) and composes NAVIGATOR again from them, so
  // that the next unit selector is built with it.
  void setUnitListGapV(int gap);

 private:
  void composeUnitLists();

  int unitGapV_ = kInitialUnitGapV;
  std::string list0_, list1_, const_, user_, ref_;
  std::string navigator_, naviConst_, naviUser_, naviRef_;
};

}  // namespace qx::screens
