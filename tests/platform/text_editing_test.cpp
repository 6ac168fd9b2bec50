// Editing on the stage as a desktop user does it: selecting with Shift, the pointer and
// double-clicks, the clipboard operations, held keys, Tab, the wheel and keys over an object,
// and a focus that never stays in a field nobody sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "render/text_engine.h"

using namespace qx::platform;

namespace {

struct Editing : ::testing::Test {
  qx::render::TextEngine text;
  Stage stage;
  DisplayObject& screen = stage.make<DisplayObject>("screen");
  int inputs = 0;
  std::vector<int> heard;  // key codes heard by the stage's listener

  TextField& addField(DisplayObject& parent, const std::string& name, double y,
                      TextFieldType type = TextFieldType::Input) {
    auto& f = parent.make<TextField>(text, name);
    f.setType(type);
    f.setPosition(20, y);
    f.setBox(300, 30);
    f.setDefaultTextFormat(TextFormat::ofSize(18));
    f.addHandler(EventType::TextInput, this, [this](Event&) { ++inputs; });
    return f;
  }
  TextField& a = addField(screen, "a", 20);

  void SetUp() override {
    stage.addHandler(EventType::KeyDown, &heard, [this](Event& e) { heard.push_back(e.keyCode); });
  }
  void shift(int key) { stage.keyDown(key, Modifiers{.shift = true}); }
  Point at(const TextField& f, int index) {
    return f.localToGlobal({TextField::kGutter + text.caretX(f.layoutRequest(), index), 15});
  }
};

}  // namespace

TEST_F(Editing, ShiftWithTheCaretKeysSelectsAndAPlainKeyCollapsesTheSelection) {
  a.setText("12345");
  stage.setFocus(&a);
  a.setCaret(1);
  shift(keys::Right);
  shift(keys::Right);
  EXPECT_EQ(a.selectedText(), "23");
  shift(keys::End);
  EXPECT_EQ(a.selectedText(), "2345");
  shift(keys::Home);  // the selection turns round its anchor
  EXPECT_EQ(a.selectedText(), "1");
  EXPECT_EQ(a.caretIndex(), 0);
  shift(keys::Right);
  shift(keys::Right);
  shift(keys::Right);
  EXPECT_EQ(a.selectedText(), "23");
  stage.keyDown(keys::Left);  // to the selection's start
  EXPECT_FALSE(a.hasSelection());
  EXPECT_EQ(a.caretIndex(), 1);
  a.setSelection(1, 3);
  stage.keyDown(keys::Right);  // to its end
  EXPECT_EQ(a.caretIndex(), 3);
  EXPECT_EQ(inputs, 0);
  // Typing and Backspace replace a selection, once each.
  a.setSelection(1, 3);
  stage.textInput("x");
  EXPECT_EQ(a.text(), "1x45");
  a.setSelection(0, 2);
  stage.keyDown(keys::Backspace);
  EXPECT_EQ(a.text(), "45");
  a.setSelection(2, 0);
  stage.keyDown(keys::Delete);
  EXPECT_EQ(a.text(), "");
  EXPECT_EQ(inputs, 3);
}

TEST_F(Editing, ADoubleClickTakesTheWordAndATripleClickTheWholeText) {
  struct Case {
    std::string text;
    int index;
    std::string word;
  };
  const Case cases[] = {
      {"1.5e+21 m", 2, "1.5e+21"},    {"kilometer [km]", 12, "km"},
      {"kilometer [km]", 9, "kilometer"}, {"kilometer [km]", 10, " ["},
      {"Tex [tex](g per km)", 11, "g"},
      {"12,5 and 3", 10, "3"},        {"µm² area", 1, "µm²"},
  };
  for (const Case& c : cases) {
    a.setText(c.text);
    a.selectWordAt(c.index);
    EXPECT_EQ(a.selectedText(), c.word) << c.text << " at " << c.index;
  }
  a.setText("sample unit name: kilometer [km]");
  Point p = at(a, 22);
  stage.pointerMove(p.x, p.y);
  stage.pointerDown(p.x, p.y, 2);
  stage.pointerUp(p.x, p.y);
  EXPECT_EQ(a.selectedText(), "kilometer");
  stage.pointerDown(p.x, p.y, 3);
  stage.pointerUp(p.x, p.y);
  EXPECT_EQ(a.selectedText(), a.text());
}

TEST_F(Editing, ADragFromAPressSelectsInEitherDirection) {
  a.setText("abcdefgh");
  Point from = at(a, 2), to = at(a, 6), back = at(a, 1);
  stage.pointerMove(from.x, from.y);
  stage.pointerDown(from.x, from.y);
  EXPECT_EQ(stage.focus(), &a);
  stage.pointerMove(to.x, to.y);
  EXPECT_EQ(a.selectedText(), "cdef");
  stage.pointerMove(back.x, back.y);
  EXPECT_EQ(a.selectedText(), "b");
  EXPECT_EQ(a.caretIndex(), 1);
  stage.pointerUp(back.x, back.y);
  // Moving after the release selects nothing more.
  stage.pointerMove(to.x, to.y);
  EXPECT_EQ(a.selectedText(), "b");
}

TEST_F(Editing, CopyCutAndPasteWorkOnTheFocusedFieldAsUserEdits) {
  TextField& result = addField(screen, "result", 60, TextFieldType::Dynamic);
  result.setText("0.3333");
  a.setText("12");
  stage.setFocus(&a);
  EXPECT_EQ(stage.copySelection(), std::nullopt);
  stage.selectAll();
  EXPECT_EQ(stage.copySelection(), "12");
  EXPECT_EQ(inputs, 0);
  EXPECT_EQ(stage.cutSelection(), "12");
  EXPECT_EQ(a.text(), "");
  EXPECT_EQ(inputs, 1);
  stage.paste("3.5");
  EXPECT_EQ(a.text(), "3.5");
  EXPECT_EQ(a.caretIndex(), 3);
  EXPECT_EQ(inputs, 2);
  a.setSelection(0, 1);
  stage.paste("12");
  EXPECT_EQ(a.text(), "12.5");
  stage.paste("");  // an empty clipboard changes nothing
  EXPECT_EQ(inputs, 3);
  // A read-only field gives its text but keeps it.
  stage.setFocus(&result);
  stage.selectAll();
  EXPECT_EQ(stage.cutSelection(), "0.3333");
  EXPECT_EQ(result.text(), "0.3333");
  stage.paste("9");
  EXPECT_EQ(result.text(), "0.3333");
  EXPECT_EQ(inputs, 3);
}

TEST_F(Editing, AHeldKeyRepeatsItsEditingButItsListenersHearItOnce) {
  a.setText("123456");
  stage.setFocus(&a);
  a.setCaret(6);
  stage.keyDown(keys::Backspace);
  for (int i = 0; i < 3; ++i) stage.keyDown(keys::Backspace, {}, true);
  EXPECT_EQ(a.text(), "12");
  stage.keyDown(keys::Left);
  stage.keyDown(keys::Left, {}, true);
  EXPECT_EQ(a.caretIndex(), 0);
  stage.keyDown(keys::Back);
  stage.keyDown(keys::Back, {}, true);
  stage.keyDown(keys::Back, {}, true);
  EXPECT_EQ(heard, (std::vector<int>{keys::Backspace, keys::Left, keys::Back}));
}

TEST_F(Editing, AFieldThatStopsBeingShownLosesTheFocusAndDoesNotGetItBack) {
  stage.setFocus(&a);
  screen.setVisible(false);
  EXPECT_EQ(stage.focus(), nullptr);
  screen.setVisible(true);
  EXPECT_EQ(stage.focus(), nullptr);
  stage.textInput("7");
  EXPECT_EQ(a.text(), "");

  // Absent on the frame its clip goes to.
  auto& clip = stage.make<Clip>("dialog", 2);
  TextField& name = addField(clip, "name", 100);
  name.setFrames(1, 1);
  stage.setFocus(&name);
  clip.gotoAndStop(2);
  EXPECT_EQ(stage.focus(), nullptr);
  clip.gotoAndStop(1);
  stage.setFocus(&name);
  name.setFrames(2, 2);
  EXPECT_EQ(stage.focus(), nullptr);
  // Its own visibility, and a key pressed then.
  name.setFrames(1, 2);
  stage.setFocus(&name);
  name.setVisible(false);
  stage.keyDown(keys::Backspace);
  EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(Editing, TabGoesThroughTheEditableFieldsInViewInTreeOrder) {
  TextField& b = addField(screen, "b", 60);
  addField(screen, "result", 100, TextFieldType::Dynamic);  // read-only: no stop
  TextField& c = addField(screen, "c", 140);
  TextField& hidden = addField(screen, "hidden", 180);
  hidden.setVisible(false);
  TextField& covered = addField(screen, "covered", 220);
  auto& cover = stage.make<Shape>("cover");
  cover.rect(0, 210, 400, 50, Paint::solid(0x000000));
  b.setText("42");
  EXPECT_TRUE(stage.focusNext(false));  // nothing focused: the first
  EXPECT_EQ(stage.focus(), &a);
  stage.keyDown(keys::Tab);
  EXPECT_EQ(stage.focus(), &b);
  EXPECT_EQ(b.selectedText(), "42");
  stage.keyDown(keys::Tab);
  EXPECT_EQ(stage.focus(), &c);
  stage.keyDown(keys::Tab);
  EXPECT_EQ(stage.focus(), &a);
  stage.keyDown(keys::Tab, Modifiers{.shift = true});
  EXPECT_EQ(stage.focus(), &c);
  EXPECT_NE(stage.focus(), &covered);
  // The cover gone, the field is in view.
  cover.setVisible(false);
  stage.keyDown(keys::Tab);
  EXPECT_EQ(stage.focus(), &covered);
  // A listener that takes Tab keeps the focus where it is.
  stage.addHandler(EventType::KeyDown, &cover, [](Event& e) {
    if (e.keyCode == keys::Tab) e.preventDefault();
  });
  stage.keyDown(keys::Tab);
  EXPECT_EQ(stage.focus(), &covered);
}

TEST_F(Editing, TheWheelAndKeysOverAnObjectTravelUpFromIt) {
  auto& panel = stage.make<DisplayObject>("panel");
  auto& face = panel.make<Shape>("face");
  face.rect(400, 0, 200, 200, Paint::solid(0x336699));
  std::vector<std::string> got;
  panel.addHandler(EventType::MouseWheel, &got, [&](Event& e) {
    got.push_back("wheel " + std::to_string(static_cast<int>(e.deltaY * 10)));
  });
  panel.addHandler(EventType::HoverKeyDown, &got, [&](Event& e) {
    got.push_back("key " + std::to_string(e.keyCode));
    if (e.keyCode == keys::End) e.preventDefault();
  });
  stage.setFocus(&a);
  a.setText("abc");
  a.setCaret(0);
  stage.wheel(500, 100, 0, -1.5);
  stage.wheel(100, 300, 0, 1);  // not over the panel
  stage.pointerMove(500, 100);
  stage.keyDown(keys::End);  // taken by the panel: the field's caret stays
  EXPECT_EQ(a.caretIndex(), 0);
  stage.keyDown(keys::Right);  // not taken: the field has it
  EXPECT_EQ(a.caretIndex(), 1);
  stage.pointerLeave();
  stage.keyDown(keys::Home);  // the pointer is gone: no object under it
  EXPECT_EQ(got, (std::vector<std::string>{"wheel -15", "key 35", "key 39"}));
  EXPECT_EQ(heard, (std::vector<int>{keys::Right, keys::Home}));
}

TEST_F(Editing, AStandInTextGoesWholeOnTheNextEditAndOnlyThen) {
  struct Case {
    const char* what;
    int caret, anchor;                     // where the caret and the selection stand
    void (*edit)(Stage&);
    std::string shown;
  };
  const Case kCases[] = {
      {"text at the start", 0, 0, [](Stage& s) { s.textInput("7"); }, "7"},
      {"text in the middle", 5, 5, [](Stage& s) { s.textInput("7"); }, "7"},
      {"text over a part", 2, 6, [](Stage& s) { s.textInput("7"); }, "7"},
      {"a paste at the end", 11, 11, [](Stage& s) { s.paste("2.5"); }, "2.5"},
      {"Backspace", 11, 11, [](Stage& s) { s.keyDown(keys::Backspace); }, ""},
      {"Delete", 3, 3, [](Stage& s) { s.keyDown(keys::Delete); }, ""},
      {"a caret key, then text", 3, 3,
       [](Stage& s) {
         s.keyDown(keys::Right);
         s.textInput("7");
       },
       "7"},
  };
  stage.setFocus(&a);
  for (const Case& c : kCases) {
    a.setText("Type a value");
    a.setReplacedByNextEdit(true);
    a.setSelection(c.anchor, c.caret);
    const int before = inputs;
    c.edit(stage);
    EXPECT_EQ(a.text(), c.shown) << c.what;
    EXPECT_EQ(inputs, before + 1) << c.what;  // one user edit
    EXPECT_FALSE(a.replacedByNextEdit()) << c.what;
  }
  // Once replaced, the field edits as any other.
  stage.textInput("8");
  EXPECT_EQ(a.text(), "78");
  // New text from code ends the stand-in before any edit.
  a.setReplacedByNextEdit(true);
  a.setText("12");
  a.setCaret(1);
  stage.textInput("5");
  EXPECT_EQ(a.text(), "152");
}

TEST_F(Editing, AFieldUnderSomethingDrawnAboveItTakesNoTextAndNoEditingKey) {
  a.setText("12");
  stage.setFocus(&a);
  a.setCaret(2);
  auto& veil = stage.make<Shape>("veil");
  veil.rect(0, 0, Stage::kWidth, Stage::kHeight, Paint::solid(0x000000, 0.5));
  stage.textInput("3");
  stage.paste("4");
  stage.keyDown(keys::Backspace);
  stage.keyDown(keys::Delete);
  a.setSelection(0, 2);
  EXPECT_EQ(stage.cutSelection(), "12");  // copied, not taken away
  EXPECT_EQ(a.text(), "12");
  EXPECT_EQ(inputs, 0);
  EXPECT_EQ(stage.focus(), &a);  // the focus stays for when the veil goes
  veil.setVisible(false);
  a.setCaret(2);
  stage.textInput("3");
  EXPECT_EQ(a.text(), "123");
}
