/*
 * Paints a whole card face in layers: opaque white stock first, then the corner index twice, the
 * second turned about the card's centre, and last the pips or the court panel. Everything is
 * placed in card units, 140 by 203, and the context's scale decides the pixels. Transforms are
 * wrapped in save and restore, so each layer starts from the same coordinates.
 */
#include "cards/face.h"

#include <numbers>
#include <string>

#include "cards/court.h"
#include "cards/pips.h"
#include "cards/text.h"

namespace assets::cards {

namespace {

constexpr double kPi = std::numbers::pi;

// The pip field: columns and the top and bottom rows of pip centres.
constexpr double kLeftCol = 45.0;
constexpr double kRightCol = 95.0;
// The field is centred on the card: 45 and 95 average 70, 40 and 163 average 101.5.
constexpr double kTopRow = 40.0;
constexpr double kBottomRow = 163.0;
constexpr double kPipSize = 29.0;
constexpr double kAceSize = 66.0;

// The rank indexes the table unchecked, so it must be 1 to 13.
const char* rankLabel(int rank) {
  static const char* const labels[] = {"A", "2", "3",  "4", "5", "6", "7",
                                       "8", "9", "10", "J", "Q", "K"};
  return labels[rank - 1];
}

void cornerIndex(cairo_t* cr, Suit suit, int rank) {
  setSource(cr, suitColour(suit));
  const std::string label = rankLabel(rank);
  cairo_save(cr);
  // Moving the origin to the label's centre first lets the narrowing below shrink it in place.
  cairo_translate(cr, 16.0, 21.0);
  // "10" is two figures in the width of one; narrow it to match the others.
  if (label.size() > 1) cairo_scale(cr, 0.72, 1.0);
  inkCentredText(cr, label, "Lato Black", 25.0, 0.0, 0.0, label.size() > 1 ? -1.0 : 0.0);
  cairo_restore(cr);
  drawSuit(cr, suit, 16.0, 42.0, 15.0);
}

// Changes the context's transform, so callers save before and restore after.
void upsideDownAbout(cairo_t* cr, double cx, double cy) {
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, kPi);
  cairo_translate(cr, -cx, -cy);
}

void pips(cairo_t* cr, Suit suit, int rank) {
  if (rank == 1) {
    // The ace of spades carries the deck's one flourish: a fine ring round it.
    if (suit == Suit::Spade) {
      cairo_save(cr);
      cairo_new_path(cr);
      cairo_arc(cr, kCardW / 2, kCardH / 2, 46.0, 0, 2 * kPi);
      setSource(cr, suitColour(suit), 0.85);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      // The stroke above cleared the path, so the rings stay separate; this one keeps the same
      // colour and alpha.
      cairo_arc(cr, kCardW / 2, kCardH / 2, 42.5, 0, 2 * kPi);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
      cairo_restore(cr);
      drawSuit(cr, suit, kCardW / 2, kCardH / 2, kAceSize * 0.98);
    } else {
      drawSuit(cr, suit, kCardW / 2, kCardH / 2, kAceSize);
    }
    return;
  }
  for (const Pip& p : pipLayout(rank)) {
    // A seven's pip at (0.5, 0.25) lands on (70, 70.75).
    const double x = kLeftCol + p.x * (kRightCol - kLeftCol);
    const double y = kTopRow + p.y * (kBottomRow - kTopRow);
    cairo_save(cr);
    // Strictly greater, so the middle row stays upright.
    if (p.y > 0.5) upsideDownAbout(cr, x, y);
    drawSuit(cr, suit, x, y, kPipSize);
    cairo_restore(cr);
  }
}

}  // namespace

void cardOutline(cairo_t* cr, double inset) {
  // Shrinking the radius by the inset keeps the corner centres fixed, so outlines at different
  // insets run parallel. The inset must stay below kCardRadius.
  const double r = kCardRadius - inset;
  const double x0 = inset, y0 = inset, x1 = kCardW - inset, y1 = kCardH - inset;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1 - r, y0 + r, r, -kPi / 2, 0);
  cairo_arc(cr, x1 - r, y1 - r, r, 0, kPi / 2);
  cairo_arc(cr, x0 + r, y1 - r, r, kPi / 2, kPi);
  cairo_arc(cr, x0 + r, y0 + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void cardStock(cairo_t* cr) {
  cairo_new_path(cr);
  // Half the edge line's width, so the stroke stays within the card.
  cardOutline(cr, 0.5);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_fill_preserve(cr);
  // A hairline edge keeps the white card apart from white cards under it.
  cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.28);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void drawFace(cairo_t* cr, Suit suit, int rank) {
  cairo_save(cr);
  cardStock(cr);
  cornerIndex(cr, suit, rank);
  cairo_save(cr);
  upsideDownAbout(cr, kCardW / 2, kCardH / 2);
  cornerIndex(cr, suit, rank);
  cairo_restore(cr);
  if (rank > 10) {
    drawCourt(cr, suit, rank);
  } else {
    pips(cr, suit, rank);
  }
  cairo_restore(cr);
}

}  // namespace assets::cards
