#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/shuffle.h"
#include "engine/button.h"

namespace app {

using ReleaseHandler = std::function<void(engine::TouchEvent&)>;
using TapHandler = std::function<bool(engine::TapEvent&)>;

// An image button centred at (x, y); the id is attached as given.
std::shared_ptr<engine::ImageButton> createbutton(engine::Group& parent, const std::string& idle,
                                                  const std::string& pressed,
                                                  ReleaseHandler handler, double w, double h,
                                                  double x, double y, const std::string& id);
// The same button with the size before the handler; an empty id is not attached.
std::shared_ptr<engine::ImageButton> createbutton2(engine::Group& parent, const std::string& idle,
                                                   const std::string& pressed, double w, double h,
                                                   double x, double y, const std::string& id,
                                                   ReleaseHandler handler);
// A plain image; the id and the tap handler are attached only when given.
std::shared_ptr<engine::Image> createimage(engine::Group& parent, const std::string& image,
                                           double w, double h, double x, double y,
                                           const std::string& id, TapHandler onTap = {});

}  // namespace app
