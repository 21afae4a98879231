/*
 * Paints the night-blue, gold-trimmed panel behind the Bingo header and help page, and the gold
 * lettering of the help title and stake labels, each straight onto the caller's cairo context.
 */
#include "bingo/look.h"

namespace assets::bingo {

void nightPanel(cairo_t* cr, const Box& b, double radius, double trim) {
  dropShadow(cr, b, 0, 5, 10, hex(0x000000, 0.6), [&](cairo_t* c) {
    roundedRect(c, b, radius);
    cairo_fill(c);
  });
  roundedRect(cr, b, radius);
  setVertical(cr, b.y, b.y + b.h,
              {{0, kNightTop}, {0.6, mix(kNightTop, kNightBottom, 0.6)}, {1, kNightBottom}});
  cairo_fill(cr);
  // A fine light line inside the trim catches the light along the top.
  roundedRect(cr, b.inset(trim + 3), std::max(0.0, radius - trim - 3));
  // The white fades to nothing 60% of the way down: on the header's panel, from y -40 to 140.
  setVertical(cr, b.y, b.y + b.h * 0.6, hex(0xFFFFFF, 0.28), hex(0xFFFFFF, 0));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  goldTrim(cr, b, radius, trim);
}

void goldWords(cairo_t* cr, const std::string& words, double size, double cx, double cy,
               double maxWidth) {
  TextStyle style;
  style.maxWidth = maxWidth;
  style.shrinkToFit = true;
  // Outline and shadow scale with the requested size: 46 gives about 3.7 and 2.8.
  style.outline = size * 0.08;
  style.outlineColour = hex(0x2A1A05, 0.9);
  style.shadow = size * 0.06;
  style.fillBottom = palette::kGold;
  text(cr, words, kLabelFont, size, cx, cy, palette::kGoldLight, style);
}

}  // namespace assets::bingo
