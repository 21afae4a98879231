#pragma once

namespace engine {
class Group;
class Runtime;
}  // namespace engine

namespace services {

// The frame a full-screen advert or promotion covers, in content units: the
// content area, or on a sideways table the landscape frame the player sees.
struct OverlayFrame {
  double w, h;
  bool landscape() const { return w > h; }
};

// Places root so that its own (0, 0)..(w, h) covers the frame the player
// sees now: upright, or turned with a sideways table. An overlay keeps the
// turn it was built with, so it covers the area whichever way the tables
// below it turn while it is open.
OverlayFrame placeOnFrame(engine::Group& root, const engine::Runtime& rt);

}  // namespace services
