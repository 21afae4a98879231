#pragma once

// The four suit shapes as vector paths, and the colours the cards print
// them in. Shared by the card faces and any table art that shows a suit.

#include <cairo.h>

namespace assets::cards {

enum class Suit { Spade, Heart, Club, Diamond };

struct Rgb {
  double r, g, b;
};

// Near-black for spades and clubs, a warm red for hearts and diamonds.
Rgb suitColour(Suit suit);
void setSource(cairo_t* cr, Rgb c, double alpha = 1.0);

// Adds the suit's outline to the current path: centred on (cx, cy), `size`
// units tall (and at most that wide), point up for hearts turned over etc.
// is the caller's business (rotate the context first).
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size);

// Fills the suit shape in its own colour.
void drawSuit(cairo_t* cr, Suit suit, double cx, double cy, double size);

}  // namespace assets::cards
