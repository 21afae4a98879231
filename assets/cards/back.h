#pragma once

// The back design shown for face-down cards, in the house red or in another
// colourway (the poker machines show a second one before the first hand).

#include <cairo.h>

#include "cards/suits.h"

namespace assets::cards {

struct BackColours {
  Rgb fieldInner, fieldOuter;  // the radial field inside the border
  Rgb medalInner, medalOuter;  // the oval in the middle
};
inline constexpr BackColours kHouseBack{
    {0.66, 0.09, 0.13}, {0.40, 0.04, 0.08}, {0.72, 0.11, 0.15}, {0.45, 0.05, 0.09}};
inline constexpr BackColours kNavyBack{
    {0.12, 0.25, 0.55}, {0.05, 0.11, 0.30}, {0.15, 0.30, 0.62}, {0.06, 0.13, 0.34}};

void drawBack(cairo_t* cr, const BackColours& colours = kHouseBack);

}  // namespace assets::cards
