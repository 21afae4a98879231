#pragma once

// One playing-card face: white stock, rounded corners, corner indices and
// the pips of ranks 1 (ace) to 10, or the court panel of 11 to 13.

#include <cairo.h>

#include "cards/suits.h"

namespace assets::cards {

// The card size the tables show the faces at (Blackjack's 140 x 203; Baccarat
// scales the same pictures down).
constexpr double kCardW = 140.0;
constexpr double kCardH = 203.0;
constexpr double kCardRadius = 11.0;

// The card's rounded outline as the current path.
void cardOutline(cairo_t* cr, double inset);

// The white stock with its hairline edge, shared with the back.
void cardStock(cairo_t* cr);

void drawFace(cairo_t* cr, Suit suit, int rank);

}  // namespace assets::cards
