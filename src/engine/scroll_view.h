#pragma once

#include <memory>

#include "engine/display.h"
#include "engine/loop.h"

namespace engine {

struct ScrollOptions {
  double width = 0, height = 0;  // the visible window
  bool horizontal = true, vertical = true;
  bool bounce = true;
  bool scrollBar = true;
};

// A clipped window onto a content group that follows the finger, keeps its
// momentum and, with bounce, springs back from the ends. The view is
// positioned by its centre (x, y).
class ScrollView : public Group {
 public:
  ScrollView(Loop& loop, ScrollOptions opts);
  ~ScrollView() override;

  Group& content() { return *content_; }
  // The whole window takes touches, not only the content under the finger.
  RectF localBounds() const override { return *clip; }
  bool hit(Point p) const override { return DisplayObject::hit(p); }
  // Content scroll position: how far the content is moved left and up.
  Point offset() const {
    return {-(content_->x + opts_.width / 2), -(content_->y + opts_.height / 2)};
  }
  void scrollTo(Point offset);
  // Takes over a touch that a child started (buttons call it when the
  // finger moves along the scroll axis).
  void takeFocus(TouchEvent& e);
  const ScrollOptions& options() const { return opts_; }
  bool dragging() const { return dragging_; }

 private:
  bool handle(TouchEvent& e);
  void tick(Ms now);
  RectF contentBounds() const;
  Point limits() const;  // the largest offset on each axis
  void layoutBar();

  Loop& loop_;
  ScrollOptions opts_;
  std::shared_ptr<Group> content_;
  std::shared_ptr<Rect> bar_;
  FrameListener ticker_;
  bool dragging_ = false;
  Point grab_, grabOffset_, velocity_, lastPos_;
  Ms lastMove_ = 0, lastTick_ = 0;
  double barAlpha_ = 0;
};

std::shared_ptr<ScrollView> newScrollView(Group& parent, Loop& loop, ScrollOptions opts, double x,
                                          double y);

}  // namespace engine
