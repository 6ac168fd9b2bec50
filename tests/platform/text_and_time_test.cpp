/*
 * Checks text field editing and measuring, the tween's easing curve and the order of event loop
 * tasks. The field tests type through the stage, which hands input to the focused field, and count
 * the events that come back. The tween and loop tests run on a manual clock, so time moves only
 * when a test advances it and the results are exact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/runtime/tween.h"
#include "render/text_engine.h"

using namespace qx::platform;

namespace {

struct FieldFixture : ::testing::Test {
  qx::render::TextEngine text;
  Stage stage;
  // Made while the members are initialised, so text and stage must be declared above it.
  TextField& field = stage.make<TextField>(text, "a");
  int inputs = 0, focusIns = 0;

  void SetUp() override {
    field.setType(TextFieldType::Input);
    field.setBox(200, 30);
    field.addHandler(EventType::TextInput, this, [this](Event&) { ++inputs; });
    field.addHandler(EventType::FocusIn, &focusIns, [this](Event&) { ++focusIns; });
  }
};

}  // namespace

TEST_F(FieldFixture, CodeChangesRaiseNoInputAndUserEditsDo) {
  field.setText("13");
  field.setCaret(1);
  EXPECT_EQ(inputs, 0);
  stage.setFocus(&field);
  EXPECT_EQ(focusIns, 1);
  stage.setFocus(&field);  // already focused
  EXPECT_EQ(focusIns, 1);
  stage.textInput("2");
  EXPECT_EQ(field.text(), "123");
  EXPECT_EQ(field.caretIndex(), 2);
  EXPECT_EQ(inputs, 1);
  stage.keyDown(keys::Backspace);
  EXPECT_EQ(field.text(), "13");
  EXPECT_EQ(field.caretIndex(), 1);
  EXPECT_EQ(inputs, 2);
  field.setCaret(0);
  stage.keyDown(keys::Backspace);  // nothing before the caret: no edit, no event
  EXPECT_EQ(field.text(), "13");
  EXPECT_EQ(inputs, 2);
}

TEST_F(FieldFixture, TypingReplacesTheSelectionAndCountsCharactersNotBytes) {
  field.setText("µm²x");
  // Four characters but six bytes in UTF-8, since µ and ² take two each. Selection and caret use
  // the same character count: 1 to 3 is "m²", the end not included.
  EXPECT_EQ(field.length(), 4u);
  stage.setFocus(&field);
  field.setSelection(1, 3);
  stage.textInput("é");
  EXPECT_EQ(field.text(), "µéx");
  EXPECT_EQ(field.caretIndex(), 2);
  // A read-only field takes no typing.
  field.setType(TextFieldType::Dynamic);
  stage.textInput("z");
  EXPECT_EQ(field.text(), "µéx");
}

TEST_F(FieldFixture, MeasuredWidthGrowsWithFontSizeAndRangesFormatPartOfTheText) {
  field.setText("3.28083989501312");
  double last = 0;
  for (double size : {10.0, 14.0, 18.0, 24.0, 32.0}) {
    field.setTextFormat(TextFormat::ofSize(size));
    double w = field.textWidth();
    EXPECT_GT(w, last) << size;
    EXPECT_GT(field.textHeight(), size * 0.9) << size;
    last = w;
  }
  field.setText("ab");
  field.setTextFormat(TextFormat::ofSize(10));
  // The end is exclusive: only the "b" at index 1 gets size 30.
  field.setTextFormat(TextFormat::ofSize(30), 1, 2);
  EXPECT_EQ(field.styleAt(0).size, 10);
  EXPECT_EQ(field.styleAt(1).size, 30);
  // Text set by code goes back to the default format.
  field.setText("ab");
  EXPECT_NE(field.styleAt(1).size, 30);
}

TEST(Tween, QuadraticEaseOutAndContinuing) {
  ManualClock clock;
  EventLoop loop(clock);
  double value = -1;
  Tween t(loop, [&](double v) { value = v; }, 7, 2, 2);
  int changes = 0, finishes = 0;
  t.addHandler(EventType::TweenChange, &changes, [&](Event&) { ++changes; });
  t.addHandler(EventType::TweenFinish, &finishes, [&](Event&) {
    ++finishes;
    // Continues only after the first finish; otherwise the tween would start again at every end.
    if (finishes == 1) t.continueTo(7, 2);
  });
  // The start value is applied by the constructor, before any tick.
  EXPECT_EQ(value, 7);
  struct Step {
    // Ease-out covers 1 - (1 - p)² of the way. At 500 ms p is 0.25, so the value is 7 - 5 * 0.4375
    // = 4.8125; at 3000 ms the continued run is half done and gives 2 + 3.75 = 5.75.
    double atMs, expected;
  } steps[] = {{500, 7 - 5 * (1 - 0.75 * 0.75)}, {1000, 3.25}, {2000, 2}, {3000, 2 + 5 * 0.75}, {4000, 7}};
  double now = 0;
  for (const Step& s : steps) {
    clock.advance(s.atMs - now);
    now = s.atMs;
    loop.tick();
    EXPECT_NEAR(value, s.expected, 1e-12) << s.atMs;
  }
  EXPECT_EQ(finishes, 2);
  EXPECT_FALSE(t.isPlaying());
  EXPECT_EQ(changes, 5);
  EXPECT_FALSE(loop.wantsFrames());
}

TEST(EventLoop, TasksCompleteInTheOrderTheyWerePostedIncludingThoseTheyPost) {
  ManualClock clock;
  EventLoop loop(clock);
  std::vector<int> order;
  loop.post([&] {
    order.push_back(1);
    loop.post([&] { order.push_back(3); });
  });
  loop.post([&] { order.push_back(2); });
  // Runs only the tasks queued when it was called; the one posted by the first task waits for the
  // next run.
  EXPECT_EQ(loop.runPending(), 2u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(loop.drain(), 1u);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(loop.idle());
}
