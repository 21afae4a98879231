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
  if (job->cancelled || job->finished) return;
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

void FrameSlicedWorker::runSlice() {
  const auto until = std::chrono::steady_clock::now() + budget_;
  bool stepped = false;
  while (!jobs_.empty()) {
    const JobPtr job = jobs_.front();
    if (job->cancelled) {
      jobs_.pop_front();
      continue;
    }
    // Within the budget, but never a frame without progress.
    if (budget_ != Budget::zero() && stepped && std::chrono::steady_clock::now() >= until) return;
    stepped = true;
    if (job->step()) {
      jobs_.pop_front();
      // done() on a later frame, as the thread worker's completion comes.
      loop_.post([job] { finish(job); });
    }
  }
  listener_.remove();
}

}  // namespace engine
