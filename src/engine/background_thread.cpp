#include "engine/background.h"

#ifdef __EMSCRIPTEN__

namespace engine {
// The browser has no threads: its jobs are sliced over frames.
std::unique_ptr<Worker> makePlatformWorker(Loop& loop) {
  return std::make_unique<FrameSlicedWorker>(loop, std::chrono::milliseconds(4));
}
}  // namespace engine

#else

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

namespace {

// One thread runs the jobs one after another, step by step, so that a
// cancelled job or a stop is seen between steps.
class ThreadWorker final : public Worker {
 public:
  explicit ThreadWorker(Loop& loop) : loop_(loop) {
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
  }
  ~ThreadWorker() override {
    thread_.request_stop();
    wake_.notify_all();
  }

 private:
  void enqueue(JobPtr job) override {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  void run(std::stop_token stop) {
    for (;;) {
      JobPtr job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
        if (stop.stop_requested()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      bool finished = false;
      while (!finished && !job->cancelled && !stop.stop_requested()) finished = job->step();
      if (finished && !stop.stop_requested()) loop_.post([job] { finish(job); });
    }
  }

  Loop& loop_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<JobPtr> jobs_;
  std::jthread thread_;  // last: joined before the members above go
};

}  // namespace

std::unique_ptr<Worker> makePlatformWorker(Loop& loop) {
  return std::make_unique<ThreadWorker>(loop);
}

}  // namespace engine

#endif
