#include "cards/suits.h"

namespace assets::cards {

namespace {

// Each shape is drawn in a unit box (-0.5..0.5 both ways) that the caller's
// transform maps onto the requested size.

void heart(cairo_t* cr) {
  cairo_move_to(cr, 0.0, 0.46);
  cairo_curve_to(cr, -0.16, 0.30, -0.48, 0.08, -0.48, -0.18);
  cairo_curve_to(cr, -0.48, -0.38, -0.35, -0.47, -0.23, -0.47);
  cairo_curve_to(cr, -0.11, -0.47, -0.03, -0.40, 0.0, -0.29);
  cairo_curve_to(cr, 0.03, -0.40, 0.11, -0.47, 0.23, -0.47);
  cairo_curve_to(cr, 0.35, -0.47, 0.48, -0.38, 0.48, -0.18);
  cairo_curve_to(cr, 0.48, 0.08, 0.16, 0.30, 0.0, 0.46);
  cairo_close_path(cr);
}

void diamond(cairo_t* cr) {
  // Slightly hollow sides read as a playing-card lozenge rather than a square.
  cairo_move_to(cr, 0.0, -0.5);
  cairo_curve_to(cr, 0.12, -0.30, 0.24, -0.15, 0.38, 0.0);
  cairo_curve_to(cr, 0.24, 0.15, 0.12, 0.30, 0.0, 0.5);
  cairo_curve_to(cr, -0.12, 0.30, -0.24, 0.15, -0.38, 0.0);
  cairo_curve_to(cr, -0.24, -0.15, -0.12, -0.30, 0.0, -0.5);
  cairo_close_path(cr);
}

// The flared foot shared by spades and clubs.
// Every outline runs the same way round so that overlapping parts add up
// under the winding rule instead of cutting holes.
void stem(cairo_t* cr, double top) {
  cairo_move_to(cr, -0.045, top);
  cairo_curve_to(cr, -0.05, 0.30, -0.12, 0.42, -0.22, 0.5);
  cairo_line_to(cr, 0.22, 0.5);
  cairo_curve_to(cr, 0.12, 0.42, 0.05, 0.30, 0.045, top);
  cairo_close_path(cr);
}

void spade(cairo_t* cr) {
  cairo_move_to(cr, 0.0, -0.5);
  cairo_curve_to(cr, -0.12, -0.33, -0.46, -0.14, -0.46, 0.10);
  cairo_curve_to(cr, -0.46, 0.26, -0.34, 0.35, -0.22, 0.35);
  cairo_curve_to(cr, -0.11, 0.35, -0.04, 0.29, 0.0, 0.21);
  cairo_curve_to(cr, 0.04, 0.29, 0.11, 0.35, 0.22, 0.35);
  cairo_curve_to(cr, 0.34, 0.35, 0.46, 0.26, 0.46, 0.10);
  cairo_curve_to(cr, 0.46, -0.14, 0.12, -0.33, 0.0, -0.5);
  cairo_close_path(cr);
  stem(cr, 0.12);
}

void club(cairo_t* cr) {
  constexpr double r = 0.205;
  constexpr double pi2 = 6.283185307179586;
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0.0, -0.27, r, pi2, 0);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, -0.245, 0.08, r, pi2, 0);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0.245, 0.08, r, pi2, 0);
  cairo_close_path(cr);
  // Fills the gap where the three lobes meet.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0.0, 0.0, 0.14, pi2, 0);
  cairo_close_path(cr);
  stem(cr, 0.02);
}

}  // namespace

Rgb suitColour(Suit suit) {
  if (suit == Suit::Heart || suit == Suit::Diamond) return {0.80, 0.09, 0.13};
  return {0.09, 0.09, 0.11};
}

void setSource(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  switch (suit) {
    case Suit::Spade:
      spade(cr);
      break;
    case Suit::Heart:
      heart(cr);
      break;
    case Suit::Club:
      club(cr);
      break;
    case Suit::Diamond:
      diamond(cr);
      break;
  }
  cairo_restore(cr);
}

void drawSuit(cairo_t* cr, Suit suit, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_new_path(cr);
  suitPath(cr, suit, cx, cy, size);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setSource(cr, suitColour(suit));
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assets::cards
