#pragma once

// The one back design shown for every face-down card.

#include <cairo.h>

namespace assets::cards {

void drawBack(cairo_t* cr);

}  // namespace assets::cards
