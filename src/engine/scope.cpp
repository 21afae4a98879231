/*
 * Passes each piece of work to the loop or the key registry and keeps the returned handle, so that
 * cancel() can stop whatever is still going.
 */
#include "engine/scope.h"

#include "engine/keys.h"

namespace engine {

namespace {
template <class T>
void prune(std::vector<T>& v) {
  // Each start drops the finished handles first, so a long-lived scope does not hold one for every
  // timer it ever ran.
  std::erase_if(v, [](const T& h) { return !h.active(); });
}
}  // namespace

Timer Scope::after(Ms delay, std::function<void()> fn, int repeat) {
  prune(timers_);
  timers_.push_back(loop_->after(delay, std::move(fn), repeat));
  return timers_.back();
}

Tween Scope::tween(const std::shared_ptr<DisplayObject>& target, const TweenSpec& params) {
  prune(tweens_);
  tweens_.push_back(loop_->tween(target, params));
  return tweens_.back();
}

FrameListener Scope::onFrame(std::function<void(Ms)> fn) {
  prune(frames_);
  frames_.push_back(loop_->onFrame(std::move(fn)));
  return frames_.back();
}

void Scope::keep(BackgroundWork work) {
  std::erase_if(works_, [](const BackgroundWork& w) { return !w.pending(); });
  works_.push_back(std::move(work));
}

void Scope::onKey(std::function<bool(const KeyEvent&)> fn) {
  if (keys_) keyIds_.push_back(keys_->add(std::move(fn)));
}

void Scope::cancelKeys() {
  if (keys_) {
    for (int id : keyIds_) keys_->remove(id);
  }
  keyIds_.clear();
}

void Scope::cancel() {
  for (auto& t : timers_) t.cancel();
  for (auto& t : tweens_) t.cancel();
  for (auto& f : frames_) f.remove();
  for (auto& w : works_) w.cancel();
  works_.clear();
  timers_.clear();
  tweens_.clear();
  frames_.clear();
  cancelKeys();
  // Moved out first: a cleanup that calls cancel() or onCancel() then cannot change the list being
  // walked, and none runs twice.
  auto cleanups = std::move(cleanups_);
  cleanups_.clear();
  for (auto& fn : cleanups) fn();
}

}  // namespace engine
