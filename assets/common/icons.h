#pragma once

// Icons the game tables share.

#include <cairo.h>

namespace assets::common {

// A house: roof, walls and a door, in cream, in a square of side size
// centred on (cx, cy); a shell::Icon for round home buttons.
void houseIcon(cairo_t* cr, double cx, double cy, double size);

}  // namespace assets::common
