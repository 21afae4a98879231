// When a presenter must draw and how long it may sleep.
#include "engine/rest_watch.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace engine;

struct Screen {
  Loop loop;
  Group root;
  RestWatch watch{loop, root};
  std::shared_ptr<Image> card = newImage(root, "images/s1.png", 100, 140, 50, 70);

  // Runs one frame and reports whether it had to be drawn.
  bool frame() {
    loop.step();
    return watch.needsDraw();
  }
};

TEST(RestWatch, DrawsTheFirstFrameAndThenOnlyFramesThatChange) {
  Screen s;
  EXPECT_TRUE(s.frame());
  EXPECT_FALSE(s.frame());
  // Every kind of change a screen makes shows in the next frame.
  const std::function<void()> changes[] = {
      [&] { s.card->x += 1; },
      [&] { s.card->alpha = 0.5; },
      [&] { s.card->rotation = -90; },
      [&] { s.card->path = "images/h1.png"; },
      [&] { s.card->visible = false; },
      [&] { s.card->visible = true; },
      [&] {
        newText(s.root, "5000", 10, 10, TextStyle{"system", 24});
      },
      [&] { static_cast<Text&>(*s.root.children().back()).setText("5010"); },
      [&] { s.root.children().back()->removeSelf(); },
  };
  for (const auto& change : changes) {
    change();
    EXPECT_TRUE(s.frame());
    EXPECT_FALSE(s.frame());
  }
  EXPECT_TRUE(s.watch.needsDraw(7));  // the window changed
  s.watch.invalidate();
  EXPECT_TRUE(s.watch.needsDraw(7));
}

TEST(RestWatch, RestsUntilTheNextTimerOnlyWhenNothingMoves) {
  Screen s;
  s.frame();
  EXPECT_EQ(s.watch.restFor(), 0);  // just drawn: not yet at rest
  s.frame();
  s.frame();
  EXPECT_EQ(s.watch.restFor(), RestWatch::kMaxRestMs);
  Timer t = s.loop.after(40, [] {});
  EXPECT_EQ(s.watch.restFor(), 50);  // due at 90 ms: the frame at 100 ms runs it
  t.pause();
  EXPECT_EQ(s.watch.restFor(), RestWatch::kMaxRestMs);
  t.cancel();

  // A tween still waiting out its delay changes nothing yet: it wakes the
  // loop when it begins, as a timer would; once under way it keeps frames
  // coming.
  TweenSpec fade;
  fade.alpha = 0.0;
  fade.time = 200;
  fade.delay = 60;
  Tween tween = s.loop.tween(s.card, fade);
  EXPECT_EQ(s.watch.restFor(), 66);           // begins at 110 ms: the frame at 116 ms
  for (int i = 0; i < 3; ++i) s.loop.step();  // 50 ms on: still waiting
  EXPECT_GT(s.watch.restFor(), 0);
  s.loop.step();
  s.loop.step();  // under way
  EXPECT_EQ(s.watch.restFor(), 0);
  s.frame();
  EXPECT_EQ(s.watch.restFor(), 0);
  tween.cancel();
  s.frame();
  s.frame();
  EXPECT_EQ(s.watch.restFor(), RestWatch::kMaxRestMs);

  // So does a completion posted by a worker, which also wakes the presenter.
  int woken = 0;
  s.loop.setWaker([&] { ++woken; });
  s.loop.post([] {});
  EXPECT_EQ(woken, 1);
  EXPECT_EQ(s.watch.restFor(), 0);
  s.frame();
  EXPECT_EQ(s.watch.restFor(), RestWatch::kMaxRestMs);

  // Time handed to the loop but short of a frame is already waited: the
  // presenter wakes when the real clock reaches the frame, not a frame on.
  Screen late;
  for (int i = 0; i < 3; ++i) late.frame();  // the frame at 50 ms
  late.loop.advance(10);                     // 60 ms: short of the frame at 66 ms
  Timer due = late.loop.after(40, [] {});    // at 90 ms: the frame at 100 ms runs it
  EXPECT_EQ(late.watch.restFor(), 40);
}

TEST(RestWatch, AStepOfASteadyTimerKeepsTheRestAndOtherWorkEndsIt) {
  Screen s;
  for (int i = 0; i < 3; ++i) s.frame();
  ASSERT_GT(s.watch.restFor(), 0);
  // A blink's step every other frame: each is drawn, and the loop rests on
  // until the next one.
  Timer blink = s.loop.after(
      33, [&] { s.card->alpha = s.card->alpha == 1 ? 0.5 : 1; }, 0);
  blink.setSteady();
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(s.frame());
    EXPECT_TRUE(s.frame()) << "step " << i;
    EXPECT_GE(s.watch.restFor(), 32) << "step " << i;  // over the frame between
  }
  // An ordinary timer's change ends the rest.
  blink.cancel();
  s.loop.after(0, [&] { s.card->x += 1; });
  EXPECT_TRUE(s.frame());
  EXPECT_EQ(s.watch.restFor(), 0);
}

}  // namespace
