#pragma once

// The collection's name as a typeset logo, shared by the splash card and
// the home background.

#include <cairo.h>

namespace assets::shell {

// The logo centred on (cx, cy); size is the height of the main line.
void titleLogo(cairo_t* cr, double cx, double cy, double size, bool withTagline);

// Gold ornament line with a diamond in the middle, width w centred on (cx, cy).
void ornamentRule(cairo_t* cr, double cx, double cy, double w);

// A deep green to black backdrop with art-deco rays from (cx, cy).
void casinoBackdrop(cairo_t* cr, double w, double h, double cx, double cy, double glow);

}  // namespace assets::shell
