#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/display.h"
#include "engine/loop.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"

using engine::Point;
using engine::TouchPhase;

TEST(HitTest, FollowsAnchorsRotationAndScaleOfNestedGroups) {
  engine::Stage stage;
  auto g = engine::newGroup(stage.scenes());
  g->x = 300, g->y = 400, g->rotation = 90, g->xScale = 2;
  // 100 x 20 box, anchored at its left edge.
  auto r = engine::newRect(*g, 0, 0, 100, 20);
  r->anchorX = 0;
  // The group scales x by 2 then turns 90 degrees clockwise: the box runs
  // from y = 400 down to y = 600, 20 wide around x = 300.
  struct Case {
    Point p;
    bool hit;
  };
  for (const Case& c : {Case{{300, 450}, true}, Case{{300, 595}, true}, Case{{309, 500}, true},
                        Case{{300, 395}, false}, Case{{300, 610}, false}, Case{{315, 500}, false},
                        Case{{350, 400}, false}}) {
    EXPECT_EQ(r->hit(c.p), c.hit) << c.p.x << "," << c.p.y;
  }
}

TEST(Touch, GoesFrontToBackUntilHandledAndTapsSeparately) {
  engine::Stage stage;
  std::vector<std::string> log;
  auto back = engine::newRect(stage.scenes(), 100, 100, 200, 200);
  auto front = engine::newRect(stage.scenes(), 100, 100, 50, 50);
  back->onTouch = [&](engine::TouchEvent& e) {
    if (e.phase == TouchPhase::Began) log.push_back("back");
    return true;
  };
  front->onTouch = [&](engine::TouchEvent& e) {
    if (e.phase == TouchPhase::Began) log.push_back("front");
    return false;  // not handled: the back one gets it too
  };
  back->onTap = [&](engine::TapEvent&) {
    log.push_back("tap");
    return true;
  };
  stage.tap({100, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"front", "back", "tap"}));

  // A touch that wanders is not a tap.
  log.clear();
  stage.touch(TouchPhase::Began, {100, 100});
  stage.touch(TouchPhase::Moved, {100, 160});
  stage.touch(TouchPhase::Ended, {100, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"front", "back"}));
}

TEST(Touch, FocusKeepsLaterPhasesOnTheFocusedObject) {
  engine::Stage stage;
  auto r = engine::newRect(stage.scenes(), 50, 50, 40, 40);
  std::vector<TouchPhase> phases;
  r->onTouch = [&](engine::TouchEvent& e) {
    phases.push_back(e.phase);
    if (e.phase == TouchPhase::Began) e.stage->setFocus(r.get());
    return true;
  };
  stage.touch(TouchPhase::Began, {50, 50});
  stage.touch(TouchPhase::Moved, {500, 500});
  stage.touch(TouchPhase::Ended, {600, 600});
  EXPECT_EQ(phases,
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
}

TEST(Touch, AlertAndSystemLayersShutOutTheScenesBelow) {
  engine::Stage stage;
  int scene = 0;
  auto r = engine::newRect(stage.scenes(), 50, 50, 100, 100);
  r->onTap = [&](engine::TapEvent&) { return ++scene, true; };
  stage.tap({50, 50});
  EXPECT_EQ(scene, 1);
  auto blocker = engine::newRect(stage.alerts(), 500, 500, 10, 10);  // elsewhere on screen
  stage.tap({50, 50});
  EXPECT_EQ(scene, 1);
  blocker->removeSelf();
  stage.tap({50, 50});
  EXPECT_EQ(scene, 2);
}

TEST(ImageButton, PressedLookAndReleaseOnlyInside) {
  engine::Stage stage;
  int released = 0;
  auto b = engine::newButton(stage.scenes(), "off.png", "on.png", 100, 50, 200, 200,
                             [&](engine::TouchEvent&) { ++released; });
  stage.touch(TouchPhase::Began, {200, 200});
  EXPECT_TRUE(b->pressed());
  stage.touch(TouchPhase::Moved, {400, 400});
  EXPECT_FALSE(b->pressed());
  stage.touch(TouchPhase::Ended, {400, 400});
  EXPECT_EQ(released, 0);
  stage.tap({210, 190});
  EXPECT_EQ(released, 1);
  b->setEnabled(false);
  stage.tap({200, 200});
  EXPECT_EQ(released, 1);
}

// A press is made where the finger comes down: sliding onto a button from the
// felt and letting go there presses nothing, on a table or in an alert.
TEST(ImageButton, ATouchThatBeganElsewherePressesNothing) {
  engine::Stage stage;
  int released = 0, felt = 0;
  auto table = engine::newRect(stage.scenes(), 320, 570, 640, 1140);
  table->onTouch = [&](engine::TouchEvent&) { return ++felt, true; };
  auto b = engine::newButton(stage.scenes(), "off.png", "on.png", 100, 50, 200, 200,
                             [&](engine::TouchEvent&) { ++released; });
  stage.touch(TouchPhase::Began, {500, 900});
  stage.touch(TouchPhase::Moved, {200, 200});
  EXPECT_FALSE(b->pressed());
  stage.touch(TouchPhase::Ended, {200, 200});
  EXPECT_EQ(released, 0);
  EXPECT_EQ(felt, 3);  // the felt kept the touch it began
  stage.tap({200, 200});
  EXPECT_EQ(released, 1);
}

// The home screen's strip: tiles 460 apart in a sideways scroll view without
// bounce; `tapped` is the number of the tile last tapped.
struct TileStrip {
  explicit TileStrip(int tiles) {
    engine::ScrollOptions o;
    o.width = 640, o.height = 1140, o.vertical = false, o.bounce = false, o.scrollBar = false;
    sv = engine::newScrollView(stage.scenes(), loop, o, 320, 570);
    for (int i = 1; i <= tiles; ++i) {
      auto tile = engine::newImage(sv->content(), "tile.png", 441, 441, 460.0 * i - 160, 590);
      tile->onTap = [this, i](engine::TapEvent&) { return tapped = i, true; };
    }
  }
  engine::Loop loop;
  engine::Stage stage;
  std::shared_ptr<engine::ScrollView> sv;
  int tapped = 0;
};

TEST(ScrollView, DragsClampsWithoutBounceAndStillTapsChildren) {
  TileStrip s(9);
  s.stage.tap({300, 590});
  EXPECT_EQ(s.tapped, 1);

  s.stage.touch(TouchPhase::Began, {600, 590});
  s.stage.touch(TouchPhase::Moved, {400, 590});
  s.stage.touch(TouchPhase::Moved, {100, 590});
  s.stage.touch(TouchPhase::Ended, {100, 590});
  s.loop.advance(2000);
  EXPECT_NEAR(s.sv->offset().x, 500, 1e-6);  // no momentum after a pause-free drag is still clamped
  EXPECT_EQ(s.sv->offset().y, 0);

  // Far past the last tile: clamped at the end, never beyond, without bounce.
  for (int k = 0; k < 10; ++k) {
    s.stage.touch(TouchPhase::Began, {600, 590});
    s.stage.touch(TouchPhase::Moved, {0, 590});
    s.stage.touch(TouchPhase::Ended, {0, 590});
    s.loop.advance(100);
  }
  s.loop.advance(3000);
  const double last = 460.0 * 9 - 160 + 220.5 - 640;
  EXPECT_NEAR(s.sv->offset().x, last, 1e-6);
  s.tapped = 0;
  s.stage.tap({320, 590});
  EXPECT_EQ(s.tapped, 9);
}

TEST(ScrollView, AShortDragScrollsWithoutTappingTheTileUnderIt) {
  TileStrip s(3);
  s.stage.touch(TouchPhase::Began, {300, 590});
  s.stage.touch(TouchPhase::Moved, {288, 590});  // past the drag start, within the tap slop
  s.stage.touch(TouchPhase::Ended, {288, 590});
  EXPECT_NEAR(s.sv->offset().x, 12, 1e-6);
  EXPECT_EQ(s.tapped, 0);
}
