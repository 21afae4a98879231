#include "engine/scenes.h"

#include <iostream>

#include "engine/runtime.h"

namespace engine {

SceneManager::~SceneManager() {
  clear();
}

void SceneManager::clear() {
  // A scene's cleanup may close its alerts or touch the runtime; the scenes
  // go one by one, each out of the manager before its cleanup runs.
  if (auto ov = std::move(overlay_)) {
    ov->scope().cancel();
    ov->view().removeSelf();
  }
  current_ = nullptr;
  while (!kept_.empty()) {
    auto s = std::move(kept_.begin()->second);
    kept_.erase(kept_.begin());
    s->scope().cancel();
    s->view().removeSelf();
  }
  transitionTweens_.clear();
}

Scene* SceneManager::find(const std::string& name) const {
  auto it = kept_.find(name);
  return it == kept_.end() ? nullptr : it->second.get();
}

std::unique_ptr<Scene> SceneManager::build(const std::string& name, Group& layer) {
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    std::cerr << "unknown scene: " << name << "\n";
    return nullptr;
  }
  auto s = it->second();
  s->rt_ = &rt_;
  s->name_ = name;
  s->scope_ = std::make_unique<Scope>(rt_.loop, &rt_.keys);
  s->view_->name = name;
  layer.insert(s->view_);
  try {
    s->create();
  } catch (...) {
    // A screen that could not be built leaves nothing behind whose handlers
    // would point at it; the screen shown before stays as it was.
    s->scope().cancel();
    s->view().removeSelf();
    throw;
  }
  return s;
}

void SceneManager::animate(Scene& in, Scene* out, Transition t, std::function<void()> done) {
  Group& iv = in.view();
  // A transition still running on either view gives way to this one.
  rt_.loop.cancelTweensOf(&iv);
  if (out) rt_.loop.cancelTweensOf(&out->view());
  iv.visible = true;
  iv.hitTestable = true;
  iv.x = 0, iv.y = 0, iv.alpha = 1;
  if (t.effect == Effect::None || t.time <= 0) {
    if (out) out->view().visible = false;
    done();
    return;
  }
  std::erase_if(transitionTweens_, [](const Tween& tw) { return !tw.active(); });
  auto finish = std::move(done);
  switch (t.effect) {
    case Effect::SlideLeft:
    case Effect::SlideRight: {
      const double dir = t.effect == Effect::SlideLeft ? 1 : -1;
      iv.x = dir * rt_.w;
      if (out) {
        TweenSpec o;
        o.time = t.time, o.x = -dir * rt_.w, o.easing = Easing::InOutQuad;
        transitionTweens_.push_back(rt_.loop.tween(out->viewPtr(), o));
      }
      TweenSpec s;
      s.time = t.time, s.x = 0.0, s.easing = Easing::InOutQuad, s.onComplete = finish;
      transitionTweens_.push_back(rt_.loop.tween(in.viewPtr(), s));
      break;
    }
    case Effect::FromBottom: {
      iv.y = rt_.h;
      TweenSpec s;
      s.time = t.time, s.y = 0.0, s.easing = Easing::OutQuad, s.onComplete = finish;
      transitionTweens_.push_back(rt_.loop.tween(in.viewPtr(), s));
      break;
    }
    case Effect::Fade:
    case Effect::None: {
      // The old view fades out, then the new one fades in.
      iv.alpha = 0;
      const Ms half = t.time / 2;
      if (out) {
        TweenSpec o;
        o.time = half, o.alpha = 0.0;
        transitionTweens_.push_back(rt_.loop.tween(out->viewPtr(), o));
      }
      TweenSpec s;
      s.time = t.time - half, s.delay = out ? half : 0, s.alpha = 1.0, s.onComplete = finish;
      transitionTweens_.push_back(rt_.loop.tween(in.viewPtr(), s));
      break;
    }
  }
}

void SceneManager::gotoScene(const std::string& name, Transition t) {
  if (current_ && current_->name() == name) return;
  if (!known(name)) {
    std::cerr << "unknown scene: " << name << "\n";
    return;
  }
  // A kept scene other than the current one has been left (its exit ran and
  // its scope is cancelled), e.g. one still sliding out: it is built afresh.
  removeScene(name);
  auto built = build(name, rt_.stage.scenes());
  if (!built) return;
  Scene* next = built.get();
  kept_[name] = std::move(built);
  Scene* old = current_;
  if (old) {
    old->exit();
    old->scope().cancel();
    // A left screen takes no more touches while it goes.
    old->view().hitTestable = false;
  }
  current_ = next;
  next->view().toFront();
  // Views, not scenes: either scene may be discarded before this runs.
  std::weak_ptr<Group> inView = next->viewPtr();
  std::weak_ptr<Group> outView = old ? old->viewPtr() : nullptr;
  animate(*next, old, t, [this, inView, outView] {
    const auto in = inView.lock();
    const bool stillCurrent = in && current_ && current_->viewPtr() == in;
    if (auto out = outView.lock(); out && (!current_ || current_->viewPtr() != out)) {
      out->visible = false;
    }
    if (stillCurrent) current_->enter();
  });
}

void SceneManager::showOverlay(const std::string& name, Transition t, bool modal) {
  if (overlay_) hideOverlay();
  overlay_ = build(name, rt_.stage.overlays());
  if (!overlay_) return;
  rt_.stage.overlayModal = modal;
  if (current_) current_->overlayBegan(name);
  Scene* ov = overlay_.get();
  animate(*ov, nullptr, t, [this, ov] {
    if (overlay_.get() == ov) ov->enter();
  });
}

void SceneManager::hideOverlay(Transition t) {
  if (!overlay_) return;
  auto ov = std::move(overlay_);
  const std::string name = ov->name();
  ov->exit();
  ov->scope().cancel();
  rt_.stage.overlayModal = false;
  if (current_) current_->overlayEnded(name);
  if (t.effect == Effect::None || t.time <= 0) {
    destroyScene(std::move(ov));
    return;
  }
  // Fade or slide the overlay away, then discard it. Its handlers point at the
  // scene, which goes now: the leaving view takes no touches.
  auto view = ov->viewPtr();
  view->hitTestable = false;
  ov->destroy();
  TweenSpec s;
  s.time = t.time;
  if (t.effect == Effect::Fade)
    s.alpha = 0.0;
  else if (t.effect == Effect::SlideLeft)
    s.x = -rt_.w;
  else if (t.effect == Effect::FromBottom)
    s.y = rt_.h;
  else
    s.x = rt_.w;
  s.onComplete = [view] { view->removeSelf(); };
  rt_.loop.tween(view, s);
}

void SceneManager::destroyScene(std::unique_ptr<Scene> s) {
  if (!s) return;
  s->scope().cancel();
  s->destroy();
  s->view().removeSelf();
}

void SceneManager::removeScene(const std::string& name) {
  auto it = kept_.find(name);
  if (it == kept_.end() || it->second.get() == current_) return;
  auto s = std::move(it->second);
  kept_.erase(it);
  destroyScene(std::move(s));
}

void SceneManager::removeHidden() {
  std::vector<std::string> names;
  for (auto& [n, s] : kept_) {
    if (s.get() != current_) names.push_back(n);
  }
  for (auto& n : names) removeScene(n);
}

}  // namespace engine
