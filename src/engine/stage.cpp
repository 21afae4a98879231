/*
 * Routes one touch at a time into a layered display tree. touch() gives each phase to the focused
 * object if there is one, otherwise to the objects under the point from front to back until a
 * handler returns true. When the touch ends, a separate pass may deliver a tap, provided the
 * finger stayed close and nobody called cancelTap().
 */
#include "engine/stage.h"

#include <algorithm>
#include <cmath>

namespace engine {

Stage::Stage()
    : root_(std::make_shared<Group>()),
      scenes_(std::make_shared<Group>()),
      overlays_(std::make_shared<Group>()),
      system_(std::make_shared<Group>()),
      alerts_(std::make_shared<Group>()) {
  scenes_->name = "scenes";
  overlays_->name = "overlays";
  system_->name = "system";
  alerts_->name = "alerts";
  // Insertion order is the stacking order, and hitsAt() walks it backwards to search the front
  // layer first.
  root_->insert(scenes_);
  root_->insert(overlays_);
  root_->insert(system_);
  root_->insert(alerts_);
}

// The lowest layer that may take touches: modal layers shut out those below.
Group* Stage::activeLayerFloor() {
  // Alerts and the system layer block what lies below as soon as they have a child; overlays do so
  // only while overlayModal is set.
  if (alerts_->numChildren()) return alerts_.get();
  if (system_->numChildren()) return system_.get();
  if (overlayModal && overlays_->numChildren()) return overlays_.get();
  return scenes_.get();
}

void Stage::collectHits(const DisplayObject& o, Point p, std::vector<ObjectPtr>& out) {
  if (!o.visible || o.alpha <= 0 || !o.hitTestable) return;
  if (o.kind() == Kind::Group) {
    const auto& g = static_cast<const Group&>(o);
    if (g.clip) {
      // A point outside the clip rules out the group and its children, even those that extend past
      // it. A transform without an inverse cannot map the point back, so it counts as a miss.
      const Affine m = g.worldTransform();
      if (!m.invertible() || !g.clip->contains(m.inverse().apply(p))) return;
    }
    const auto& kids = g.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(**it, p, out);
    // A group with listeners of its own comes after its children.
    if ((g.onTouch || g.onTap) && g.hit(p)) out.push_back(const_cast<Group&>(g).shared_from_this());
    return;
  }
  if (o.hit(p)) out.push_back(const_cast<DisplayObject&>(o).shared_from_this());
}

std::vector<ObjectPtr> Stage::hitsAt(Point p) {
  std::vector<ObjectPtr> out;
  Group* floor = activeLayerFloor();
  const auto& layers = root_->children();
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    collectHits(**it, p, out);
    // The check follows the collection so that the floor layer itself is still searched.
    if (it->get() == floor) break;
  }
  return out;
}

DisplayObject* Stage::topmostAt(Point p) {
  auto hits = hitsAt(p);
  return hits.empty() ? nullptr : hits.front().get();
}

DisplayObject* Stage::listenerAt(Point p) {
  for (const ObjectPtr& o : hitsAt(p)) {
    if (o->onTouch || o->onTap) return o.get();
  }
  return nullptr;
}

void Stage::setFocus(DisplayObject* obj) {
  // Held weakly, so focus does not keep a discarded object alive.
  focus_ = obj ? obj->weak_from_this() : std::weak_ptr<DisplayObject>();
}

void Stage::touch(TouchPhase phase, Point p) {
  if (phase == TouchPhase::Began) {
    touching_ = true;
    start_ = p;
    tapPossible_ = true;
    focus_.reset();
  } else if (!touching_) {
    return;
  }
  // Once lost, the tap stays lost even if the finger returns to its start; a distance of exactly
  // 20 still counts.
  if (std::hypot(p.x - start_.x, p.y - start_.y) > kTapSlop) tapPossible_ = false;

  TouchEvent ev{phase, p, start_, nullptr, this};
  std::vector<ObjectPtr> under;
  if (phase == TouchPhase::Began) {
    under = hitsAt(p);
    beganUnder_.assign(under.begin(), under.end());
  }
  if (auto f = focus_.lock(); f && !f->removed()) {
    ev.target = f.get();
    if (f->onTouch) {
      auto handler = f->onTouch;  // the handler may remove its own object
      handler(ev);
    }
  } else {
    // Without focus, later phases are hit-tested afresh, so a move or end can reach a different
    // object than the start did.
    if (phase != TouchPhase::Began) under = hitsAt(p);
    for (const ObjectPtr& o : under) {
      if (!o->onTouch || o->removed()) continue;
      ev.target = o.get();
      auto handler = o->onTouch;
      if (handler(ev)) break;
    }
  }

  if (phase == TouchPhase::Ended && tapPossible_) {
    TapEvent tev{p, nullptr};
    auto wasUnder = [this](const ObjectPtr& o) {
      return std::any_of(beganUnder_.begin(), beganUnder_.end(),
                         [&](const std::weak_ptr<DisplayObject>& w) { return w.lock() == o; });
    };
    // Hits are collected again because the touch handlers that just ran may have changed the tree.
    // They also run before the tap check, so cancelTap() from an Ended handler still takes effect.
    for (const ObjectPtr& o : hitsAt(p)) {
      if (!o->onTap || o->removed() || !wasUnder(o)) continue;
      tev.target = o.get();
      auto handler = o->onTap;
      if (handler(tev)) break;
    }
  }
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    touching_ = false;
    focus_.reset();
  }
}

}  // namespace engine
