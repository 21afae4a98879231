#pragma once

// The framed centre panel of the jack, queen and king: a double-ended
// design of the rank's emblem (crossed swords, tiara, crown), its letter and
// the suit.

#include <cairo.h>

#include "cards/suits.h"

namespace assets::cards {

// rank 11 jack, 12 queen, 13 king.
void drawCourt(cairo_t* cr, Suit suit, int rank);

}  // namespace assets::cards
