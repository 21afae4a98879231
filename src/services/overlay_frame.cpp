#include "services/overlay_frame.h"

#include "engine/display.h"
#include "engine/runtime.h"

namespace services {

using namespace engine;

OverlayFrame placeOnFrame(Group& root, const Runtime& rt) {
  if (!rt.sideways) {
    root.x = root.y = 0;
    root.rotation = 0;
    return {rt.w, rt.h};
  }
  // Turned -90 degrees about the middle of the area, as the table is: the
  // frame's centre lands on the area's centre.
  const OverlayFrame f{rt.h, rt.w};
  const Point moved = Affine::rotate(-90).apply({f.w / 2, f.h / 2});
  root.rotation = -90;
  root.x = rt.w / 2 - moved.x;
  root.y = rt.h / 2 - moved.y;
  return f;
}

}  // namespace services
