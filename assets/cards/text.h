#pragma once

// Set-in-place text for the card art: one line, placed by the centre of its
// inked glyphs so that ranks sit optically centred in their corners.

#include <cairo.h>

#include <string>

namespace assets::cards {

// `font` is a Pango family and weight such as "Lato Heavy"; `size` is the
// font's em size in the caller's units.
void inkCentredText(cairo_t* cr, const std::string& text, const std::string& font, double size,
                    double cx, double cy, double letterSpacing = 0.0);

}  // namespace assets::cards
