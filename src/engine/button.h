#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"

namespace engine {

// An image button: shows the pressed picture while a touch is on it and
// calls onRelease when the touch ends on it.
class ImageButton : public Group {
 public:
  ImageButton(const std::string& idle, const std::string& pressed, double w, double h);

  void setLabel(const std::string& text, TextStyle style);
  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  bool pressed() const { return pressedImage_->visible; }
  const std::string& idlePath() const { return idle_->path; }

  std::function<void(TouchEvent&)> onRelease;
  // Touches that began on the button and then moved this far along a scroll
  // view's axis go to the scroll view instead.
  static constexpr double kScrollHandOff = 12;

 private:
  bool handle(TouchEvent& e);
  void show(bool down);

  std::shared_ptr<Image> idle_, pressedImage_;
  std::shared_ptr<Text> label_;
  bool enabled_ = true;
  // Set while this button follows a touch that began on it: a touch that
  // began elsewhere and only ends here presses nothing.
  bool tracking_ = false;
};

std::shared_ptr<ImageButton> newButton(Group& parent, const std::string& idle,
                                       const std::string& pressed, double w, double h, double x,
                                       double y, std::function<void(TouchEvent&)> onRelease = {});

}  // namespace engine
