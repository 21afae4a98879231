/*
 * Runs posted callbacks, timers, tweens and per-frame listeners in frames of virtual time. The
 * loop's vectors own the states and the handles hold weak pointers, so a call on a handle whose
 * entry was erased does nothing. Cancelling or removing only sets a flag; the entry is erased at
 * the end of the pass that walks its list, which lets callbacks cancel or add work while that pass
 * runs. The lock guards the posted callbacks and the waker alone.
 */
#include "engine/loop.h"

#include <algorithm>
#include <cmath>

#include "engine/display.h"

namespace engine {

struct Timer::State {
  Ms due = 0;
  Ms delay = 0;
  int remaining = 1;  // 0: for ever
  std::function<void()> fn;
  bool cancelled = false;
  bool paused = false;
  bool steady = false;
  Ms leftWhenPaused = 0;
  std::uint64_t seq = 0;
  // Frame numbers start at 0, so -1 marks a timer that has not fired in any frame.
  std::int64_t lastFrame = -1;
  const Ms* clock = nullptr;  // the owning loop's time, for pause and resume
};

struct FrameListener::State {
  std::function<void(Ms)> fn;
  bool removed = false;
};

struct Tween::State {
  std::weak_ptr<DisplayObject> target;
  TweenSpec params;
  Ms start = 0;  // when the delay is over
  bool begun = false;
  bool cancelled = false;
  // Values at the moment the tween begins.
  double x0 = 0, y0 = 0, alpha0 = 0, rot0 = 0, xs0 = 0, ys0 = 0, w0 = 0;
};

void Timer::cancel() {
  if (auto s = state_.lock()) s->cancelled = true;
}
bool Timer::active() const {
  auto s = state_.lock();
  return s && !s->cancelled;
}

void Timer::setSteady() {
  if (auto s = state_.lock()) s->steady = true;
}

void FrameListener::remove() {
  if (auto s = state_.lock()) s->removed = true;
}
bool FrameListener::active() const {
  auto s = state_.lock();
  return s && !s->removed;
}

void Tween::cancel() {
  if (auto s = state_.lock()) s->cancelled = true;
}
bool Tween::active() const {
  auto s = state_.lock();
  return s && !s->cancelled;
}

double ease(Easing e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Easing::Linear:
      return t;
    case Easing::InQuad:
      return t * t;
    case Easing::OutQuad:
      return t * (2 - t);
    case Easing::InOutQuad:
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    // Passes the target and comes back: t = 0.5 gives about 1.09, t = 1 gives exactly 1. Tweened
    // values can therefore go beyond their end value for a while.
    case Easing::OutBack: {
      const double c1 = 1.70158, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
    }
  }
  return t;
}

Loop::Loop() = default;
Loop::~Loop() = default;

void Timer::pause() {
  auto s = state_.lock();
  if (!s || s->cancelled || s->paused) return;
  s->paused = true;
  // Keeps the time left, not the due time: due 100 paused at 66 leaves 34, and resuming at 200
  // makes it due at 234. An overdue timer keeps 0.
  s->leftWhenPaused = std::max<Ms>(0, s->due - *s->clock);
}

void Timer::resume() {
  auto s = state_.lock();
  if (!s || s->cancelled || !s->paused) return;
  s->paused = false;
  s->due = *s->clock + s->leftWhenPaused;
}

Timer Loop::after(Ms delay, std::function<void()> fn, int repeat) {
  auto s = std::make_shared<Timer::State>();
  s->delay = std::max<Ms>(0, delay);
  s->due = now_ + s->delay;
  // A negative count becomes 0 and so repeats for ever.
  s->remaining = std::max(0, repeat);
  s->fn = std::move(fn);
  s->seq = seq_++;
  s->clock = &now_;
  timers_.push_back(s);
  return Timer(s);
}

FrameListener Loop::onFrame(std::function<void(Ms)> fn) {
  auto s = std::make_shared<FrameListener::State>();
  s->fn = std::move(fn);
  frameListeners_.push_back(s);
  return FrameListener(s);
}

Tween Loop::tween(const std::shared_ptr<DisplayObject>& target, const TweenSpec& params) {
  auto s = std::make_shared<Tween::State>();
  s->target = target;
  s->params = params;
  s->start = now_ + std::max<Ms>(0, params.delay);
  tweens_.push_back(s);
  return Tween(s);
}

void Loop::cancelTweensOf(const DisplayObject* target) {
  for (auto& t : tweens_) {
    auto obj = t->target.lock();
    // Tweens whose target no longer exists are cancelled along with those asked for.
    if (!obj || obj.get() == target) t->cancelled = true;
  }
}

void Loop::post(std::function<void()> fn) {
  std::function<void()> wake;
  {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
    // Copied under the lock but called after it is released, so a waker that itself calls post()
    // does not deadlock on the mutex.
    wake = waker_;
  }
  if (wake) wake();
}

void Loop::setWaker(std::function<void()> fn) {
  std::lock_guard lock(postedMutex_);
  waker_ = std::move(fn);
}

std::optional<Ms> Loop::nextTimerDue() const {
  std::optional<Ms> due;
  for (const auto& s : timers_) {
    // A paused timer's due time is stale until resume() sets it anew.
    if (s->cancelled || s->paused) continue;
    if (!due || s->due < *due) due = s->due;
  }
  return due;
}

bool Loop::busy() const {
  for (const auto& t : tweens_) {
    if (!t->cancelled) return true;
  }
  std::lock_guard lock(postedMutex_);
  return !posted_.empty();
}

bool Loop::moving() const {
  for (const auto& t : tweens_) {
    if (!t->cancelled && (t->begun || t->start <= now_ + 1)) return true;
  }
  std::lock_guard lock(postedMutex_);
  return !posted_.empty();
}

std::optional<Ms> Loop::nextTweenStart() const {
  std::optional<Ms> start;
  for (const auto& t : tweens_) {
    if (t->cancelled || t->begun) continue;
    if (!start || t->start < *start) start = t->start;
  }
  return start;
}

Ms Loop::advance(Ms ms) {
  horizon_ += std::max<Ms>(0, ms);
  for (;;) {
    // Computed from the frame number, not by adding a rounded step, so the error never builds up:
    // frames fall at 16, 33, 50 and so on. Two calls of advance(10) run one frame, at 16, and
    // leave the horizon at 20.
    const Ms next = (frame_ + 1) * 1000 / kFps;
    if (next > horizon_) break;
    ++frame_;
    runFrame(next);
  }
  return horizon_;
}

Ms Loop::step() {
  ++frame_;
  const Ms t = frame_ * 1000 / kFps;
  horizon_ = std::max(horizon_, t);
  runFrame(t);
  return t;
}

void Loop::runFrame(Ms t) {
  // The clock is set first since every pass reads it. Tweens come after timers, so one started by
  // a timer without a delay begins in the same frame, and the listeners then see the values the
  // tweens have set.
  now_ = t;
  steadyRan_ = otherRan_ = false;
  runPosted();
  runTimers();
  runTweens();
  runFrameListeners();
  if (afterFrame) afterFrame();
}

void Loop::runPosted() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(postedMutex_);
    // Taking the whole batch frees the lock before any callback runs; what those callbacks post
    // waits for the next frame.
    batch.swap(posted_);
  }
  if (!batch.empty()) otherRan_ = true;
  for (auto& fn : batch) fn();
}

void Loop::runTimers() {
  // Fire in due order, each timer at most once a frame; a timer made by a
  // callback waits for the next frame even with delay 0.
  const std::uint64_t fence = seq_;
  for (;;) {
    std::shared_ptr<Timer::State> best;
    for (auto& s : timers_) {
      if (s->cancelled || s->paused || s->due > now_ || s->seq >= fence || s->lastFrame == frame_)
        continue;
      if (!best || s->due < best->due || (s->due == best->due && s->seq < best->seq)) best = s;
    }
    if (!best) break;
    best->lastFrame = frame_;
    (best->steady ? steadyRan_ : otherRan_) = true;
    if (best->remaining == 1) {
      // Marked before the callback runs, so active() is already false inside it.
      best->cancelled = true;
    } else {
      if (best->remaining > 1) --best->remaining;
      // Counts from the due time, not the firing time, to keep the rhythm: a delay of 40 fires at
      // 50 and is next due at 80, not 90. When that lies in the past, now + 1 drops the missed
      // firings instead of catching up.
      best->due = std::max(best->due + best->delay, now_ + 1);
    }
    auto fn = best->fn;
    fn();
  }
  std::erase_if(timers_, [](const auto& s) { return s->cancelled; });
}

void Loop::runTweens() {
  // A copy, because onComplete may start tweens and so reallocate the vector; those first run in
  // the next frame.
  auto active = tweens_;
  for (auto& s : active) {
    if (s->cancelled) continue;
    auto obj = s->target.lock();
    if (!obj || obj->removed()) {
      s->cancelled = true;
      continue;
    }
    if (now_ < s->start) continue;
    otherRan_ = true;
    DisplayObject& o = *obj;
    const TweenSpec& sp = s->params;
    // Start values are read when the delay is over, so changes made to the object during the delay
    // are kept.
    if (!s->begun) {
      s->begun = true;
      s->x0 = o.x, s->y0 = o.y, s->alpha0 = o.alpha, s->rot0 = o.rotation;
      s->xs0 = o.xScale, s->ys0 = o.yScale, s->w0 = o.width();
    }
    const double raw = sp.time <= 0 ? 1.0 : static_cast<double>(now_ - s->start) / sp.time;
    const double k = ease(sp.easing, raw);
    auto lerp = [k](double a, double b) { return a + (b - a) * k; };
    if (sp.x) o.x = lerp(s->x0, *sp.x);
    if (sp.y) o.y = lerp(s->y0, *sp.y);
    if (sp.alpha) o.alpha = lerp(s->alpha0, *sp.alpha);
    if (sp.rotation) o.rotation = lerp(s->rot0, *sp.rotation);
    if (sp.xScale) o.xScale = lerp(s->xs0, *sp.xScale);
    if (sp.yScale) o.yScale = lerp(s->ys0, *sp.yScale);
    if (sp.width) o.setWidth(lerp(s->w0, *sp.width));
    if (raw >= 1.0) {
      // Set before onComplete, which therefore finds this tween inactive.
      s->cancelled = true;
      if (sp.onComplete) {
        auto done = sp.onComplete;
        done();
      }
    }
  }
  std::erase_if(tweens_, [](const auto& s) { return s->cancelled; });
}

void Loop::runFrameListeners() {
  // The copy lets a listener add others, which start next frame; one removed by an earlier
  // listener is skipped at once.
  auto active = frameListeners_;
  for (auto& s : active) {
    if (!s->removed) s->fn(now_);
  }
  std::erase_if(frameListeners_, [](const auto& s) { return s->removed; });
}

}  // namespace engine
