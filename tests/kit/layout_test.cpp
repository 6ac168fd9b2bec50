// Reading navigation layouts: the attributes that have an effect, and layouts that are wrong.
#include <gtest/gtest.h>

#include "platform/ui/layout.h"

namespace qx::platform::ui {
namespace {

// The first list sets lines, highlightPressed and showPressed each to the opposite of its default,
// so a value that was ignored would show. The second list sets nothing but its id and shows those
// defaults. The layout also carries paddingV, border and alignH, which must not cause a refusal.
TEST(LayoutTest, ReadsTheAttributesThatHaveAnEffect) {
  LayoutResult r = parseNavigationLayout(
      R"(<navigation id="nav" title="Pick one" background="#FF0000" autoScale="false" paddingV="0">
           <list id="first" gapV="4" gapH="6" colour="#EEEEEE" background="#CCCCCC,#FAFAFA"
                 lines="true" highlightPressed="false" showPressed="true" border="true">
             <horizontal><vertical><label id="label2"/></vertical>
               <arrow colour="#FFDDCC" alignH="right"/></horizontal>
           </list>
           <list id="second"/>
         </navigation>)");
  // The assertion stops the test here with the parser's reason, because the next line dereferences
  // the optional layout.
  ASSERT_TRUE(r.layout) << r.error;
  const NavigationLayout& n = *r.layout;
  EXPECT_EQ(n.id, "nav");
  EXPECT_EQ(n.title, "Pick one");
  EXPECT_EQ(n.background, Rgb{0xFF0000});
  EXPECT_FALSE(n.autoScale);
  ASSERT_EQ(n.pages.size(), 2u);
  const ListLayout& a = n.pages[0];
  EXPECT_EQ(a.id, "first");
  EXPECT_EQ(a.gapV, 4);
  EXPECT_EQ(a.gapH, 6);
  EXPECT_EQ(a.ruleColour, 0xEEEEEEu);
  // A list background is a pair: the first colour fills the area and the second the rows.
  EXPECT_EQ(a.areaColour, 0xCCCCCCu);
  EXPECT_EQ(a.rowColour, 0xFAFAFAu);
  EXPECT_TRUE(a.lines);
  EXPECT_FALSE(a.highlightPressed);
  EXPECT_TRUE(a.showPressed);
  // The id of the label element names the row field that is shown; without a label element it is
  // "label".
  EXPECT_EQ(a.labelField, "label2");
  ASSERT_TRUE(a.arrow);
  EXPECT_EQ(a.arrow->colour, 0xFFDDCCu);
  // Defaults where nothing is said.
  const ListLayout& b = n.pages[1];
  EXPECT_EQ(b.labelField, "label");
  EXPECT_FALSE(b.arrow);
  EXPECT_FALSE(b.lines);
  EXPECT_TRUE(b.highlightPressed);
  EXPECT_FALSE(b.showPressed);
}

// A missing background stays unset instead of becoming some colour, and a navigation without lists
// is still a valid layout with no pages.
TEST(LayoutTest, NavigationWithoutBackgroundOrScaleKeepsDefaults) {
  LayoutResult r = parseNavigationLayout(R"(<navigation id="n"/>)");
  ASSERT_TRUE(r.layout) << r.error;
  EXPECT_FALSE(r.layout->background);
  EXPECT_TRUE(r.layout->autoScale);
  EXPECT_TRUE(r.layout->pages.empty());
}

// Each case has one fault and names a part of the message expected for it. The reason is searched
// for as a substring, so the parser may add details around it, but rewording these phrases breaks
// the test.
TEST(LayoutTest, WrongLayoutsAreRefusedWithAReason) {
  struct Case {
    const char* xml;
    const char* reason;
  };
  for (Case c : {
           Case{"<navigation id=\"n\">", "not XML"},
           Case{"<list id=\"l\"/>", "not a navigation"},
           Case{"<navigation title=\"t\"/>", "without an id"},
           Case{"<navigation id=\"n\" background=\"red\"/>", "not a colour"},
           Case{"<navigation id=\"n\" autoScale=\"yes\"/>", "not true or false"},
           Case{"<navigation id=\"n\"><list id=\"l\" gapV=\"ten\"/></navigation>", "not a size"},
           Case{"<navigation id=\"n\"><list id=\"l\" gapH=\"-2\"/></navigation>", "not a size"},
           Case{"<navigation id=\"n\"><list/></navigation>", "list without an id"},
           Case{"<navigation id=\"n\"><list id=\"l\" background=\"#CCCCCC,#GGGGGG\"/></navigation>",
                "not a colour"},
       }) {
    LayoutResult r = parseNavigationLayout(c.xml);
    EXPECT_FALSE(r.layout) << c.xml;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.xml << " -> " << r.error;
  }
}

// A colour needs a # or 0x prefix and exactly six hex digits, in either case, and spaces around it
// are ignored. Three digits, seven digits, a missing prefix or a G give no colour at all, not a
// partial value.
TEST(LayoutTest, ColoursReadInBothSpellings) {
  struct Case {
    const char* text;
    std::optional<Rgb> colour;
  };
  for (Case c : {Case{"#FFCC00", 0xFFCC00}, Case{"0xffdDcc", 0xFFDDCC}, Case{" #000000 ", 0x000000},
                 Case{"#FFF", std::nullopt}, Case{"FFCC00", std::nullopt},
                 Case{"#FFCC0G", std::nullopt}, Case{"#FFCC001", std::nullopt}}) {
    EXPECT_EQ(parseColour(c.text), c.colour) << c.text;
  }
}

}  // namespace
}  // namespace qx::platform::ui
