#include "engine/background.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/loop.h"
#include "engine/scope.h"

using engine::FrameSlicedWorker;
using engine::Loop;

namespace {

// A job of n steps that counts them, and whether its completion ran.
struct Counting {
  std::atomic<int> steps{0};
  int done = 0;
  std::atomic<bool> offLoop{false};
  std::function<bool()> step(int n, std::thread::id loopThread) {
    return [this, n, loopThread] {
      if (std::this_thread::get_id() != loopThread) offLoop = true;
      return ++steps >= n;
    };
  }
};

}  // namespace

TEST(BackgroundWork, OnVirtualTimeStepsRunInTheNextFrameAndDoneInTheOneAfter) {
  Loop loop;
  FrameSlicedWorker worker(loop);
  Counting job;
  auto work = worker.start(job.step(5, std::this_thread::get_id()), [&] { ++job.done; });
  EXPECT_TRUE(work.pending());
  EXPECT_EQ(job.steps, 0);  // nothing runs inside start()
  loop.step();
  EXPECT_EQ(job.steps, 5);
  EXPECT_EQ(job.done, 0);
  loop.step();
  EXPECT_EQ(job.done, 1);
  EXPECT_FALSE(work.pending());
  loop.advance(1000);
  EXPECT_EQ(job.done, 1);
}

TEST(BackgroundWork, ABudgetSpreadsTheStepsOverFramesWithAtLeastOneAFrame) {
  Loop loop;
  FrameSlicedWorker worker(loop, std::chrono::nanoseconds(1));
  Counting first, second;
  worker.start(first.step(3, std::this_thread::get_id()), [&] { ++first.done; });
  worker.start(second.step(1, std::this_thread::get_id()), [&] { ++second.done; });
  for (int frame = 1; frame <= 3; ++frame) {
    loop.step();
    EXPECT_EQ(first.steps, frame);
  }
  EXPECT_EQ(second.steps, 0);  // jobs run one after another
  loop.step();
  EXPECT_EQ(first.done, 1);
  EXPECT_EQ(second.steps, 1);
  loop.step();
  EXPECT_EQ(second.done, 1);
}

TEST(BackgroundWork, LeavingTheScopeCancelsSoDoneNeverRuns) {
  Loop loop;
  FrameSlicedWorker worker(loop);
  Counting job;
  {
    engine::Scope scope(loop);
    worker.start(scope, job.step(2, std::this_thread::get_id()), [&] { ++job.done; });
    loop.step();  // the steps are done, the completion waits for the next frame
  }
  loop.advance(100);
  EXPECT_EQ(job.done, 0);
  // A job cancelled before it began never steps.
  Counting later;
  auto work = worker.start(later.step(1, std::this_thread::get_id()), [&] { ++later.done; });
  work.cancel();
  loop.advance(100);
  EXPECT_EQ(later.steps, 0);
  EXPECT_EQ(later.done, 0);
}

TEST(BackgroundWork, TheThreadWorkerStepsOffTheLoopAndPostsItsCompletion) {
  Loop loop;
  auto worker = engine::makePlatformWorker(loop);
  Counting job;
  auto work = worker->start(job.step(4, std::this_thread::get_id()), [&] { ++job.done; });
  // The completion is posted once the steps are done: wait for it, not for time.
  while (!loop.busy()) std::this_thread::yield();
  EXPECT_EQ(job.steps, 4);
  EXPECT_TRUE(job.offLoop);
  EXPECT_EQ(job.done, 0);  // only the loop runs it
  loop.step();
  EXPECT_EQ(job.done, 1);

  // Cancelled while its completion waits on the loop: it never runs.
  Counting cancelled;
  auto second =
      worker->start(cancelled.step(1, std::this_thread::get_id()), [&] { ++cancelled.done; });
  while (!loop.busy()) std::this_thread::yield();
  second.cancel();
  loop.step();
  EXPECT_EQ(cancelled.done, 0);
}

TEST(BackgroundWork, TheThreadWorkerStopsMidJobWhenDestroyed) {
  Loop loop;
  std::atomic<int> steps{0};
  {
    auto worker = engine::makePlatformWorker(loop);
    worker->start([&] { return ++steps > 1000000000; }, [] {});
    while (steps == 0) std::this_thread::yield();
  }
  const int seen = steps;
  EXPECT_LT(seen, 1000000000);
  loop.advance(100);
  EXPECT_EQ(steps, seen);
}

TEST(BackgroundWork, AFinishedJobLetsGoOfWhatItHeldWhileItsScopeLives) {
  Loop loop;
  FrameSlicedWorker worker(loop);
  engine::Scope scope(loop);
  std::weak_ptr<int> held;
  {
    auto payload = std::make_shared<int>(7);
    held = payload;
    worker.start(
        scope, [payload] { return true; }, [payload] {});
  }
  loop.step();
  loop.step();
  EXPECT_TRUE(held.expired()) << "a finished job's closures are let go at once";
  // Hand after hand on one screen: the scope keeps only what still runs.
  for (int i = 0; i < 100; ++i)
    worker
        .start(
            scope, [] { return true; }, [] {})
        .cancel();
  auto last = worker.start(
      scope, [] { return true; }, [] {});
  scope.cancel();
  EXPECT_FALSE(last.pending());
}

TEST(BackgroundWork, ThePresentersSlicesRunUntilTheTimeItGivesWithAtLeastOneStep) {
  Loop loop;
  engine::PresenterSlicedWorker worker(loop);
  Counting job;
  worker.start(job.step(3, std::this_thread::get_id()), [&] { ++job.done; });
  loop.advance(100);
  EXPECT_EQ(job.steps, 0);  // frames alone run nothing
  const auto past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  EXPECT_TRUE(worker.runUntil(past));
  EXPECT_EQ(job.steps, 1);
  EXPECT_FALSE(worker.runUntil(std::chrono::steady_clock::now() + std::chrono::hours(1)));
  EXPECT_EQ(job.steps, 3);
  EXPECT_TRUE(worker.idle());
  EXPECT_EQ(job.done, 0);  // on the next frame, as everywhere
  loop.step();
  EXPECT_EQ(job.done, 1);
}
