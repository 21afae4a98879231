#pragma once

#include <memory>

#include "engine/display.h"

namespace engine {

// The root of the display tree, split into layers from back to front, and
// the dispatch of touches and taps into it.
class Stage {
 public:
  Stage();

  Group& root() { return *root_; }
  const Group& root() const { return *root_; }
  Group& scenes() { return *scenes_; }      // scene views
  Group& overlays() { return *overlays_; }  // overlay scene views
  Group& system() { return *system_; }      // adverts and promotions drawn by the app
  Group& alerts() { return *alerts_; }      // alerts, always on top

  // Whether the overlay layer blocks touches to the scenes below.
  bool overlayModal = false;

  // Touches in content units. The stage follows one touch at a time (the
  // phone games never use more).
  void touch(TouchPhase phase, Point p);
  void tap(Point p) {
    touch(TouchPhase::Began, p);
    touch(TouchPhase::Ended, p);
  }
  // Sends later phases of the current touch to obj wherever they happen;
  // nullptr gives the touch back to hit testing.
  void setFocus(DisplayObject* obj);
  // The current touch will not end in a tap (a scroll view took it).
  void cancelTap() { tapPossible_ = false; }
  DisplayObject* focus() const { return focus_.lock().get(); }

  // Front-most visible, touchable object under p in the layers that may take
  // touches now (what a tap would reach first).
  DisplayObject* topmostAt(Point p);
  // Front-most object with a touch or tap listener under p: the one a touch
  // there would reach first.
  DisplayObject* listenerAt(Point p);

  // A touch moving further than this is not a tap.
  static constexpr double kTapSlop = 20;

 private:
  Group* activeLayerFloor();
  void collectHits(const DisplayObject& o, Point p, std::vector<ObjectPtr>& out);
  std::vector<ObjectPtr> hitsAt(Point p);

  std::shared_ptr<Group> root_, scenes_, overlays_, system_, alerts_;
  std::weak_ptr<DisplayObject> focus_;
  bool touching_ = false;
  Point start_;
  bool tapPossible_ = false;
  // A tap reaches only objects that were under the finger when it came down.
  std::vector<std::weak_ptr<DisplayObject>> beganUnder_;
};

}  // namespace engine
