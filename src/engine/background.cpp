/*
 * Runs queued jobs step by step on the loop's thread and hands finished ones back for completion.
 * start() wraps the two closures in a shared Job, queues it and returns a handle to the same Job,
 * so a cancel through the handle is seen by the queue. runSteps() works on the front job until its
 * step answers true, then posts finish() to the loop.
 */
#include "engine/background.h"

#include "engine/scope.h"

namespace engine {

void BackgroundWork::cancel() {
  if (job_) job_->cancelled = true;
}

bool BackgroundWork::pending() const {
  return job_ && !job_->cancelled && !job_->finished;
}

BackgroundWork Worker::start(std::function<bool()> step, std::function<void()> done) {
  auto job = std::make_shared<BackgroundWork::Job>();
  job->step = std::move(step);
  job->done = std::move(done);
  enqueue(job);
  return BackgroundWork(std::move(job));
}

BackgroundWork Worker::start(Scope& scope, std::function<bool()> step, std::function<void()> done) {
  BackgroundWork work = start(std::move(step), std::move(done));
  scope.keep(work);
  return work;
}

void Worker::finish(const JobPtr& job) {
  // A cancel can still come between the posting of this call and its run, so the flag is read
  // again here.
  if (job->cancelled || job->finished) return;
  // Set before done() runs, so pending() already answers false inside it.
  job->finished = true;
  // The job's closures go with it: what they hold is let go at once.
  auto done = std::move(job->done);
  job->step = nullptr;
  if (done) done();
}

FrameSlicedWorker::FrameSlicedWorker(Loop& loop, Budget budget) : loop_(loop), budget_(budget) {}

FrameSlicedWorker::~FrameSlicedWorker() {
  listener_.remove();
}

void FrameSlicedWorker::enqueue(JobPtr job) {
  jobs_.push_back(std::move(job));
  if (!listener_.active()) listener_ = loop_.onFrame([this](Ms) { runSlice(); });
}

bool Worker::runSteps(std::deque<JobPtr>& jobs, Loop& loop, const TimePoint* until) {
  bool stepped = false;
  while (!jobs.empty()) {
    // A share of its own keeps the job alive past pop_front() and into the posted call.
    const JobPtr job = jobs.front();
    if (job->cancelled) {
      jobs.pop_front();
      continue;
    }
    // Within the time given, but never a slice without progress.
    if (until && stepped && std::chrono::steady_clock::now() >= *until) return true;
    stepped = true;
    if (job->step()) {
      jobs.pop_front();
      // done() on a later frame, as the thread worker's completion comes.
      loop.post([job] { finish(job); });
    }
  }
  return false;
}

void FrameSlicedWorker::runSlice() {
  const TimePoint until = std::chrono::steady_clock::now() + budget_;
  if (!runSteps(jobs_, loop_, budget_ == Budget::zero() ? nullptr : &until)) listener_.remove();
}

bool PresenterSlicedWorker::runUntil(TimePoint until) {
  return runSteps(jobs_, loop_, &until);
}

}  // namespace engine
