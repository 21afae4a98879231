// The six fruit symbols: cherry, lemon, orange, plum, watermelon, grapes.
// Bold silhouettes with one clear colour each, so they tell apart at a
// glance even while the reels run.

#include <array>
#include <cmath>

#include "slot/layout.h"
#include "slot/paint.h"

namespace slot {

using assets::Colour;
using assets::hex;

namespace {

const Colour kLeafGreen = hex(0x43A047);
const Colour kStemBrown = hex(0x7B4A1E);

// The leaf grows from its base at (x, y) along the rotated x axis. As y points down, a negative
// angle tips it upwards.
void leaf(cairo_t* cr, double x, double y, double length, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  const double w = length * 0.42;
  cairo_move_to(cr, 0, 0);
  // A curve with both controls at w bulges to three quarters of it, so a leaf 32 long is about 10
  // units wide on each side of its midrib.
  cairo_curve_to(cr, length * 0.3, -w, length * 0.75, -w, length, 0);
  cairo_curve_to(cr, length * 0.75, w, length * 0.3, w, 0, 0);
  cairo_close_path(cr);
  // shadeFill leaves the outline in place and ink then strokes and clears it. The two must stay in
  // this order, or the midrib would start on top of a leftover path.
  shadeFill(cr, kLeafGreen, length * 0.5, 0, length * 0.6);
  ink(cr, kLeafGreen, 2.4);
  // Midrib.
  cairo_move_to(cr, length * 0.1, 0);
  cairo_curve_to(cr, length * 0.4, -w * 0.12, length * 0.7, -w * 0.1, length * 0.9, 0);
  cairo_set_line_width(cr, 1.6);
  assets::setColour(cr, hex(0xC5E8B0, 0.8));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void stem(cairo_t* cr, double x0, double y0, double cx1, double cy1, double x1, double y1,
          Colour colour, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  // Using one point for both controls gives a single firm bend towards it.
  cairo_curve_to(cr, cx1, cy1, cx1, cy1, x1, y1);
  // The dark line is 3 units wider than the coloured one drawn over it, which leaves a 1.5 unit
  // edge on both sides.
  cairo_set_line_width(cr, width + 3);
  assets::setColour(cr, assets::darker(colour, 0.6));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  assets::setColour(cr, colour);
  cairo_stroke(cr);
}

// The highlight sits up and to the left in proportion to r, matching the light direction in
// shadeFill: a radius of 21 puts it about 8 units left and 9 up.
void ball(cairo_t* cr, double cx, double cy, double r, Colour colour, double outline = 2.8) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  shadeFill(cr, colour, cx, cy, r);
  ink(cr, colour, outline);
  shine(cr, cx - r * 0.38, cy - r * 0.42, r * 0.34, r * 0.22, -0.6, 0.85);
}

}  // namespace

void cherry(cairo_t* cr) {
  const Colour red = hex(0xE0192E);
  // Stems come before the fruit so their lower ends are hidden. The left one ends at y = 12, while
  // its cherry's top is at 3, so 9 units disappear behind it. Both stems meet at (10, -38), where
  // the leaf is attached.
  stem(cr, -17, 12, -10, -22, 10, -38, hex(0x5E9E2F), 3.6);
  stem(cr, 20, 16, 16, -16, 10, -38, hex(0x5E9E2F), 3.6);
  leaf(cr, 9, -38, 32, -0.35);
  ball(cr, -17, 24, 21, red);
  ball(cr, 20, 28, 21, red);
}

void lemon(cairo_t* cr) {
  const Colour yellow = hex(0xFFD42A);
  cairo_save(cr);
  cairo_rotate(cr, -0.35);
  // An oval with a nub at each end.
  cairo_move_to(cr, -44, 0);
  // The outline mirrors itself across both axes, so a change to one curve needs the same change in
  // its counterparts. The rotation set above tilts the fruit, its pores and its highlight
  // together.
  cairo_curve_to(cr, -40, -6, -38, -8, -34, -12);
  cairo_curve_to(cr, -20, -34, 20, -34, 34, -12);
  cairo_curve_to(cr, 38, -8, 40, -6, 44, 0);
  cairo_curve_to(cr, 40, 6, 38, 8, 34, 12);
  cairo_curve_to(cr, 20, 34, -20, 34, -34, 12);
  cairo_curve_to(cr, -38, 8, -40, 6, -44, 0);
  cairo_close_path(cr);
  shadeFill(cr, yellow, 0, 0, 40);
  // The outline starts from amber instead of the fill colour, because ink darkens its base
  // strongly.
  ink(cr, hex(0xE0A000), 2.8);
  // Peel pores.
  assets::setColour(cr, hex(0xFFF3A0, 0.7));
  for (auto [x, y] : std::array<std::pair<double, double>, 7>{
           {{-16, -12}, {-4, -18}, {10, -14}, {20, -4}, {-22, 2}, {6, 4}, {-8, 14}}}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 1.4, 0, 2 * kPi);
  }
  cairo_fill(cr);
  shine(cr, -10, -16, 16, 7, -0.1, 0.85);
  cairo_restore(cr);
}

void orange(cairo_t* cr) {
  const Colour colour = hex(0xFF8A1C);
  ball(cr, 0, 6, 39, colour, 3.0);
  // Dimpled peel.
  assets::setColour(cr, hex(0xFFD09A, 0.55));
  for (int i = 0; i < 14; ++i) {
    // A step of 2.4 radians is close to the golden angle, so the dots scatter without forming
    // spokes. Their distance cycles through 10, 17, 24 and 31, which keeps even the farthest dot
    // inside the ball's radius of 39.
    const double a = i * 2.4;
    const double r = 10 + (i % 4) * 7;
    cairo_new_sub_path(cr);
    cairo_arc(cr, std::cos(a) * r + 2, 8 + std::sin(a) * r, 1.3, 0, 2 * kPi);
  }
  cairo_fill(cr);
  // Stem nub and leaf.
  cairo_new_sub_path(cr);
  // The ball's top is at 6 - 39 = -33, so this nub straddles the edge and the leaf springs from
  // the same spot.
  cairo_arc(cr, 0, -32, 4, 0, 2 * kPi);
  assets::setColour(cr, hex(0x6D8F2A));
  cairo_fill(cr);
  leaf(cr, 1, -33, 30, -0.45);
}

void plum(cairo_t* cr) {
  const Colour purple = hex(0x8E3AC9);
  // Drawn first, so the plum's body and outline cover the stem's foot at the dip between the two
  // lobes.
  stem(cr, 2, -30, 4, -40, 10, -46, kStemBrown, 3.4);
  // Slightly heart-topped oval.
  cairo_move_to(cr, 2, -30);
  cairo_curve_to(cr, 18, -40, 42, -28, 40, 2);
  cairo_curve_to(cr, 38, 30, 18, 44, 0, 44);
  cairo_curve_to(cr, -20, 44, -40, 28, -40, 2);
  cairo_curve_to(cr, -40, -28, -16, -40, 2, -30);
  cairo_close_path(cr);
  shadeFill(cr, purple, 0, 4, 42);
  ink(cr, purple, 2.8);
  // The crease down one side.
  cairo_move_to(cr, 2, -28);
  // The crease begins 2 units below the dip and ends inside the body, so it reads as a fold and
  // not as part of the outline.
  cairo_curve_to(cr, 16, -14, 18, 14, 8, 36);
  cairo_set_line_width(cr, 2.2);
  assets::setColour(cr, hex(0x3D0F66, 0.45));
  cairo_stroke(cr);
  shine(cr, -17, -12, 13, 8, -0.8, 0.8);
  leaf(cr, 8, -42, 24, 0.2);
}

void watermelon(cairo_t* cr) {
  cairo_save(cr);
  cairo_rotate(cr, -0.18);
  const double cy = -16, r = 46;
  auto wedge = [&](double radius) {
    cairo_move_to(cr, -radius, cy);
    // Going backwards from pi to 0 passes through pi / 2, which is downwards here, and gives the
    // lower half disc. A plain cairo_arc with these angles would draw the upper half.
    cairo_arc_negative(cr, 0, cy, radius, kPi, 0);
    cairo_close_path(cr);
  };
  // Rind, pale inner rind, then the flesh.
  wedge(r);
  shadeFill(cr, hex(0x1F8A3A), 0, cy + 20, r);
  ink(cr, hex(0x1F8A3A), 3.0);
  // The three wedges share the same flat top at cy. Radii of 46, 39 and 35 leave a green band of 7
  // and a pale one of 4.
  wedge(r - 7);
  assets::setColour(cr, hex(0xDDF5C4));
  cairo_fill(cr);
  wedge(r - 11);
  shadeFill(cr, hex(0xF0334A), 0, cy + 10, r);
  // shadeFill keeps its path, so without this the first seed's fill would paint the entire flesh
  // in the seed colour.
  cairo_new_path(cr);
  // Seeds in an arc.
  for (int i = 0; i < 7; ++i) {
    // Angles run from about 29 to 151 degrees, nearly even around straight down. The outer seeds
    // reach 28 + 4.2 = 32.2, still inside the flesh's 35.
    const double a = kPi * (0.16 + i * 0.113);
    const double sr = (i % 2 == 0) ? 20 : 28;
    cairo_save(cr);
    cairo_translate(cr, std::cos(a) * sr, cy + std::sin(a) * sr);
    // The ellipse is tall along y, so this turn points its long axis away from the middle of the
    // slice.
    cairo_rotate(cr, a - kPi / 2);
    ellipse(cr, 0, 0, 2.3, 4.2);
    assets::setColour(cr, hex(0x1A1014));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Juicy shine along the cut edge.
  cairo_move_to(cr, -r + 13, cy + 2);
  cairo_line_to(cr, r - 13, cy + 2);
  cairo_set_line_width(cr, 3);
  assets::setColour(cr, hex(0xFFFFFF, 0.45));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void grapes(cairo_t* cr) {
  const Colour grape = hex(0x7E57C2);
  stem(cr, 0, -26, -2, -36, 4, -44, kStemBrown, 3.4);
  leaf(cr, 2, -34, 30, -0.25);
  // Back rows first so the lower grapes sit in front.
  constexpr std::array<std::array<double, 2>, 10> kGrapes = {{{-24, -18},
                                                              {-8, -20},
                                                              {8, -20},
                                                              {24, -18},
                                                              {-16, -1},
                                                              {0, -2},
                                                              {16, -1},
                                                              {-8, 16},
                                                              {8, 16},
                                                              {0, 33}}};
  // Neighbours in a row are about 16 apart but 23 wide, so they overlap by some 7 units and the
  // list's order decides which grape is in front. The stem and leaf, drawn earlier, stay behind
  // them.
  for (const auto& g : kGrapes) ball(cr, g[0], g[1], 11.5, grape, 2.4);
}

}  // namespace slot
