/*
 * Turns touches into button presses by swapping two stacked images and calling onRelease. A touch
 * that begins on the button takes the stage's focus and sets tracking_, and later phases count
 * only while that is set. The touch ends in a release, a cancel, or a hand-over to an enclosing
 * scroll view once the finger has moved far enough along its axis.
 */
#include "engine/button.h"

#include <cmath>

#include "engine/scroll_view.h"
#include "engine/stage.h"

namespace engine {

ImageButton::ImageButton(const std::string& idle, const std::string& pressed, double w, double h) {
  idle_ = std::make_shared<Image>(idle, w, h);
  pressedImage_ = std::make_shared<Image>(pressed, w, h);
  // Both images stay children for good and show() keeps exactly one of them visible; pressed()
  // reads its answer from that.
  pressedImage_->visible = false;
  insert(idle_);
  insert(pressedImage_);
  onTouch = [this](TouchEvent& e) { return handle(e); };
}

void ImageButton::setLabel(const std::string& text, TextStyle style) {
  if (!label_) {
    label_ = std::make_shared<Text>(text, std::move(style));
    label_->hitTestable = false;
    insert(label_);
  } else {
    // The style is used only when the label is first made; later calls change the text alone.
    label_->setText(text);
  }
}

void ImageButton::setEnabled(bool on) {
  enabled_ = on;
  // Disabling in the middle of a press forgets the touch, so enabling the button again before the
  // finger lifts does not let that touch release it.
  if (!on) {
    show(false);
    tracking_ = false;
  }
}

void ImageButton::show(bool down) {
  pressedImage_->visible = down;
  idle_->visible = !down;
}

namespace {
// Finds the nearest scroll view above the object, or null if there is none.
ScrollView* enclosingScrollView(const DisplayObject* o) {
  for (Group* p = o->parent(); p; p = p->parent()) {
    if (auto* sv = dynamic_cast<ScrollView*>(p)) return sv;
  }
  return nullptr;
}
}  // namespace

bool ImageButton::handle(TouchEvent& e) {
  if (!enabled_) return false;
  if (e.phase == TouchPhase::Began) {
    tracking_ = true;
  } else if (!tracking_) {
    return false;
  }
  switch (e.phase) {
    case TouchPhase::Began:
      if (e.stage) e.stage->setFocus(this);
      show(true);
      return true;
    case TouchPhase::Moved: {
      if (ScrollView* sv = enclosingScrollView(this)) {
        const auto& o = sv->options();
        const double dx = std::abs(e.pos.x - e.start.x), dy = std::abs(e.pos.y - e.start.y);
        // Only an axis the view scrolls on counts: in a vertical list, a touch from y 100 to 113
        // is handed over, while the same move sideways stays with the button.
        if ((o.horizontal && dx > kScrollHandOff) || (o.vertical && dy > kScrollHandOff)) {
          show(false);
          tracking_ = false;
          sv->takeFocus(e);
          return true;
        }
      }
      // Sliding off shows the idle picture but keeps tracking, so sliding back presses the button
      // again.
      show(hit(e.pos));
      return true;
    }
    case TouchPhase::Ended: {
      const bool inside = hit(e.pos);
      // All press state and the focus are reset before the handler runs, so nothing here touches
      // the button after it.
      show(false);
      tracking_ = false;
      if (e.stage) e.stage->setFocus(nullptr);
      if (inside && onRelease) {
        auto fn = onRelease;  // the handler may remove this button
        fn(e);
      }
      return true;
    }
    case TouchPhase::Cancelled:
      show(false);
      tracking_ = false;
      if (e.stage) e.stage->setFocus(nullptr);
      return true;
  }
  return true;
}

std::shared_ptr<ImageButton> newButton(Group& parent, const std::string& idle,
                                       const std::string& pressed, double w, double h, double x,
                                       double y, std::function<void(TouchEvent&)> onRelease) {
  auto b = std::make_shared<ImageButton>(idle, pressed, w, h);
  b->x = x, b->y = y;
  b->onRelease = std::move(onRelease);
  return parent.insert(b);
}

}  // namespace engine
