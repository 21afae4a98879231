#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/scope.h"

namespace engine {

class Runtime;

enum class Effect { None, SlideLeft, SlideRight, Fade, FromBottom };

struct Transition {
  Effect effect = Effect::None;
  Ms time = 0;
};

// A named screen. The manager builds it (create), shows it (enter), hides
// it (exit, after which its scope is cancelled) and discards it (destroy).
class Scene {
 public:
  virtual ~Scene() = default;
  virtual void create() {}
  virtual void enter() {}
  virtual void exit() {}
  virtual void destroy() {}
  // An overlay scene opened above this one, and closed again.
  virtual void overlayBegan(const std::string& /*overlay*/) {}
  virtual void overlayEnded(const std::string& /*overlay*/) {}

  Group& view() { return *view_; }
  const std::shared_ptr<Group>& viewPtr() const { return view_; }
  Scope& scope() { return *scope_; }
  Runtime& rt() { return *rt_; }
  const std::string& name() const { return name_; }

 private:
  friend class SceneManager;
  std::shared_ptr<Group> view_ = std::make_shared<Group>();
  std::unique_ptr<Scope> scope_;
  Runtime* rt_ = nullptr;
  std::string name_;
};

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  explicit SceneManager(Runtime& rt) : rt_(rt) {}
  ~SceneManager();

  void registerScene(const std::string& name, Factory f) { factories_[name] = std::move(f); }
  bool known(const std::string& name) const { return factories_.count(name) > 0; }
  // Every registered name, in name order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : factories_) out.push_back(name);
    return out;
  }

  // Shows a scene, building it first when it is not kept. An unknown name is
  // reported on the console and changes nothing.
  void gotoScene(const std::string& name, Transition t = {});
  void showOverlay(const std::string& name, Transition t = {}, bool modal = true);
  void hideOverlay(Transition t = {});
  // Discards every kept scene but the current one.
  void removeHidden();
  void removeScene(const std::string& name);
  // Discards every scene, the overlay and the current one included, while
  // the rest of the runtime still stands (shutting down).
  void clear();

  Scene* current() const { return current_; }
  std::string currentName() const { return current_ ? current_->name() : std::string(); }
  Scene* overlay() const { return overlay_.get(); }
  std::string overlayName() const { return overlay_ ? overlay_->name() : std::string(); }
  bool transitioning() const {
    return std::any_of(transitionTweens_.begin(), transitionTweens_.end(),
                       [](const Tween& t) { return t.active(); });
  }
  Scene* find(const std::string& name) const;

 private:
  std::unique_ptr<Scene> build(const std::string& name, Group& layer);
  void animate(Scene& in, Scene* out, Transition t, std::function<void()> done);
  void destroyScene(std::unique_ptr<Scene> s);

  Runtime& rt_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::unique_ptr<Scene>> kept_;
  Scene* current_ = nullptr;
  std::unique_ptr<Scene> overlay_;
  std::vector<Tween> transitionTweens_;
};

}  // namespace engine
