/*
 * Pins down when the loop runs things, on virtual time: nothing here sleeps, and advance moves the
 * clock and runs the frames that fall within the step. Frames come every 1000/60 ms, about 16.67,
 * and timers, tweens, posted work and sprites all act on those frames. A Scope ties such work to a
 * lifetime and cancels what is left when it ends.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/display.h"
#include "engine/loop.h"
#include "engine/scope.h"
#include "support/harness.h"

using engine::Loop;
using engine::Ms;

TEST(Loop, RunsSixtyFramesASecondOnVirtualTime) {
  Loop loop;
  int frames = 0;
  loop.onFrame([&](Ms) { ++frames; });
  EXPECT_EQ(loop.advance(1000), 1000);
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(loop.now(), 1000);
  loop.advance(10);  // less than a frame: no frame runs yet
  EXPECT_EQ(frames, 60);
  // The clock reaches 1017 and the 61st frame is due at about 1016.67, so exactly one more runs.
  loop.advance(7);
  EXPECT_EQ(frames, 61);
}

TEST(Loop, TimersFireAtTheirFrameInDueOrder) {
  Loop loop;
  std::vector<std::pair<int, Ms>> fired;
  loop.after(300, [&] { fired.push_back({2, loop.now()}); });
  loop.after(100, [&] { fired.push_back({1, loop.now()}); });
  // Due at the same time as the first timer made, so the two must run in the order they were made.
  loop.after(300, [&] { fired.push_back({3, loop.now()}); });
  loop.advance(299);
  ASSERT_EQ(fired.size(), 1u);
  loop.advance(1);
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_EQ(fired[0], (std::pair<int, Ms>{1, 100}));
  EXPECT_EQ(fired[1], (std::pair<int, Ms>{2, 300}));
  EXPECT_EQ(fired[2], (std::pair<int, Ms>{3, 300}));
}

TEST(Loop, RepeatCountPauseResumeAndCancel) {
  Loop loop;
  int n = 0;
  loop.after(
      100, [&] { ++n; }, 3);
  loop.advance(1000);
  EXPECT_EQ(n, 3);

  int m = 0;
  auto t = loop.after(
      100, [&] { ++m; }, 0);  // for ever
  // Fires at 100 and 200 ms after it was made; the third is still 50 ms off.
  loop.advance(250);
  EXPECT_EQ(m, 2);
  t.pause();
  loop.advance(1000);
  EXPECT_EQ(m, 2);
  t.resume();  // 50 ms were left when it paused
  loop.advance(50);
  EXPECT_EQ(m, 3);
  t.cancel();
  loop.advance(1000);
  EXPECT_EQ(m, 3);
  EXPECT_FALSE(t.active());
}

// The inner timer is due at once but is made during the frame at 100 ms, so it runs in the next
// one, at 116.67, read as 116. This keeps a timer that remakes itself with no delay from holding
// one frame for ever.
TEST(Loop, ATimerMadeByATimerWaitsForALaterFrame) {
  Loop loop;
  Ms innerAt = -1;
  loop.after(100, [&] { loop.after(0, [&] { innerAt = loop.now(); }); });
  loop.advance(100);
  EXPECT_EQ(innerAt, -1);
  loop.advance(17);
  EXPECT_EQ(innerAt, 116);
}

TEST(Loop, PostedWorkFromAnotherThreadRunsOnTheLoop) {
  Loop loop;
  std::thread::id ranOn;
  std::thread worker([&] { loop.post([&] { ranOn = std::this_thread::get_id(); }); });
  worker.join();
  // A default thread id stands for no thread: post has only queued the work, though the worker has
  // already ended.
  EXPECT_EQ(ranOn, std::thread::id());
  loop.advance(17);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Tween, InterpolatesEveryPropertyAndCompletesOnce) {
  Loop loop;
  engine::Group root;
  auto img = engine::newImage(root, "a.png", 100, 50, 0, 0);
  int done = 0;
  engine::TweenSpec s;
  s.time = 1000, s.delay = 500, s.x = 100.0, s.y = -100.0, s.alpha = 0.0, s.rotation = 90.0;
  s.xScale = 2.0, s.yScale = 3.0, s.width = 200.0, s.onComplete = [&] { ++done; };
  loop.tween(img, s);
  loop.advance(500);
  EXPECT_DOUBLE_EQ(img->x, 0);  // still in its delay
  // The tween runs from 500 to 1500 ms, so at 1000 it is half way: x at 50, alpha at 0.5 and width
  // at 150, between 100 and 200. The tolerances leave room for the frame it was last moved on.
  loop.advance(500);
  EXPECT_NEAR(img->x, 50, 1.0);
  EXPECT_NEAR(img->alpha, 0.5, 0.02);
  EXPECT_NEAR(img->width(), 150, 2.0);
  // Goes past the end at 1500 ms; the last step must set the exact targets, not values near them.
  loop.advance(600);
  EXPECT_DOUBLE_EQ(img->x, 100);
  EXPECT_DOUBLE_EQ(img->y, -100);
  EXPECT_DOUBLE_EQ(img->rotation, 90);
  EXPECT_DOUBLE_EQ(img->xScale, 2);
  EXPECT_DOUBLE_EQ(img->yScale, 3);
  EXPECT_DOUBLE_EQ(img->width(), 200);
  EXPECT_EQ(done, 1);
}

TEST(Tween, ARemovedObjectsTweenNeverCompletes) {
  Loop loop;
  engine::Group root;
  auto img = engine::newImage(root, "a.png", 10, 10, 0, 0);
  bool done = false;
  engine::TweenSpec s;
  s.time = 300, s.x = 50.0, s.onComplete = [&] { done = true; };
  loop.tween(img, s);
  loop.advance(100);
  // Removed at 100 of 300 ms: the tween is dropped together with its callback, not finished early.
  img->removeSelf();
  loop.advance(1000);
  EXPECT_FALSE(done);
}

TEST(Scope, CancelStopsTimersTweensAndFrameListeners) {
  Loop loop;
  engine::Group root;
  auto img = engine::newImage(root, "a.png", 10, 10, 0, 0);
  int timers = 0, frames = 0;
  bool tweenDone = false;
  {
    engine::Scope scope(loop);
    scope.after(
        100, [&] { ++timers; }, 0);
    scope.onFrame([&](Ms) { ++frames; });
    engine::TweenSpec s;
    s.time = 500, s.x = 10.0, s.onComplete = [&] { tweenDone = true; };
    scope.tween(img, s);
    loop.advance(250);
  }  // the screen is left
  // Taken after the scope is gone, so any later growth means that something outlived it.
  const int t = timers, f = frames;
  loop.advance(2000);
  EXPECT_EQ(timers, t);
  EXPECT_EQ(frames, f);
  EXPECT_FALSE(tweenDone);
  EXPECT_LT(img->x, 10);
}

TEST(Sprite, PlaysItsFramesOnTheLoopsTimeAndStopsAtTheEndUnlessLooping) {
  testing_support::Harness h;
  auto once = std::make_shared<engine::Sprite>(std::vector<std::string>{"a.png", "b.png", "c.png"},
                                               50, 50, 100, false);
  auto looping = std::make_shared<engine::Sprite>(std::vector<std::string>{"x.png", "y.png"}, 50,
                                                  50, 100, true);
  h.rt.stage.scenes().insert(once);
  h.rt.stage.scenes().insert(looping);
  int ended = 0;
  once->onEnded = [&] { ++ended; };
  once->play();
  looping->play();
  h.advance(17);
  EXPECT_EQ(once->currentPath(), "a.png");
  h.advance(100);
  EXPECT_EQ(once->currentPath(), "b.png");
  // By 317 ms the three pictures have had their 100 ms each; the one that does not loop stops on
  // its last picture and reports its end once.
  h.advance(200);
  EXPECT_EQ(once->currentPath(), "c.png");
  EXPECT_FALSE(once->playing());
  EXPECT_EQ(ended, 1);
  h.advance(1000);
  EXPECT_EQ(once->currentPath(), "c.png");
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(looping->playing());
}
