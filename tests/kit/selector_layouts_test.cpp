// The nine selector layouts as the kit reads them, and the unit selector's spacing at run time.
#include <gtest/gtest.h>

#include "platform/ui/layout.h"
#include "screens/selector_layouts.h"

namespace qx::screens {
namespace {

using platform::ui::ListLayout;
using platform::ui::NavigationLayout;
using platform::ui::parseNavigationLayout;

// A parse failure is reported with the parser's error through EXPECT, since ASSERT needs a
// function returning void. The caller then goes on with a default layout, where at() on a missing
// page throws instead of reading past the end.
NavigationLayout read(const std::string& xml) {
  auto r = parseNavigationLayout(xml);
  EXPECT_TRUE(r.layout) << r.error;
  return r.layout.value_or(NavigationLayout{});
}

TEST(SelectorLayoutsTest, NavigationLayoutsHoldTheirPagesAndLook) {
  SelectorLayouts l;
  struct Case {
    const std::string* xml;
    const char* id;
    const char* title;
    std::vector<std::string> pages;
  };
  for (const Case& c : {Case{&l.NAVIGATOR(), "navigator", "Unit selector", {"list0", "list1"}},
                        Case{&l.NAVI_CONST(), "navi_const", "Constant selector", {"const"}},
                        Case{&l.NAVI_USER(), "navi_user", "Remove user unit", {"user"}},
                        Case{&l.NAVI_REF(), "navi_ref", "Select reference unit", {"ref"}}}) {
    NavigationLayout n = read(*c.xml);
    EXPECT_EQ(n.id, c.id);
    EXPECT_EQ(n.title, c.title);
    EXPECT_EQ(n.background, platform::Rgb{0xFF0000}) << c.id;
    EXPECT_FALSE(n.autoScale) << c.id;
    // Comparing the gathered ids as one vector checks number and order as well as names: the unit
    // selector must give list0 before list1.
    std::vector<std::string> ids;
    for (const ListLayout& p : n.pages) ids.push_back(p.id);
    EXPECT_EQ(ids, c.pages);
  }
}

TEST(SelectorLayoutsTest, ListsHaveTheirSpacingAndOnlyTheInputPageHasTheChevron) {
  SelectorLayouts l;
  NavigationLayout unit = read(l.NAVIGATOR());
  struct Case {
    // Held by value: read() returns a temporary, so a pointer or reference to its page would
    // dangle once the case list is built.
    ListLayout list;
    double gapV, gapH;
    bool arrow;
  };
  for (const Case& c : {Case{unit.pages.at(0), 10, 10, true}, Case{unit.pages.at(1), 10, 10, false},
                        Case{read(l.NAVI_CONST()).pages.at(0), 0, 0, false},
                        Case{read(l.NAVI_USER()).pages.at(0), 10, 10, false},
                        Case{read(l.NAVI_REF()).pages.at(0), 10, 10, false}}) {
    const ListLayout& p = c.list;
    EXPECT_EQ(p.gapV, c.gapV) << p.id;
    EXPECT_EQ(p.gapH, c.gapH) << p.id;
    EXPECT_EQ(p.arrow.has_value(), c.arrow) << p.id;
    // The EXPECT above does not stop the test, so this guard keeps an empty arrow from being
    // dereferenced.
    if (p.arrow) {
      EXPECT_EQ(p.arrow->colour, 0xFFDDCCu);
    }
    // What all five share.
    EXPECT_EQ(p.ruleColour, 0xFFFFFFu) << p.id;
    EXPECT_EQ(p.areaColour, 0xCCCCCCu) << p.id;
    EXPECT_EQ(p.rowColour, 0xFFFFFFu) << p.id;
    EXPECT_TRUE(p.lines && p.highlightPressed && p.showPressed) << p.id;
    EXPECT_EQ(p.labelField, "label") << p.id;
  }
}

TEST(SelectorLayoutsTest, ListLayoutsAreTheNavigationsPages) {
  SelectorLayouts l;
  // Searching for the joined text also proves that list1 follows list0 with nothing between them.
  EXPECT_NE(l.NAVIGATOR().find(l.LIST0() + l.LIST1()), std::string::npos);
  EXPECT_NE(l.NAVI_CONST().find(l.CONST()), std::string::npos);
  EXPECT_NE(l.NAVI_USER().find(l.USER()), std::string::npos);
  EXPECT_NE(l.NAVI_REF().find(l.REF()), std::string::npos);
}

TEST(SelectorLayoutsTest, UnitGapChangesBothUnitListsAndComposesTheNavigatorAgain) {
  SelectorLayouts l;
  EXPECT_EQ(l.unitListGapV(), 10);
  // A copy of the six texts that hold no unit list; the loop compares against it to show that a
  // new gap leaves them alone.
  const std::string others = l.CONST() + l.USER() + l.REF() + l.NAVI_CONST() + l.NAVI_USER() + l.NAVI_REF();
  std::string before = l.NAVIGATOR();
  // The round ends on 10, the starting gap, so that the navigator's text can be compared with its
  // first state afterwards.
  for (int gap : {7, 0, 10}) {
    l.setUnitListGapV(gap);
    EXPECT_EQ(l.unitListGapV(), gap);
    NavigationLayout n = read(l.NAVIGATOR());
    // ASSERT, because indexing pages[1] below needs both pages to be there.
    ASSERT_EQ(n.pages.size(), 2u);
    EXPECT_EQ(n.pages[0].gapV, gap);
    EXPECT_EQ(n.pages[1].gapV, gap);
    EXPECT_EQ(n.pages[0].gapH, 10);
    // The list's own text must carry the new gap too, as in gapV="7", not just the navigator
    // composed from it.
    EXPECT_NE(l.LIST0().find("gapV=\"" + std::to_string(gap) + "\""), std::string::npos);
    EXPECT_EQ(l.CONST() + l.USER() + l.REF() + l.NAVI_CONST() + l.NAVI_USER() + l.NAVI_REF(), others);
  }
  EXPECT_EQ(l.NAVIGATOR(), before);
  // A gap below 0 would make a layout the kit refuses.
  l.setUnitListGapV(-3);
  // So -3 is held at 0, and the layout still parses.
  EXPECT_EQ(read(l.NAVIGATOR()).pages.at(0).gapV, 0);
}

}  // namespace
}  // namespace qx::screens
