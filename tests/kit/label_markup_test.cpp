// Row labels: the size from the font element, the text as typed.
#include <gtest/gtest.h>

#include "platform/ui/label_markup.h"

namespace qx::platform::ui {
namespace {

TEST(LabelMarkupTest, ReadsTextAndSize) {
  struct Case {
    const char* markup;
    const char* text;
    std::optional<double> size;
  };
  for (Case c : {
           Case{R"(<font size="18">meter [m]</font>)", "meter [m]", 18},
           Case{R"(<font size='16'>tex [tex]</font>)", "tex [tex]", 16},
           // Texts as typed: markup characters and entities are shown, not read.
           Case{R"(<font size="16">a<b & c</font>)", "a<b & c", 16},
           Case{R"(<font size="16">x &amp; y</font>)", "x &amp; y", 16},
           Case{R"(<font size="16"><b>bold?</b></font>)", "<b>bold?</b>", 16},
           Case{R"(<font size="16">ends in </font></font>)", "ends in </font>", 16},
           Case{R"(<font size="16">name with space </font>)", "name with space ", 16},
           Case{R"(<font size="16"></font>)", "", 16},
           // No usable size: the text stands, the list's default size applies.
           Case{R"(<font size="big">x</font>)", "x", std::nullopt},
           Case{R"(<font color="#FF0000">x</font>)", "x", std::nullopt},
           // Not our markup at all: all of it is text.
           Case{"plain [unit]", "plain [unit]", std::nullopt},
           Case{"<fontish>x</fontish>", "<fontish>x</fontish>", std::nullopt},
           Case{R"(<font size="18">unclosed)", R"(<font size="18">unclosed)", std::nullopt},
           Case{R"(<font size="18>x</font>)", R"(<font size="18>x</font>)", std::nullopt},
       }) {
    LabelText t = parseLabelMarkup(c.markup);
    EXPECT_EQ(t.text, c.text) << c.markup;
    EXPECT_EQ(t.size, c.size) << c.markup;
  }
}

TEST(LabelMarkupTest, ComposedMarkupReadsBackAsTyped) {
  for (const char* text : {"meter [m]", "a<b & c", "</font>", "\"quoted\" 'too'", "µ Å °Ré", ""}) {
    std::string markup = composeLabelMarkup(text, 18);
    EXPECT_EQ(markup, std::string("<font size=\"18\">") + text + "</font>");
    LabelText t = parseLabelMarkup(markup);
    EXPECT_EQ(t.text, text);
    EXPECT_EQ(t.size, 18);
  }
}

}  // namespace
}  // namespace qx::platform::ui
