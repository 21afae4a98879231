/*
 * Holds the shared strokes of the craps pictures, so that the table, the help backdrop and the
 * dice look alike. Each helper sets the source and line width it needs and draws straight onto the
 * caller's canvas, in the caller's coordinates. None of them saves the cairo state, so colour and
 * line width stay changed afterwards; a caller sets its own before drawing more.
 */
#include "craps/print.h"

#include <numbers>

namespace assets::craps {

namespace {
constexpr double kPi = std::numbers::pi;
}

void lineStyle(cairo_t* cr) {
  setColour(cr, withAlpha(palette::kCream, 0.85));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// The outline runs 2 units inside the area. Two areas that touch thus have paths 4 units apart,
// and their 2.5 unit lines leave a gap of 1.5.
void box(cairo_t* cr, const games::craps::layout::Area& a, Colour fill) {
  const double inset = 2;
  roundedRect(cr, a.x0 + inset, a.y0 + inset, a.w - 2 * inset, a.h - 2 * inset, 6);
  setColour(cr, fill);
  cairo_fill_preserve(cr);
  lineStyle(cr);
  cairo_stroke(cr);
}

void printed(cairo_t* cr, const std::string& words, const std::string& font, double size, double x,
             double y, Colour colour, bool bold) {
  TextStyle style;
  style.shadow = size * 0.06;
  if (bold) {
    style.outline = size * 0.08;
    style.outlineColour = hex(0x2A0A0A, 0.8);
  }
  text(cr, words, font, size, x, y, colour, style);
}

void chipSpot(cairo_t* cr, const games::craps::layout::Spot& s) {
  cairo_new_path(cr);
  cairo_arc(cr, s.x, s.y, s.size / 2 - 3, 0, 2 * kPi);
  setColour(cr, hex(0x000000, 0.12));
  cairo_fill_preserve(cr);
  const double dash = 4;
  // A single dash length means 4 units on and 4 off.
  cairo_set_dash(cr, &dash, 1, 0);
  cairo_set_line_width(cr, 1.2);
  setColour(cr, withAlpha(palette::kCream, 0.35));
  cairo_stroke(cr);
  // Dashes are part of the cairo state, so without this reset the outlines drawn next would be
  // dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void ring(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  setColour(cr, palette::kGold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void die(cairo_t* cr, double cx, double cy, double size, int value) {
  const double r = size * 0.18;
  const Box b{cx - size / 2, cy - size / 2, size, size};
  roundedRect(cr, b, r);
  setRadial(cr, cx - size * 0.2, cy - size * 0.25, size * 0.9, hex(0xE8433A), hex(0x8E1414));
  cairo_fill(cr);
  gloss(cr, b, r, 0.3);
  roundedRect(cr, b.inset(0.5), r);
  // The rim scales with the die but never gets thinner than 0.8: a die of 52 gets 1.3, one of 19
  // gets 0.8 instead of 0.475.
  cairo_set_line_width(cr, std::max(0.8, size * 0.025));
  setColour(cr, hex(0x5A0A0A));
  cairo_stroke(cr);
  // Pips on a 3 x 3 grid.
  const double step = size * 0.26, pip = size * 0.085;
  auto at = [&](int col, int row) {
    // Each pip starts its own sub-path, otherwise lines would join the circles and the single fill
    // below would cover the space between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + (col - 1) * step, cy + (row - 1) * step, pip, 0, 2 * kPi);
  };
  // The faces add up: odd values have the centre pip, 2 and up one diagonal, 4 and up the other,
  // and 6 the middle of both sides. A 5 is thus the centre and four corners. Values outside 1 to 6
  // are not rejected.
  if (value % 2 == 1) at(1, 1);
  if (value >= 2) at(0, 0), at(2, 2);
  if (value >= 4) at(2, 0), at(0, 2);
  if (value == 6) at(0, 1), at(2, 1);
  setColour(cr, hex(0xFFF8EC));
  cairo_fill(cr);
}

}  // namespace assets::craps
