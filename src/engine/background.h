#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>

#include "engine/loop.h"

namespace engine {

class Scope;

// Work too long for one frame (a coach's analysis), done away from the
// frames with its result handed back to the loop.
//
// The contract:
// - A job is a series of small steps: step() does one bounded piece and
//   answers true when the job is finished. Steps may run on another thread,
//   so they touch only what the job owns (its inputs copied in, its result)
//   and shared data that nothing changes.
// - done() runs on the loop, on a frame after the one the job was started
//   in, and only when the job was not cancelled. A frame is never late for
//   the job.
// - cancel() (from the loop; the scope that started it calls it when the
//   screen is left) means done() never runs; a step under way finishes.
//   The job's closures may be let go on the worker's thread, so done()
//   holds plain pointers to the screen, never a share of its objects.
//
// The desktop runs jobs on a worker thread and posts their completion; the
// browser, which has no threads, runs steps at the end of frames within a
// time budget; headless runs on virtual time, where a job's steps all run in
// the first frame after its start and done() in the frame after that, so
// tests and automation see the same frames every time.
class BackgroundWork {
 public:
  BackgroundWork() = default;  // refers to nothing; cancel() is a no-op
  void cancel();
  // Started, not cancelled, and done() not yet run.
  bool pending() const;

  struct Job {
    std::function<bool()> step;  // off the loop
    std::function<void()> done;  // on the loop
    std::atomic<bool> cancelled{false};
    bool finished = false;  // done() ran (loop only)
  };

 private:
  friend class Worker;
  explicit BackgroundWork(std::shared_ptr<Job> job) : job_(std::move(job)) {}
  std::shared_ptr<Job> job_;
};

// Runs background jobs one after another, in the order they were started.
class Worker {
 public:
  virtual ~Worker() = default;
  BackgroundWork start(std::function<bool()> step, std::function<void()> done);
  // As start(); the scope cancels the job when it goes.
  BackgroundWork start(Scope& scope, std::function<bool()> step, std::function<void()> done);

 protected:
  using JobPtr = std::shared_ptr<BackgroundWork::Job>;
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual void enqueue(JobPtr job) = 0;
  // On the loop: done() unless the job was cancelled meanwhile.
  static void finish(const JobPtr& job);
  // Steps of the waiting jobs, on the loop's thread, until `until` (every
  // one without it) but at least one; each finished job's done() is posted
  // for the next frame. Whether jobs still wait.
  static bool runSteps(std::deque<JobPtr>& jobs, Loop& loop, const TimePoint* until);
};

// Steps on the loop's own thread, run after each frame's other work. With a
// budget, steps run until the budget is spent (at least one step a frame);
// without one, every step of the waiting jobs runs in that frame.
class FrameSlicedWorker final : public Worker {
 public:
  using Budget = std::chrono::steady_clock::duration;
  explicit FrameSlicedWorker(Loop& loop, Budget budget = Budget::zero());
  ~FrameSlicedWorker() override;
  FrameSlicedWorker(const FrameSlicedWorker&) = delete;
  FrameSlicedWorker& operator=(const FrameSlicedWorker&) = delete;

 private:
  void enqueue(JobPtr job) override;
  void runSlice();

  Loop& loop_;
  Budget budget_;  // zero: no limit (virtual time)
  std::deque<JobPtr> jobs_;
  FrameListener listener_;  // only while jobs wait
};

// Steps on the loop's own thread, run only when the presenter gives them
// time: the browser's page, after a frame is drawn, in what is left of it.
class PresenterSlicedWorker final : public Worker {
 public:
  explicit PresenterSlicedWorker(Loop& loop) : loop_(loop) {}
  // Steps until `until`, at least one while a job waits. Whether jobs wait
  // still.
  bool runUntil(TimePoint until);
  bool idle() const { return jobs_.empty(); }

 private:
  void enqueue(JobPtr job) override { jobs_.push_back(std::move(job)); }

  Loop& loop_;
  std::deque<JobPtr> jobs_;
};

// The platform's worker. On the desktop a thread: completions are posted to
// the loop; destroying the worker stops it after the step under way. In the
// browser, frame slices of a few milliseconds (the page itself gives a
// PresenterSlicedWorker the time its frames leave).
std::unique_ptr<Worker> makePlatformWorker(Loop& loop);

}  // namespace engine
