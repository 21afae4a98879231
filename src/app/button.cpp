/*
 * Forwards to the engine's factories for image buttons and plain images, then puts the id and tap
 * handler on the object they return.
 */
#include "app/button.h"

namespace app {

// Size and position are four plain doubles, so a swapped pair still compiles; the order is w, h,
// then x, y.
std::shared_ptr<engine::ImageButton> createbutton(engine::Group& parent, const std::string& idle,
                                                  const std::string& pressed,
                                                  ReleaseHandler handler, double w, double h,
                                                  double x, double y, const std::string& id) {
  auto b = engine::newButton(parent, idle, pressed, w, h, x, y, std::move(handler));
  // Assigned without a test, so an empty id overwrites whatever the factory left there, unlike in
  // createbutton2.
  b->id = id;
  return b;
}

std::shared_ptr<engine::ImageButton> createbutton2(engine::Group& parent, const std::string& idle,
                                                   const std::string& pressed, double w, double h,
                                                   double x, double y, const std::string& id,
                                                   ReleaseHandler handler) {
  auto b = engine::newButton(parent, idle, pressed, w, h, x, y, std::move(handler));
  if (!id.empty()) b->id = id;
  return b;
}

std::shared_ptr<engine::Image> createimage(engine::Group& parent, const std::string& image,
                                           double w, double h, double x, double y,
                                           const std::string& id, TapHandler onTap) {
  auto img = engine::newImage(parent, image, w, h, x, y);
  if (!id.empty()) img->id = id;
  // An empty std::function tests false, and the image then keeps the onTap it was made with.
  if (onTap) img->onTap = std::move(onTap);
  return img;
}

}  // namespace app
