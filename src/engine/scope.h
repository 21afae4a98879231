#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/background.h"
#include "engine/loop.h"

namespace engine {

class Keys;

// Owns every timer, tween, per-frame and key listener a screen starts;
// cancel() (or destruction) stops them all, so nothing of a left screen
// runs again.
class Scope {
 public:
  Scope(Loop& loop, Keys* keys = nullptr) : loop_(&loop), keys_(keys) {}
  ~Scope() { cancel(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  Timer after(Ms delay, std::function<void()> fn, int repeat = 1);
  Tween tween(const std::shared_ptr<DisplayObject>& target, const TweenSpec& params);
  FrameListener onFrame(std::function<void(Ms)> fn);
  // Listens for hardware keys until the scope is cancelled.
  void onKey(std::function<bool(const struct KeyEvent&)> fn);
  void cancelKeys();
  // Cancels the background job with the scope (Worker::start does this).
  void keep(BackgroundWork work);
  // Runs fn when the scope is cancelled (closing what a screen opened).
  void onCancel(std::function<void()> fn) { cleanups_.push_back(std::move(fn)); }

  void cancel();
  Loop& loop() const { return *loop_; }

 private:
  Loop* loop_;
  Keys* keys_;
  std::vector<Timer> timers_;
  std::vector<Tween> tweens_;
  std::vector<FrameListener> frames_;
  std::vector<BackgroundWork> works_;  // the finished and cancelled pruned
  std::vector<int> keyIds_;
  std::vector<std::function<void()>> cleanups_;
};

}  // namespace engine
