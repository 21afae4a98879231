/*
 * Scrolls by moving content_ inside a fixed clip; the offset is not stored but read back from the
 * content's position, which scrollTo() sets. Touches arrive in handle(), which drags the content
 * and measures velocity_, and once the finger lifts tick() spends that velocity frame by frame.
 * dragging_ ties the two together: it keeps tick() idle during a drag and, with bounce, lets
 * scrollTo() leave the valid range.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"

namespace engine {

namespace {
constexpr double kDragStart = 6;      // units before a touch becomes a drag
constexpr double kFriction = 0.0035;  // velocity decay per ms
constexpr double kSpring = 0.012;     // pull back per ms beyond an end
constexpr double kMaxSpeed = 6;       // units per ms
}  // namespace

ScrollView::ScrollView(Loop& loop, ScrollOptions opts) : loop_(loop), opts_(opts) {
  // Local coordinates have their origin at the window's centre, so the content is shifted by half
  // the size to make its own (0, 0) the top-left corner.
  clip = RectF{-opts_.width / 2, -opts_.height / 2, opts_.width, opts_.height};
  content_ = std::make_shared<Group>();
  content_->x = -opts_.width / 2;
  content_->y = -opts_.height / 2;
  insert(content_);
  if (opts_.scrollBar) {
    bar_ = std::make_shared<Rect>(6, 40, Color{1, 1, 1, 0.55});
    bar_->cornerRadius = 3;
    bar_->alpha = 0;
    bar_->hitTestable = false;
    insert(bar_);
  }
  onTouch = [this](TouchEvent& e) { return handle(e); };
  ticker_ = loop_.onFrame([this](Ms now) { tick(now); });
}

ScrollView::~ScrollView() {
  // The listener captures this as a raw pointer, so it has to go before the view does.
  ticker_.remove();
}

RectF ScrollView::contentBounds() const {
  // Only the right and bottom edges count: content placed at negative coordinates does not widen
  // the range and cannot be scrolled to.
  RectF b = content_->localBounds();
  // The content always starts at the window's top-left corner.
  const double right = std::max(b.x + b.w, 0.0), bottom = std::max(b.y + b.h, 0.0);
  return {0, 0, right, bottom};
}

Point ScrollView::limits() const {
  const RectF b = contentBounds();
  return {std::max(0.0, b.w - opts_.width), std::max(0.0, b.h - opts_.height)};
}

void ScrollView::scrollTo(Point off) {
  const Point lim = limits();
  if (!opts_.horizontal) off.x = 0;
  if (!opts_.vertical) off.y = 0;
  // Past-the-end offsets survive only with bounce and while dragging_ is set; any other call is
  // clamped, so outside callers need not know the limits.
  if (!opts_.bounce || !dragging_) {
    off.x = std::clamp(off.x, 0.0, lim.x);
    off.y = std::clamp(off.y, 0.0, lim.y);
  }
  content_->x = -opts_.width / 2 - off.x;
  content_->y = -opts_.height / 2 - off.y;
  layoutBar();
}

void ScrollView::layoutBar() {
  if (!bar_) return;
  const RectF b = contentBounds();
  const Point off = {-(content_->x + opts_.width / 2), -(content_->y + opts_.height / 2)};
  if (opts_.vertical && b.h > opts_.height) {
    // The bar's length is to the window as the window is to the content, but at least 30 units. A
    // 400-unit window on 1600 units of content gives 100; at offset 600 of 1200, t is 0.5 and the
    // bar's centre lands at -200 + 50 + 150 = 0, mid-window.
    const double len = std::max(30.0, opts_.height * opts_.height / b.h);
    bar_->setWidth(6), bar_->setHeight(len);
    const double t = std::clamp(off.y / (b.h - opts_.height), 0.0, 1.0);
    bar_->x = opts_.width / 2 - 6;
    bar_->y = -opts_.height / 2 + len / 2 + t * (opts_.height - len);
  } else if (opts_.horizontal && b.w > opts_.width) {
    const double len = std::max(30.0, opts_.width * opts_.width / b.w);
    bar_->setWidth(len), bar_->setHeight(6);
    const double t = std::clamp(off.x / (b.w - opts_.width), 0.0, 1.0);
    bar_->y = opts_.height / 2 - 6;
    bar_->x = -opts_.width / 2 + len / 2 + t * (opts_.width - len);
  }
}

void ScrollView::takeFocus(TouchEvent& e) {
  if (e.stage) e.stage->setFocus(this);
  // The child received the start of this touch, so the state that handle() sets on Began is filled
  // in here. Measuring from e.start makes the next move include the distance already travelled,
  // and dragging_ is set at once, without waiting for kDragStart.
  grab_ = e.start;
  grabOffset_ = offset();
  lastPos_ = e.pos;
  lastMove_ = loop_.now();
  velocity_ = {};
  dragging_ = true;
  if (e.stage) e.stage->cancelTap();
}

bool ScrollView::handle(TouchEvent& e) {
  switch (e.phase) {
    case TouchPhase::Began:
      if (e.stage) e.stage->setFocus(this);
      grab_ = e.pos;
      grabOffset_ = offset();
      lastPos_ = e.pos;
      lastMove_ = loop_.now();
      velocity_ = {};
      dragging_ = false;
      return true;
    case TouchPhase::Moved: {
      const double dx = e.pos.x - grab_.x, dy = e.pos.y - grab_.y;
      // Movement along a disabled axis never starts a drag.
      if (!dragging_ && ((opts_.horizontal && std::abs(dx) > kDragStart) ||
                         (opts_.vertical && std::abs(dy) > kDragStart))) {
        dragging_ = true;
        // A touch that scrolls the content is not also a tap on what lies under it.
        if (e.stage) e.stage->cancelTap();
      }
      if (dragging_) {
        // Offsets run against the finger: pulling down 40 units from offset 0 asks for -40, which
        // soften() halves to -20. Without bounce scrollTo() then clamps that to 0.
        Point target{grabOffset_.x - dx, grabOffset_.y - dy};
        const Point lim = limits();
        // Beyond an end the content follows at half speed.
        auto soften = [](double v, double hi) {
          if (v < 0) return v / 2;
          if (v > hi) return hi + (v - hi) / 2;
          return v;
        };
        target.x = soften(target.x, lim.x), target.y = soften(target.y, lim.y);
        // Momentum comes from moves spread over time; several moves within one
        // frame only move the content.
        if (const Ms dt = loop_.now() - lastMove_; dt > 0) {
          auto cap = [](double v) { return std::clamp(v, -kMaxSpeed, kMaxSpeed); };
          // Last position minus current gives the velocity the offset's sign: a finger moving up
          // 32 units in 16 ms yields +2 per ms.
          velocity_ = {cap((lastPos_.x - e.pos.x) / static_cast<double>(dt)),
                       cap((lastPos_.y - e.pos.y) / static_cast<double>(dt))};
          lastPos_ = e.pos;
          lastMove_ = loop_.now();
        }
        scrollTo(target);
        barAlpha_ = 1;
      }
      return true;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      if (e.stage) e.stage->setFocus(nullptr);
      // A finger that rested over 100 ms before lifting leaves no momentum.
      if (loop_.now() - lastMove_ > 100) velocity_ = {};
      dragging_ = false;
      return true;
  }
  return true;
}

void ScrollView::tick(Ms now) {
  // The cap keeps a long stall, or the first tick, from throwing the content far in one step.
  // lastTick_ is updated even when the tick then returns early, so time spent dragging is not
  // counted afterwards.
  const Ms dt = std::clamp<Ms>(now - lastTick_, 0, 50);
  lastTick_ = now;
  if (dragging_ || removed()) return;
  Point off = offset();
  const Point lim = limits();
  const bool moving = std::abs(velocity_.x) > 0.01 || std::abs(velocity_.y) > 0.01;
  const bool outside = off.x < 0 || off.y < 0 || off.x > lim.x || off.y > lim.y;
  if (!moving && !outside) {
    if (bar_ && barAlpha_ > 0) {
      barAlpha_ = std::max(0.0, barAlpha_ - static_cast<double>(dt) / 400.0);
      bar_->alpha = barAlpha_;
    }
    return;
  }
  off.x += velocity_.x * static_cast<double>(dt);
  off.y += velocity_.y * static_cast<double>(dt);
  // Friction scales with the frame time: 16 ms keeps 1 - 0.056 = 94.4% of the speed.
  const double decay = std::max(0.0, 1.0 - kFriction * static_cast<double>(dt));
  velocity_.x *= decay, velocity_.y *= decay;
  // Beyond an end, a share of the remaining gap is closed per frame, 0.48 of it for 5 ms, capped
  // at 1 so the content cannot overshoot. Under half a unit it snaps to the end, which lets the
  // outside test above become false and the motion stop.
  auto spring = [&](double& v, double& vel, double hi) {
    if (v < 0) {
      if (!opts_.bounce)
        v = 0, vel = 0;
      else
        v += (0 - v) * std::min(1.0, kSpring * static_cast<double>(dt) * 8), vel *= 0.5;
      if (std::abs(v) < 0.5) v = 0;
    } else if (v > hi) {
      if (!opts_.bounce)
        v = hi, vel = 0;
      else
        v += (hi - v) * std::min(1.0, kSpring * static_cast<double>(dt) * 8), vel *= 0.5;
      if (std::abs(v - hi) < 0.5) v = hi;
    }
  };
  spring(off.x, velocity_.x, lim.x);
  spring(off.y, velocity_.y, lim.y);
  // Let the spring place the content beyond an end while it settles.
  dragging_ = true;
  scrollTo(off);
  dragging_ = false;
  if (bar_) bar_->alpha = barAlpha_ = 1;
}

std::shared_ptr<ScrollView> newScrollView(Group& parent, Loop& loop, ScrollOptions opts, double x,
                                          double y) {
  auto sv = std::make_shared<ScrollView>(loop, opts);
  sv->x = x, sv->y = y;
  return parent.insert(sv);
}

}  // namespace engine
