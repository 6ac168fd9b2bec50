/*
 * Exercises the display tree through its stage: listeners, hit testing, clip frames, and the
 * tracking of what must be redrawn. Most tests build a small tree, feed it pointer, key or frame
 * changes, and compare a log filled by the listeners with the expected order. Pointer input enters
 * at the stage, which finds the object hit and sends the event from there up through its parents.
 * Parents own their children, so the references the tests hold last only while the object stays in
 * the tree or in a pointer taken from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"

using namespace qx::platform;

namespace {

// Logs the object whose listener is running, not the one first hit, so a bubbling event leaves one
// entry for each object it passes. Change entries carry no name; their number shows how many
// objects heard the signal.
struct Recorder {
  std::vector<std::string> calls;
  void onUp(Event& e) { calls.push_back("up:" + e.currentObject()->name()); }
  void onOther(Event& e) { calls.push_back("other:" + e.currentObject()->name()); }
  void onChange(Event&) { calls.push_back("change"); }
};

// The rectangle is drawn from the shape's own origin and then moved, so x and y are in the
// parent's coordinates. The parent owns the shape.
Shape& box(DisplayObject& parent, const std::string& name, double x, double y, double w, double h) {
  auto& s = parent.make<Shape>(name);
  s.rect(0, 0, w, h, Paint::solid(0x336699));
  s.setPosition(x, y);
  return s;
}

}  // namespace

TEST(Listeners, RegisteringTwiceLeavesOneAndRemovingAnAbsentOneChangesNothing) {
  DisplayObject o("o");
  Recorder r;
  o.addEventListener(EventType::MouseUp, &r, &Recorder::onUp);
  o.addEventListener(EventType::MouseUp, &r, &Recorder::onUp);
  o.removeEventListener(EventType::MouseUp, &r, &Recorder::onOther);  // never added
  o.removeEventListener(EventType::Change, &r, &Recorder::onUp);      // other type
  Event e(EventType::MouseUp, true);
  o.dispatchEvent(e);
  EXPECT_EQ(r.calls, std::vector<std::string>{"up:o"});
  EXPECT_EQ(o.listenerCount(EventType::MouseUp), 1u);

  // Another member function of the same owner is another listener; another owner too.
  Recorder r2;
  o.addEventListener(EventType::MouseUp, &r, &Recorder::onOther);
  o.addEventListener(EventType::MouseUp, &r2, &Recorder::onUp);
  // A listener is identified by type, owner and member function together: r with onUp, r with
  // onOther, and r2 with onUp.
  EXPECT_EQ(o.listenerCount(EventType::MouseUp), 3u);
  o.removeEventListener(EventType::MouseUp, &r, &Recorder::onUp);
  EXPECT_FALSE(o.hasEventListener(EventType::MouseUp, &r, &Recorder::onUp));
  EXPECT_TRUE(o.hasEventListener(EventType::MouseUp, &r, &Recorder::onOther));
}

TEST(Listeners, RemovedDuringDispatchDoesNotRunAndAddedDuringDispatchWaits) {
  DisplayObject o("o");
  std::vector<int> order;
  // Only the addresses are used, as owner keys for adding and removing handlers.
  int token1 = 0, token2 = 0, token3 = 0;
  o.addHandler(EventType::Change, &token1, [&](Event&) {
    order.push_back(1);
    o.removeHandler(EventType::Change, &token2);
    o.addHandler(EventType::Change, &token3, [&](Event&) { order.push_back(3); });
  });
  o.addHandler(EventType::Change, &token2, [&](Event&) { order.push_back(2); });
  Event e(EventType::Change);
  o.dispatchEvent(e);
  EXPECT_EQ(order, std::vector<int>{1});
  Event again(EventType::Change);
  o.dispatchEvent(again);
  // The second dispatch runs 1 and then 3, which was added during the first. Handler 1 adds under
  // token3 again on this pass, yet 3 still runs once.
  EXPECT_EQ(order, (std::vector<int>{1, 1, 3}));
}

TEST(Bubbling, PointerEventsTravelFromTheTargetUpAndChangeSignalsStay) {
  Stage stage;
  auto& outer = stage.make<DisplayObject>("outer");
  auto& inner = outer.make<DisplayObject>("inner");
  Shape& leaf = box(inner, "leaf", 10, 10, 20, 20);
  Recorder r;
  // The vector's type is spelled out because the four pointers have different types.
  for (DisplayObject* o : std::vector<DisplayObject*>{&stage, &outer, &inner, &leaf}) {
    o->addEventListener(EventType::MouseUp, &r, &Recorder::onUp);
    o->addEventListener(EventType::Change, &r, &Recorder::onChange);
  }
  stage.pointerDown(15, 15);
  stage.pointerUp(15, 15);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"up:leaf", "up:inner", "up:outer", "up:stage"}));

  r.calls.clear();
  Event change(EventType::Change);
  inner.dispatchEvent(change);
  // One entry, though all four objects listen: neither the parents nor the child of inner hear it.
  EXPECT_EQ(r.calls, std::vector<std::string>{"change"});

  r.calls.clear();
  // Added after inner's recording listener, which therefore still logs; only outer and the stage
  // are cut off. The release that follows has no new press before it and still reaches the leaf.
  inner.addHandler(EventType::MouseUp, &r, [](Event& e) { e.stopPropagation(); });
  stage.pointerUp(15, 15);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"up:leaf", "up:inner"}));
}

TEST(Bubbling, OverAndOutFollowThePointerAcrossObjects) {
  Stage stage;
  Shape& a = box(stage, "a", 0, 0, 50, 50);
  Shape& b = box(stage, "b", 100, 0, 50, 50);
  std::vector<std::string> seen;
  for (Shape* s : {&a, &b}) {
    s->addHandler(EventType::MouseOver, &seen, [&seen, s](Event&) { seen.push_back("over:" + s->name()); });
    s->addHandler(EventType::MouseOut, &seen, [&seen, s](Event&) { seen.push_back("out:" + s->name()); });
  }
  stage.pointerMove(10, 10);
  stage.pointerMove(20, 20);  // still on a: nothing new
  // A single move from a to b gives two events, the old object's out before the new one's over.
  stage.pointerMove(120, 10);
  stage.pointerMove(300, 300);
  EXPECT_EQ(seen, (std::vector<std::string>{"over:a", "out:a", "over:b", "out:b"}));
}

TEST(HitAreas, AnInvisibleEnlargedAreaCatchesThePointerForItsOwner) {
  Stage stage;
  auto& arrow = stage.make<DisplayObject>("arrow");
  arrow.setPosition(400, 240);
  auto& face = arrow.make<Shape>("face");
  face.rect(-20, -15, 40, 30, Paint::solid(0xFFFFFF));
  ASSERT_DOUBLE_EQ(arrow.width(), 40);
  ASSERT_DOUBLE_EQ(arrow.height(), 30);
  // Measured before the area is added: 40 + 50 = 90 wide and 30 + 20 = 50 high. Centred on (400,
  // 240), the area spans x from 355 to 445 and y from 215 to 265, so the cases lie one unit inside
  // or outside each edge.
  double w = arrow.width() + 50, h = arrow.height() + 20;
  auto& area = arrow.make<Shape>("square");
  area.rect(-w / 2, -h / 2, w, h, Paint::solid(0));
  area.setVisible(false);
  arrow.setHitArea(&area);
  // The invisible area does not change the arrow's size.
  EXPECT_DOUBLE_EQ(arrow.width(), 40);

  struct Case {
    double x, y;
    bool hits;
  } cases[] = {{400, 240, true},  {356, 240, true},  {444, 240, true}, {400, 216, true},
               {400, 264, true},  {354, 240, false}, {446, 240, false}, {400, 214, false},
               {400, 266, false}};
  for (const Case& c : cases) {
    DisplayObject* hit = arrow.hitTest({c.x, c.y});
    // The hit must be reported as the arrow itself, not as its area or its face.
    EXPECT_EQ(hit == &arrow, c.hits) << c.x << "," << c.y;
  }
}

TEST(HitAreas, TopmostWinsAndInvisibleOrDisabledObjectsAreSkipped) {
  Stage stage;
  Shape& below = box(stage, "below", 0, 0, 100, 100);
  Shape& above = box(stage, "above", 50, 50, 100, 100);
  auto& button = stage.make<DisplayObject>("button");
  box(button, "label", 200, 0, 40, 40);
  // A hit on the label is now reported as the button.
  button.setMouseChildren(false);
  stage.pointerMove(75, 75);
  EXPECT_EQ(stage.hovered(), &above);
  above.setVisible(false);
  // Each check moves the pointer by one unit, still inside both boxes, so that the hovered object
  // is worked out again after the change.
  stage.pointerMove(76, 76);
  EXPECT_EQ(stage.hovered(), &below);
  below.setMouseEnabled(false);
  stage.pointerMove(77, 77);
  EXPECT_EQ(stage.hovered(), nullptr);
  stage.pointerMove(210, 10);
  EXPECT_EQ(stage.hovered(), &button);
}

TEST(Frames, LabelsNumbersScriptsAndPresence) {
  Stage stage;
  auto& clip = stage.make<Clip>("main", 4);
  const char* labels[] = {"menu", "periodic", "converter", "constants"};
  std::vector<int> ran;
  for (int f = 1; f <= 4; ++f) {
    // Frames count from 1, the array from 0.
    clip.setLabel(f, labels[f - 1]);
    clip.setFrameScript(f, [&ran, f] { ran.push_back(f); });
  }
  Shape& menuOnly = box(clip, "menu_button", 0, 0, 50, 50);
  menuOnly.setFrames(1, 1);
  EXPECT_TRUE(clip.gotoAndStop(std::string("converter")));
  EXPECT_EQ(clip.currentFrame(), 3);
  EXPECT_EQ(clip.currentLabel(), "converter");
  // An unknown label is refused, leaves the frame alone and runs no script.
  EXPECT_FALSE(clip.gotoAndStop(std::string("nowhere")));
  EXPECT_EQ(clip.currentFrame(), 3);
  // Absent on this frame: found by name, not hit.
  EXPECT_EQ(clip.find("menu_button"), &menuOnly);
  EXPECT_EQ(clip.hitTest({10, 10}), nullptr);
  clip.gotoAndStop(1);
  EXPECT_EQ(clip.hitTest({10, 10}), &menuOnly);
  // A number past the end stops at the last frame, here 4.
  clip.gotoAndStop(9);
  EXPECT_EQ(clip.currentFrame(), 4);
  EXPECT_EQ(ran, (std::vector<int>{3, 1, 4}));
}

TEST(Stage, AddedToStageReachesTheObjectFirstThenItsChildrenOnce) {
  Stage stage;
  auto holder = std::make_unique<DisplayObject>("main");
  auto& a = holder->make<DisplayObject>("a");
  auto& b = holder->make<DisplayObject>("b");
  std::vector<std::string> order;
  for (DisplayObject* o : std::vector<DisplayObject*>{holder.get(), &a, &b}) {
    // The later child c gets no handler, so it never appears in the order.
    o->addHandler(EventType::AddedToStage, &order, [&order, o](Event&) { order.push_back(o->name()); });
  }
  // Off the stage nothing is told.
  auto& c = holder->make<DisplayObject>("c");
  (void)c;
  EXPECT_TRUE(order.empty());
  DisplayObject& main = stage.addChild(std::move(holder));
  EXPECT_EQ(order, (std::vector<std::string>{"main", "a", "b"}));
  // Leaving and coming back tells again.
  auto back = stage.removeChild(&main);
  stage.addChild(std::move(back));
  // Three objects told on each of two arrivals.
  EXPECT_EQ(order.size(), 6u);
}

TEST(Stage, RemovedObjectsAreForgottenByFocusHoverAndPress) {
  Stage stage;
  auto& s = box(stage, "s", 0, 0, 50, 50);
  stage.pointerMove(10, 10);
  stage.pointerDown(10, 10);
  ASSERT_EQ(stage.hovered(), &s);
  // The shape is still alive here, held by the returned pointer: the stage must forget it on
  // removal, not on destruction.
  auto gone = stage.removeChild(&s);
  EXPECT_EQ(stage.hovered(), nullptr);
  EXPECT_EQ(stage.pressed(), nullptr);
  gone.reset();
  stage.pointerUp(10, 10);  // must not touch the destroyed object
}

TEST(Stage, KeyDownTravelsToTheStageAndItsDefaultCanBePrevented) {
  Stage stage;
  std::vector<int> codes;
  stage.addHandler(EventType::KeyDown, &codes, [&](Event& e) {
    codes.push_back(e.keyCode);
    if (e.keyCode == keys::Back) e.preventDefault();
  });
  // False means a handler prevented the default; true leaves it to the caller.
  EXPECT_FALSE(stage.keyDown(keys::Back));
  EXPECT_TRUE(stage.keyDown(keys::Search));
  EXPECT_EQ(codes, (std::vector<int>{keys::Back, keys::Search}));
}

TEST(Bubbling, AHandlerThatDestroysTheTargetEndsNothingBadly) {
  Stage stage;
  auto& holder = stage.make<DisplayObject>("overlay");
  Shape& button = box(holder, "X", 0, 0, 40, 40);
  std::vector<std::string> seen;
  button.addHandler(EventType::MouseUp, &seen, [&](Event&) {
    seen.push_back("button");
    holder.removeChildren();  // destroys the button while its release is under way
  });
  holder.addHandler(EventType::MouseUp, &seen, [&](Event&) { seen.push_back("holder"); });
  stage.addHandler(EventType::MouseUp, &seen, [&](Event&) { seen.push_back("stage"); });
  stage.pointerDown(10, 10);
  stage.pointerUp(10, 10);
  // The release still climbs to the holder and the stage, although the object where it began is
  // destroyed by the first handler.
  EXPECT_EQ(seen, (std::vector<std::string>{"button", "holder", "stage"}));
  EXPECT_EQ(holder.numChildren(), 0u);
}

TEST(Stage, OnlyChangesThatCanBeSeenAskForADraw) {
  Stage stage;
  auto& screen = stage.make<DisplayObject>("screen");
  Shape& arrow = box(screen, "arrow", 0, 0, 40, 30);
  Clip& clip = stage.make<Clip>("clip", 2);
  Shape& onFrame2 = box(clip, "later", 0, 0, 10, 10);
  // Present on frame 2 only, so it can't be seen until the clip goes there.
  onFrame2.setFrames(2, 2);
  struct Step {
    const char* what;
    std::function<void()> change;
    bool dirty;
  } steps[] = {
      {"a shown object moves", [&] { arrow.setX(5); }, true},
      {"its parent is hidden", [&] { screen.setVisible(false); }, true},
      {"a glow on the hidden arrow", [&] { arrow.setFilters({GlowFilter{}}); }, false},
      {"the hidden arrow moves", [&] { arrow.setX(9); }, false},
      {"the parent is shown again", [&] { screen.setVisible(true); }, true},
      {"a change on an absent frame", [&] { onFrame2.setX(3); }, false},
      {"the clip goes to that frame", [&] { clip.gotoAndStop(2); }, true},
      {"now it is seen", [&] { onFrame2.setX(4); }, true},
  };
  // The steps build on each other and must run in this order; the flag is cleared before each, so
  // only that step's change counts. Hiding a parent asks for a draw because something shown
  // disappears, while changes beneath it then ask for none.
  for (const Step& s : steps) {
    stage.clearDirty();
    s.change();
    EXPECT_EQ(stage.dirty(), s.dirty) << s.what;
  }
}

TEST(Stage, ChangedPartsJoinWhenTheyOverlapAndStayApartOtherwise) {
  Stage stage;
  stage.clearDirty();
  stage.markArea({0, 80, 30, 40});
  stage.markArea({770, 80, 30, 40});  // the other arrow: kept apart
  ASSERT_TRUE(stage.dirtyAreas());
  EXPECT_EQ(stage.dirtyAreas()->size(), 2u);
  stage.markArea({20, 100, 20, 40});  // overlaps the first: joined to it
  ASSERT_EQ(stage.dirtyAreas()->size(), 2u);
  // The first part covers x 0 to 30 and y 80 to 120, the new one x 20 to 40 and y 100 to 140.
  // Their union is x 0 to 40 and y 80 to 140, and the joined part sits last in the list.
  EXPECT_EQ(stage.dirtyAreas()->back(), (Rect{0, 80, 40, 60}));
  // Five separate parts on top of the two already there. The factor is 100.0 because an int
  // computed at run time can't be narrowed to a double inside braces.
  for (int i = 0; i < 5; ++i) stage.markArea({100.0 * i + 100, 300, 10, 10});
  EXPECT_EQ(stage.dirtyAreas()->size(), 1u);  // too many parts: one that holds them all
  stage.markDirty();
  // No list together with a set dirty flag means the whole stage.
  EXPECT_FALSE(stage.dirtyAreas());  // all of it
  EXPECT_TRUE(stage.dirty());
}
