/*
 * Draws the centre panel of a court card in card units: the frame goes down first, then one half
 * design is painted twice, the second time with the context turned half a turn about the card's
 * middle. Each half places an emblem chosen by rank in coordinates local to the emblem, then
 * returns to card coordinates for the letter and the suit mark. The filled emblem shapes share
 * helpers that consume the current path, so a shape has to be built and painted before the next
 * one begins.
 */
#include "cards/court.h"

#include <numbers>

#include "cards/face.h"
#include "cards/text.h"

namespace assets::cards {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kGold{0.89, 0.70, 0.25};
constexpr Rgb kGoldDeep{0.66, 0.48, 0.12};
constexpr Rgb kPanelTint{0.99, 0.96, 0.88};

// Opposite insets are equal, so the panel spans x 31 to 109 and y 28 to 175 and shares its centre,
// (70, 101.5), with the card. The half turn in drawCourt relies on that to land inside the same
// frame.
constexpr double kPanelX0 = 31.0, kPanelY0 = 28.0;
constexpr double kPanelX1 = kCardW - kPanelX0, kPanelY1 = kCardH - kPanelY0;
constexpr double kMidY = kCardH / 2;

// Only appends a closed outline; the caller clears the path before and paints after. Cairo joins
// each arc to the end of the last with a straight line, which is what makes the four sides. The
// radius must not exceed half the shorter side.
void roundedRect(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1 - r, y0 + r, r, -kPi / 2, 0);
  cairo_arc(cr, x1 - r, y1 - r, r, 0, kPi / 2);
  cairo_arc(cr, x0 + r, y1 - r, r, kPi / 2, kPi);
  cairo_arc(cr, x0 + r, y0 + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Drops any path still unpainted, and leaves the path empty with c as the source.
void dot(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  setSource(cr, c);
  cairo_fill(cr);
}

// Fills the current path in the suit colour with a deep-gold rim.
void fillInked(cairo_t* cr, Rgb ink) {
  // The ink need not be the suit's: the orb, guard, pommel and boss pass kGold.
  setSource(cr, ink);
  // The outline is kept for the rim and cleared by the stroke at the end. The rim straddles the
  // edge, so a shape grows by 0.45 on each side.
  cairo_fill_preserve(cr);
  setSource(cr, kGoldDeep);
  cairo_set_line_width(cr, 0.9);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Painted last by both crowns, since its top at y 4 hides their lower edge at 4.5. The outer
// stones follow the width: a half-width of 17.5 puts them 9.625 from the middle.
void crownBand(cairo_t* cr, Rgb ink, double halfWidth) {
  cairo_new_path(cr);
  roundedRect(cr, -halfWidth, 4.0, halfWidth, 11.0, 1.5);
  fillInked(cr, ink);
  dot(cr, -halfWidth * 0.55, 7.5, 1.7, kGold);
  dot(cr, 0.0, 7.5, 2.1, kGold);
  dot(cr, halfWidth * 0.55, 7.5, 1.7, kGold);
}

// The king's crown: five sharp points tipped with gold.
void kingCrown(cairo_t* cr, Rgb ink) {
  // Y grows downward, so the points rise to negative y, the tallest to -16. The outline mirrors
  // left to right.
  cairo_new_path(cr);
  cairo_move_to(cr, -17.0, 4.5);
  cairo_line_to(cr, -20.0, -9.0);
  cairo_line_to(cr, -11.0, -1.0);
  cairo_line_to(cr, -9.0, -13.0);
  cairo_line_to(cr, -3.5, -2.5);
  cairo_line_to(cr, 0.0, -16.0);
  cairo_line_to(cr, 3.5, -2.5);
  cairo_line_to(cr, 9.0, -13.0);
  cairo_line_to(cr, 11.0, -1.0);
  cairo_line_to(cr, 20.0, -9.0);
  cairo_line_to(cr, 17.0, 4.5);
  cairo_close_path(cr);
  fillInked(cr, ink);
  // Each gold ball is centred on a point of the outline above, so the two sets of numbers must
  // move together.
  for (double x : {-20.0, 20.0}) dot(cr, x, -9.0, 2.2, kGold);
  for (double x : {-9.0, 9.0}) dot(cr, x, -13.0, 2.2, kGold);
  dot(cr, 0.0, -16.0, 2.6, kGold);
  crownBand(cr, ink, 17.5);
}

// The queen's tiara: three soft arches strung with pearls under an orb.
void queenTiara(cairo_t* cr, Rgb ink) {
  cairo_new_path(cr);
  cairo_move_to(cr, -15.5, 4.5);
  cairo_line_to(cr, -17.0, -5.0);
  cairo_curve_to(cr, -12.0, -3.0, -8.0, -3.0, -6.0, -7.0);
  cairo_curve_to(cr, -4.0, -10.0, -2.0, -11.0, 0.0, -11.5);
  cairo_curve_to(cr, 2.0, -11.0, 4.0, -10.0, 6.0, -7.0);
  cairo_curve_to(cr, 8.0, -3.0, 12.0, -3.0, 17.0, -5.0);
  cairo_line_to(cr, 15.5, 4.5);
  cairo_close_path(cr);
  fillInked(cr, ink);
  // The pearls sit where the curves join: x 17 takes y -5, x 6 takes y -7. The middle joint has
  // none because the orb rests there.
  for (double x : {-17.0, -6.0, 6.0, 17.0}) dot(cr, x, x < -10 || x > 10 ? -5.0 : -7.0, 1.8, kGold);
  // The orb and its cross.
  cairo_new_path(cr);
  cairo_arc(cr, 0.0, -15.0, 3.2, 0, 2 * kPi);
  fillInked(cr, kGold);
  setSource(cr, kGoldDeep);
  cairo_set_line_width(cr, 1.2);
  // The upright starts just inside the orb's top edge at -18.2, so the cross shows no gap.
  cairo_move_to(cr, 0.0, -18.0);
  cairo_line_to(cr, 0.0, -21.5);
  cairo_move_to(cr, -1.8, -20.0);
  cairo_line_to(cr, 1.8, -20.0);
  cairo_stroke(cr);
  crownBand(cr, ink, 16.0);
}

// A sword pointing up, drawn so that its blade crosses the origin a third of
// the way up from the guard.
void sword(cairo_t* cr, Rgb ink) {
  // The parts stack down the y axis: blade from -22 to 8, guard to 10.6, grip to 15.6, and a
  // pommel starting at 15.2 that overlaps the grip's end.
  cairo_new_path(cr);
  cairo_move_to(cr, 0.0, -22.0);
  cairo_line_to(cr, 1.9, -18.0);
  cairo_line_to(cr, 1.9, 8.0);
  cairo_line_to(cr, -1.9, 8.0);
  cairo_line_to(cr, -1.9, -18.0);
  cairo_close_path(cr);
  fillInked(cr, ink);
  cairo_new_path(cr);
  roundedRect(cr, -6.5, 8.0, 6.5, 10.6, 1.2);
  fillInked(cr, kGold);
  cairo_new_path(cr);
  cairo_rectangle(cr, -1.2, 10.6, 2.4, 5.0);
  fillInked(cr, ink);
  cairo_new_path(cr);
  cairo_arc(cr, 0.0, 17.2, 2.0, 0, 2 * kPi);
  fillInked(cr, kGold);
}

// The jack's emblem: two swords crossed, a gold boss where they meet.
void jackSwords(cairo_t* cr, Rgb ink) {
  // The turns are in radians, about 31.5 degrees each way. Restoring between them keeps the second
  // from adding to the first, and both blades pivot on the origin, where the boss then goes.
  for (double turn : {-0.55, 0.55}) {
    cairo_save(cr);
    cairo_rotate(cr, turn);
    sword(cr, ink);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 0.0, 0.0, 3.0, 0, 2 * kPi);
  fillInked(cr, kGold);
}

// Any rank but 11 and 12 gives K; drawFace sends only ranks above 10 this way.
const char* letter(int rank) {
  return rank == 11 ? "J" : rank == 12 ? "Q" : "K";
}

// One end of the panel; the other end is the same turned half a turn.
void panelHalf(cairo_t* cr, Suit suit, int rank) {
  const Rgb ink = suitColour(suit);
  cairo_save(cr);
  // The emblems differ in height, so each gets its own origin to bring the tops level, just below
  // the inner frame line at y 31: the crown reaches 18.6 above 54, to 35.4.
  cairo_translate(cr, kCardW / 2, rank == 11 ? 52.0 : rank == 12 ? 56.0 : 54.0);
  if (rank == 13) {
    kingCrown(cr, ink);
  } else if (rank == 12) {
    queenTiara(cr, ink);
  } else {
    jackSwords(cr, ink);
  }
  cairo_restore(cr);
  // The text is painted in the current source, which after the restore is the caller's again, gold
  // from panelFrame on the first pass.
  setSource(cr, ink);
  inkCentredText(cr, letter(rank), "C059 Bold", 31.0, kCardW / 2 - 13.0, 83.0);
  drawSuit(cr, suit, kCardW / 2 + 17.0, 83.0, 19.0);
}

void panelFrame(cairo_t* cr, Suit suit) {
  cairo_new_path(cr);
  roundedRect(cr, kPanelX0, kPanelY0, kPanelX1, kPanelY1, 4.0);
  cairo_pattern_t* tint = cairo_pattern_create_linear(0, kPanelY0, 0, kPanelY1);
  cairo_pattern_add_color_stop_rgb(tint, 0.0, kPanelTint.r, kPanelTint.g, kPanelTint.b);
  // The end stops are equal and the light one is central, so the tint looks the same from either
  // end of the card.
  cairo_pattern_add_color_stop_rgb(tint, 0.5, 1.0, 0.99, 0.95);
  cairo_pattern_add_color_stop_rgb(tint, 1.0, kPanelTint.r, kPanelTint.g, kPanelTint.b);
  cairo_set_source(cr, tint);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours can go while it is still the
  // source.
  cairo_pattern_destroy(tint);
  setSource(cr, suitColour(suit));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  roundedRect(cr, kPanelX0 + 3.0, kPanelY0 + 3.0, kPanelX1 - 3.0, kPanelY1 - 3.0, 2.5);
  setSource(cr, kGold);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The parting line with a small gold lozenge at its middle.
  setSource(cr, kGold);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, kPanelX0 + 8.0, kMidY);
  cairo_line_to(cr, kPanelX1 - 8.0, kMidY);
  cairo_stroke(cr);
  // Still in gold, the lozenge covers the middle of the parting line.
  cairo_move_to(cr, kCardW / 2, kMidY - 3.5);
  cairo_line_to(cr, kCardW / 2 + 5.0, kMidY);
  cairo_line_to(cr, kCardW / 2, kMidY + 3.5);
  cairo_line_to(cr, kCardW / 2 - 5.0, kMidY);
  cairo_close_path(cr);
  cairo_fill(cr);
}

}  // namespace

void drawCourt(cairo_t* cr, Suit suit, int rank) {
  cairo_save(cr);
  panelFrame(cr, suit);
  panelHalf(cr, suit, rank);
  // Cairo applies the latest transform to points first: the card's middle moves to the origin,
  // turns, and moves back. The letter's centre (57, 83) lands on (83, 120).
  cairo_translate(cr, kCardW / 2, kMidY);
  cairo_rotate(cr, kPi);
  cairo_translate(cr, -kCardW / 2, -kMidY);
  panelHalf(cr, suit, rank);
  cairo_restore(cr);
}

}  // namespace assets::cards
