#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/tween.h"

namespace engine {

using Ms = std::int64_t;

class Loop;

// A handle to a one-shot or repeating timer. Copies share the timer; a
// default handle refers to nothing and every call on it is a no-op.
class Timer {
 public:
  Timer() = default;
  void cancel();
  void pause();
  void resume();
  bool active() const;  // scheduled, not cancelled and not finished
  // Its firing only changes what it draws (a blink's step): a loop at rest
  // may rest on straight after it, without a frame to see that nothing
  // else changed.
  void setSteady();

 private:
  friend class Loop;
  struct State;
  explicit Timer(std::weak_ptr<State> s) : state_(std::move(s)) {}
  std::weak_ptr<State> state_;
};

// A handle to a per-frame listener.
class FrameListener {
 public:
  FrameListener() = default;
  void remove();
  bool active() const;

 private:
  friend class Loop;
  struct State;
  explicit FrameListener(std::weak_ptr<State> s) : state_(std::move(s)) {}
  std::weak_ptr<State> state_;
};

// The single event loop: virtual milliseconds in frames of 60 a second.
// Everything (input, timers, tweens, per-frame listeners and posted
// completions) runs on the thread that calls advance().
class Loop {
 public:
  static constexpr int kFps = 60;

  Loop();
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  // The time of the first frame at or after t.
  static Ms frameAtOrAfter(Ms t) {
    const Ms n = (std::max<Ms>(0, t) * kFps + 999) / 1000;
    return n * 1000 / kFps;
  }

  // Time of the frame being run or last run.
  Ms now() const { return now_; }
  // Time reached by advance(): at or up to a frame past now().
  Ms horizon() const { return horizon_; }
  std::int64_t frameCount() const { return frame_; }

  // Runs every frame whose time is at most now() + ms, then leaves the
  // clock at that point. Returns the new time.
  Ms advance(Ms ms);
  // Runs exactly one frame (the next one); returns its time.
  Ms step();

  // repeat: how many times the timer fires; 0 for ever.
  Timer after(Ms delay, std::function<void()> fn, int repeat = 1);
  FrameListener onFrame(std::function<void(Ms now)> fn);
  Tween tween(const std::shared_ptr<class DisplayObject>& target, const TweenSpec& params);
  void cancelTweensOf(const DisplayObject* target);

  // Thread-safe: runs fn on the loop at the start of the next frame.
  void post(std::function<void()> fn);
  // Called (on the posting thread) after each post, so that a presenter
  // sleeping for input wakes up for it.
  void setWaker(std::function<void()> fn);

  // When the earliest running timer is due; nothing when none runs.
  std::optional<Ms> nextTimerDue() const;
  // Whether a tween runs or a completion waits: the next frame has work.
  bool busy() const;
  // As busy, but a tween still waiting out its delay changes nothing yet:
  // whether the next frame may look different by itself.
  bool moving() const;
  // When the earliest tween still waiting out its delay begins; nothing
  // when none waits.
  std::optional<Ms> nextTweenStart() const;

  // Whether the last frame's only work was steady timers' steps (at least
  // one): no other timer, tween or completion ran.
  bool lastFrameSteady() const { return steadyRan_ && !otherRan_; }

  // Called after each frame's work, e.g. by a presenter.
  std::function<void()> afterFrame;

 private:
  void runFrame(Ms t);
  void runTimers();
  void runTweens();
  void runFrameListeners();
  void runPosted();

  Ms now_ = 0;
  Ms horizon_ = 0;  // virtual time reached by advance(), may lie between frames
  std::int64_t frame_ = 0;
  std::uint64_t seq_ = 0;
  std::vector<std::shared_ptr<Timer::State>> timers_;
  std::vector<std::shared_ptr<FrameListener::State>> frameListeners_;
  std::vector<std::shared_ptr<Tween::State>> tweens_;
  mutable std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::function<void()> waker_;
  bool steadyRan_ = false, otherRan_ = false;  // in the last frame
};

}  // namespace engine
