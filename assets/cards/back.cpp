/*
 * Paints a card back in layers, each covering part of the one before: the card stock, a radial
 * field, a gold lattice, two border lines and an oval medallion with a spade. drawBack fixes that
 * order and passes the colourway to the field and the medallion; the gold is the same in every
 * colourway. The layers share the card's size and the current cairo context, so each starts a new
 * path before it draws.
 */
#include "cards/back.h"

#include <cmath>
#include <numbers>

#include "cards/face.h"
#include "cards/suits.h"

namespace assets::cards {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kGold{0.89, 0.70, 0.25};
constexpr Rgb kGoldLight{0.99, 0.87, 0.52};
// The field's outline uses this value and the other outlines are counted from it: border lines at
// 9 and 12, lattice clip at 13. Changing it moves them all together.
constexpr double kMargin = 6.0;
constexpr double kLatticeStep = 13.0;

void field(cairo_t* cr, const BackColours& c) {
  cairo_new_path(cr);
  cardOutline(cr, kMargin);
  cairo_pattern_t* fill = cairo_pattern_create_radial(kCardW / 2, kCardH / 2, 10.0, kCardW / 2,
                                                      kCardH / 2, kCardH * 0.62);
  cairo_pattern_add_color_stop_rgb(fill, 0.0, c.fieldInner.r, c.fieldInner.g, c.fieldInner.b);
  cairo_pattern_add_color_stop_rgb(fill, 1.0, c.fieldOuter.r, c.fieldOuter.g, c.fieldOuter.b);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  // The context keeps its own reference to the pattern, so this only gives up the one made here.
  cairo_pattern_destroy(fill);
}

// Gold diagonals both ways, with a small lozenge where each pair crosses.
void lattice(cairo_t* cr) {
  cairo_save(cr);
  cairo_new_path(cr);
  cardOutline(cr, kMargin + 7.0);
  cairo_clip(cr);
  setSource(cr, kGold, 0.55);
  cairo_set_line_width(cr, 0.9);
  // Starting a full card height to the left and ending one to the right lets the slanted lines
  // reach the bottom corners too.
  for (double d = -kCardH; d < kCardW + kCardH; d += kLatticeStep) {
    cairo_move_to(cr, d, 0.0);
    cairo_line_to(cr, d + kCardH, kCardH);
    cairo_move_to(cr, d, 0.0);
    cairo_line_to(cr, d - kCardH, kCardH);
  }
  // All the lines are stroked as one path, so the half-clear gold does not build up where they
  // cross.
  cairo_stroke(cr);
  // Crossings of x - y = a and x + y = b lie at ((a + b) / 2, (b - a) / 2).
  setSource(cr, kGoldLight, 0.85);
  for (double a = -kCardH; a < kCardW + kCardH; a += kLatticeStep) {
    for (double b = -kCardH; b < kCardW + 2 * kCardH; b += kLatticeStep) {
      // With b one step of 13 above a, the crossing lies at x = a + 6.5, y = 6.5. Many pairs meet
      // outside the card and are skipped below.
      const double x = (a + b) / 2, y = (b - a) / 2;
      if (x < 0 || x > kCardW || y < 0 || y > kCardH) continue;
      cairo_move_to(cr, x, y - 2.0);
      cairo_line_to(cr, x + 2.0, y);
      cairo_line_to(cr, x, y + 2.0);
      cairo_line_to(cr, x - 2.0, y);
      cairo_close_path(cr);
    }
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void borders(cairo_t* cr) {
  cairo_new_path(cr);
  cardOutline(cr, kMargin + 3.0);
  setSource(cr, kGold);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cardOutline(cr, kMargin + 6.0);
  setSource(cr, kGold, 0.8);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

// A gold-ringed oval in the middle holding a spade, the house mark.
void medallion(cairo_t* cr, const BackColours& c) {
  const double cx = kCardW / 2, cy = kCardH / 2;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1.0, 1.3);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 27.0, 0, 2 * kPi);
  // The path outlives the restore but the scale does not: the oval stays 27 by 35.1 from its
  // centre, while the ring is stroked with an even width.
  cairo_restore(cr);
  cairo_pattern_t* fill = cairo_pattern_create_radial(cx, cy - 10, 2.0, cx, cy, 40.0);
  cairo_pattern_add_color_stop_rgb(fill, 0.0, c.medalInner.r, c.medalInner.g, c.medalInner.b);
  cairo_pattern_add_color_stop_rgb(fill, 1.0, c.medalOuter.r, c.medalOuter.g, c.medalOuter.b);
  cairo_set_source(cr, fill);
  // Preserve keeps the oval for the gold ring stroked next.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  setSource(cr, kGold);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1.0, 1.3);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 23.0, 0, 2 * kPi);
  cairo_restore(cr);
  setSource(cr, kGold, 0.7);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  cairo_new_path(cr);
  suitPath(cr, Suit::Spade, cx, cy, 30.0);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, cy - 15, 0, cy + 15);
  cairo_pattern_add_color_stop_rgb(gold, 0.0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(gold, 1.0, kGold.r * 0.85, kGold.g * 0.85, kGold.b * 0.85);
  cairo_set_source(cr, gold);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);
}

}  // namespace

void drawBack(cairo_t* cr, const BackColours& colours) {
  cairo_save(cr);
  cardStock(cr);
  field(cr, colours);
  lattice(cr);
  borders(cr);
  medallion(cr, colours);
  cairo_restore(cr);
}

}  // namespace assets::cards
