#pragma once

// The pay table's card, shared by the table and the help page: cream paper
// with a soft shadow and a gold edge.

#include "common/style.h"

namespace assets::keno {

inline void payCard(cairo_t* cr, const Box& b) {
  dropShadow(cr, b, 0, 2, 4, hex(0x000000, 0.5), [&](cairo_t* c) {
    roundedRect(c, b, 14);
    cairo_fill(c);
  });
  roundedRect(cr, b, 14);
  fillVertical(cr, b.y, b.y + b.h, hex(0xFBF1D6), hex(0xE9D3A0));
  goldTrim(cr, b, 14, 3);
}

}  // namespace assets::keno
