#pragma once

// The few strokes the craps art is printed with: boxes outlined in cream,
// lettering with a soft shadow, the faint spots where chips land, dice.

#include <cairo.h>

#include <string>

#include "common/style.h"
#include "games/craps/layout.h"

namespace assets::craps {

// The cream line of the printed layout, as the current source and width.
void lineStyle(cairo_t* cr);
// A box of the layout: a tinted fill inside a cream outline.
void box(cairo_t* cr, const games::craps::layout::Area& a, Colour fill);
// Centred lettering on (x, y); bold ones get a dark outline.
void printed(cairo_t* cr, const std::string& words, const std::string& font, double size, double x,
             double y, Colour colour, bool bold = false);
// The faint ring where a bet's chip lies.
void chipSpot(cairo_t* cr, const games::craps::layout::Spot& s);
void ring(cairo_t* cr, double cx, double cy, double radius);
// A red casino die of side `size` showing `value`, centred on (cx, cy).
void die(cairo_t* cr, double cx, double cy, double size, int value);

}  // namespace assets::craps
