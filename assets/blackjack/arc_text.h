#pragma once

// Text printed along a circular arc, the way table felts carry their rules:
// the line bows downwards around a centre above it, read left to right.

#include <cairo.h>

#include <string>

#include "common/style.h"

namespace assets::blackjack {

// (cx, cy) is the arc's centre, radius the distance from it to the text's
// vertical middle; the text is centred on the point straight below the centre.
void arcText(cairo_t* cr, const std::string& str, const std::string& font, double size, double cx,
             double cy, double radius, Colour colour, double letterSpacing = 0.0);

}  // namespace assets::blackjack
