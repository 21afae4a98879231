/*
 * Draws casino motifs (cards, dice, a roulette wheel, balls, chips, light effects) with cairo,
 * sizing them from a width, height or radius so that they scale. Shapes are layered back to front,
 * shadow first and detail last, so the order of the calls is the stacking order. The card drawers
 * move the origin to the card's centre and pass on to helpers that rely on that frame. Two cairo
 * rules matter throughout: a plain fill, stroke or clip uses up the current path, while save and
 * restore leave the path alone.
 */
#include "shell/motifs.h"

#include <array>
#include <cmath>
#include <numbers>

namespace assets::shell {
namespace {

constexpr double kPi = std::numbers::pi;
// Height over width, shared by card fronts and backs so that their outlines match: a card 100 wide
// is 140 high.
constexpr double kCardRatio = 1.4;

// Only builds the path; the caller fills and strokes it. For w = 30, h is 18: the middle point is
// 9 above (cx, cy), the outer points 4.5 above and the base 9 below.
void crown(cairo_t* cr, double cx, double cy, double w) {
  const double h = w * 0.6;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - w / 2, cy + h / 2);
  cairo_line_to(cr, cx - w / 2, cy - h / 4);
  cairo_line_to(cr, cx - w / 4, cy + h / 8);
  cairo_line_to(cr, cx, cy - h / 2);
  cairo_line_to(cr, cx + w / 4, cy + h / 8);
  cairo_line_to(cr, cx + w / 2, cy - h / 4);
  cairo_line_to(cr, cx + w / 2, cy + h / 2);
  cairo_close_path(cr);
}

// Expects the origin at the card's centre. The 0.08 w corner radius repeats the one in playingCard
// and cardBack, so change all three together.
void cardShadow(cairo_t* cr, double w, double h) {
  dropShadow(cr, {-w / 2, -h / 2, w, h}, w * 0.02, w * 0.04, w * 0.06, hex(0x000000, 0.45),
             [&](cairo_t* c) {
               roundedRect(c, -w / 2, -h / 2, w, h, w * 0.08);
               cairo_fill(c);
             });
}

// Prints rank and suit at the top left, then turns the frame half a circle and prints them again,
// which lands upside down at the bottom right. That holds only while the origin is the card's
// centre. For w = 100 and h = 140 the rank goes to (-37, -54) and the suit 19 below it.
void cornerIndex(cairo_t* cr, double w, double h, const std::string& rank, Suit suit) {
  const Colour ink = suitColour(suit);
  for (int corner = 0; corner < 2; ++corner) {
    cairo_save(cr);
    if (corner == 1) cairo_rotate(cr, kPi);
    const double x = -w / 2 + w * 0.13;
    const double y = -h / 2 + w * 0.16;
    TextStyle style;
    style.maxWidth = w * 0.24;
    style.shrinkToFit = true;
    text(cr, rank, "Lato Black", w * 0.2, x, y, ink, style);
    suitPath(cr, suit, x, y + w * 0.19, w * 0.13);
    setColour(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// Moves to (x, y) before turning, so a flipped pip stays in place; turning first would swing it to
// the opposite side of the card.
void pip(cairo_t* cr, Suit suit, double x, double y, double size, bool flipped) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (flipped) cairo_rotate(cr, kPi);
  suitPath(cr, suit, 0, 0, size);
  setColour(cr, suitColour(suit));
  cairo_fill(cr);
  cairo_restore(cr);
}

void courtPanel(cairo_t* cr, double w, double h, const std::string& rank, Suit suit) {
  const Box panel{-w * 0.3, -h * 0.34, w * 0.6, h * 0.68};
  const Colour tint =
      suit == Suit::Hearts || suit == Suit::Diamonds ? palette::kRed : palette::kBlue;
  roundedRect(cr, panel, w * 0.04);
  setVertical(cr, panel.y, panel.y + panel.h,
              {{0, mix(palette::kCream, palette::kGold, 0.25)},
               {1, mix(palette::kCream, palette::kGold, 0.6)}});
  // Keeps the path so that the tinted border strokes the same outline.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, w * 0.018);
  setColour(cr, tint);
  cairo_stroke(cr);
  // Only the jack goes without a crown. The gradient has to span the crown: for w = 100 and h =
  // 140 the crown runs from about -34.2 to -16.2, the gradient from -35 to -14.
  if (rank != "J") {
    crown(cr, 0, -h * 0.18, w * 0.3);
    setVertical(cr, -h * 0.25, -h * 0.1, palette::kGoldLight, palette::kGoldDark);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, w * 0.01);
    setColour(cr, darker(palette::kGoldDark, 0.3));
    cairo_stroke(cr);
  }
  TextStyle style;
  style.outline = w * 0.012;
  style.outlineColour = palette::kCream;
  text(cr, rank, "Lato Black", w * 0.42, 0, h * 0.04, suitColour(suit), style);
  pip(cr, suit, 0, h * 0.24, w * 0.14, false);
}

}  // namespace

// angle is in degrees, clockwise when positive under cairo's usual downward y axis. Moving to (cx,
// cy) before rotating makes the card turn about its own centre.
void playingCard(cairo_t* cr, double cx, double cy, double w, double angle, const std::string& rank,
                 Suit suit) {
  const double h = w * kCardRatio;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle * kPi / 180);
  cardShadow(cr, w, h);
  roundedRect(cr, -w / 2, -h / 2, w, h, w * 0.08);
  setVertical(cr, -h / 2, h / 2, palette::kWhite, hex(0xF1ECE2));
  cairo_fill_preserve(cr);
  // Below w = 50 the border stops thinning and stays at 0.5.
  cairo_set_line_width(cr, std::max(0.5, w * 0.01));
  setColour(cr, hex(0xB9B2A4));
  cairo_stroke(cr);
  cornerIndex(cr, w, h, rank, suit);
  if (rank == "J" || rank == "Q" || rank == "K") {
    courtPanel(cr, w, h, rank, suit);
  } else if (rank == "A") {
    pip(cr, suit, 0, 0, w * 0.5, false);
  } else if (rank == "2") {
    pip(cr, suit, 0, -h * 0.25, w * 0.3, false);
    pip(cr, suit, 0, h * 0.25, w * 0.3, true);
  } else {
    // Any other rank, "10" included, gets a single middle pip rather than its true count; the
    // corner index tells the cards apart.
    pip(cr, suit, 0, 0, w * 0.38, false);
  }
  cairo_restore(cr);
}

void cardBack(cairo_t* cr, double cx, double cy, double w, double angle) {
  const double h = w * kCardRatio;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle * kPi / 180);
  cardShadow(cr, w, h);
  roundedRect(cr, -w / 2, -h / 2, w, h, w * 0.08);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  const Box inner{-w / 2 + w * 0.07, -h / 2 + w * 0.07, w * 0.86, h - w * 0.14};
  roundedRect(cr, inner, w * 0.05);
  setVertical(cr, inner.y, inner.y + inner.h, palette::kRed, palette::kRedDark);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  // The clip uses up the path kept by the fill and holds the lattice inside the panel. The restore
  // below lifts it, and the panel's outline is then built again for the gold border.
  cairo_clip(cr);
  cairo_set_line_width(cr, w * 0.012);
  setColour(cr, hex(0xFFFFFF, 0.3));
  // Each line crosses 2 w both ways, so it lies at 45 degrees. All of them go into one path and
  // one stroke, which keeps the translucent white from building up where they cross.
  for (double d = -h; d < h; d += w * 0.1) {
    cairo_move_to(cr, -w, d);
    cairo_line_to(cr, w, d + 2 * w);
    cairo_move_to(cr, w, d);
    cairo_line_to(cr, -w, d + 2 * w);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  roundedRect(cr, inner, w * 0.05);
  setColour(cr, palette::kGold);
  cairo_set_line_width(cr, w * 0.015);
  cairo_stroke(cr);
  cairo_restore(cr);
}

namespace {

// Draws in a unit square that m maps onto one slanted face, so the round pips become ellipses by
// themselves. Any count outside 1 to 5 is drawn as a six.
void dieFace(cairo_t* cr, const cairo_matrix_t& m, int pips, Colour fill, Colour pipColour) {
  cairo_save(cr);
  cairo_transform(cr, &m);
  roundedRect(cr, 0.02, 0.02, 0.96, 0.96, 0.16);
  setColour(cr, fill);
  cairo_fill(cr);
  // Spots 0 to 3 are the corners, in diagonal pairs, 4 is the centre, 5 and 6 the middles of the
  // sides. So 0 and 1 make a two, and adding 4 makes a three.
  static constexpr std::array<std::array<double, 2>, 9> kSpots = {{{0.25, 0.25},
                                                                   {0.75, 0.75},
                                                                   {0.75, 0.25},
                                                                   {0.25, 0.75},
                                                                   {0.5, 0.5},
                                                                   {0.25, 0.5},
                                                                   {0.75, 0.5}}};
  // The list ends at -1. Entries left unset are 0, which is a real spot, so without the marker a
  // one would also get a pip in the corner. A six fills all seven entries, marker included.
  std::array<int, 7> use{};
  switch (pips) {
    case 1:
      use = {4, -1};
      break;
    case 2:
      use = {0, 1, -1};
      break;
    case 3:
      use = {0, 1, 4, -1};
      break;
    case 4:
      use = {0, 1, 2, 3, -1};
      break;
    case 5:
      use = {0, 1, 2, 3, 4, -1};
      break;
    default:
      use = {0, 1, 2, 3, 5, 6, -1};
      break;
  }
  for (int i : use) {
    if (i < 0) break;
    // Without a new sub-path cairo would join each pip to the one before with a line, and the fill
    // would take it in.
    cairo_new_sub_path(cr);
    cairo_arc(cr, kSpots[i][0], kSpots[i][1], pips == 1 ? 0.13 : 0.1, 0, 2 * kPi);
  }
  setColour(cr, pipColour);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

// An isometric cube with edges of length size, its three visible faces meeting at (cx, cy). a and
// b are the across and down parts of an edge 30 degrees off the horizontal: size = 100 gives about
// 86.6 and 50.
void die(cairo_t* cr, double cx, double cy, double size, int top, int left, int right, Colour body,
         Colour pips) {
  const double a = size * std::cos(kPi / 6);
  const double b = size * 0.5;
  const double lx = cx - a, ly = cy - b;
  // Silhouette first: shadow, then a rounded hexagon that softens the edges.
  auto hexagon = [&](cairo_t* c) {
    cairo_move_to(c, cx, cy - size);
    cairo_line_to(c, cx + a, cy - b);
    cairo_line_to(c, cx + a, cy - b + size);
    cairo_line_to(c, cx, cy + size);
    cairo_line_to(c, cx - a, cy - b + size);
    cairo_line_to(c, cx - a, cy - b);
    cairo_close_path(c);
  };
  dropShadow(cr, {cx - a, cy - size, 2 * a, 2 * size}, size * 0.08, size * 0.14, size * 0.18,
             hex(0x000000, 0.5), [&](cairo_t* c) {
               hexagon(c);
               cairo_fill(c);
             });
  cairo_save(cr);
  hexagon(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Half of this width falls outside the hexagon, so the die reaches 0.05 size beyond it. The
  // faces are inset in their squares, which leaves this darker body showing as the edges between
  // them.
  cairo_set_line_width(cr, size * 0.1);
  setColour(cr, darker(body, 0.25));
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_matrix_t topM, leftM, rightM;
  // The arguments are where a unit step in x goes, where a unit step in y goes, then the origin.
  // On the top face (1, 0) lands on (cx, cy) and (0, 1) on (cx, cy - size). Top and left start
  // from the left corner, right from the centre.
  cairo_matrix_init(&topM, a, b, a, -b, lx, ly);
  cairo_matrix_init(&leftM, a, b, 0, size, lx, ly);
  cairo_matrix_init(&rightM, a, -b, 0, size, cx, cy);
  dieFace(cr, topM, top, lighter(body, 0.05), pips);
  dieFace(cr, leftM, left, darker(body, 0.1), darker(pips, 0.1));
  dieFace(cr, rightM, right, darker(body, 0.22), darker(pips, 0.2));
}

void rouletteWheel(cairo_t* cr, double cx, double cy, double r, double turnDegrees) {
  // Pocket order of a single-zero wheel, clockwise from 0. Colours are looked up by number, not by
  // position.
  static constexpr std::array<int, 37> kOrder = {0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6, 27, 13,
                                                 36, 11, 30, 8,  23, 10, 5,  24, 16, 33, 1, 20, 14,
                                                 31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};
  auto isRed = [](int n) {
    static constexpr std::array<int, 18> kRed = {1,  3,  5,  7,  9,  12, 14, 16, 18,
                                                 19, 21, 23, 25, 27, 30, 32, 34, 36};
    for (int x : kRed)
      if (x == n) return true;
    return false;
  };
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  dropShadow(cr, {-r, -r, 2 * r, 2 * r}, 0, r * 0.05, r * 0.08, hex(0x000000, 0.55),
             [&](cairo_t* c) {
               cairo_arc(c, 0, 0, r, 0, 2 * kPi);
               cairo_fill(c);
             });
  // Wooden bowl and its gold lip.
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  setRadial(cr, -r * 0.3, -r * 0.3, r * 1.4, hex(0x8A4B22), hex(0x3B1C0B));
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, r * 0.97, 0, 2 * kPi);
  cairo_set_line_width(cr, r * 0.035);
  setColour(cr, palette::kGold);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 0, r * 0.88, 0, 2 * kPi);
  setColour(cr, hex(0x2A1408));
  cairo_fill(cr);
  // Comes after the bowl, so only the pockets, numbers, cone and turret turn.
  cairo_rotate(cr, turnDegrees * kPi / 180);
  const double step = 2 * kPi / 37;
  for (int i = 0; i < 37; ++i) {
    // Pocket i is centred i steps clockwise from the top, hence the half step back. A step is
    // about 9.73 degrees, so pocket 1, the 32, spans about 4.9 to 14.6 degrees.
    const double a0 = -kPi / 2 + (i - 0.5) * step;
    const double a1 = a0 + step;
    const int n = kOrder[static_cast<size_t>(i)];
    const Colour c = n == 0 ? hex(0x138A3E) : isRed(n) ? palette::kRed : palette::kNearBlack;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r * 0.86, a0, a1);
    // The inner arc runs backwards to close a ring segment; cairo_arc from a1 to a0 would go the
    // long way round the wheel.
    cairo_arc_negative(cr, 0, 0, r * 0.58, a1, a0);
    cairo_close_path(cr);
    setColour(cr, c);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rotate(cr, (i * step));
    TextStyle style;
    style.maxWidth = r * 0.12;
    style.shrinkToFit = true;
    // Drawn straight up in a frame turned by i steps, so each number stands upright on its own
    // pocket. 0.79 r is the middle of the number band, 0.72 r to 0.86 r.
    text(cr, std::to_string(n), "Lato Bold", r * 0.075, 0, -r * 0.79, palette::kCream, style);
    cairo_restore(cr);
  }
  // Pocket frets and the ring between numbers and pockets.
  cairo_set_line_width(cr, r * 0.012);
  setColour(cr, palette::kGoldLight);
  for (int i = 0; i < 37; ++i) {
    const double a = -kPi / 2 + (i - 0.5) * step;
    cairo_move_to(cr, r * 0.58 * std::cos(a), r * 0.58 * std::sin(a));
    cairo_line_to(cr, r * 0.86 * std::cos(a), r * 0.86 * std::sin(a));
  }
  cairo_stroke(cr);
  for (double rr : {0.58, 0.72, 0.86}) {
    cairo_arc(cr, 0, 0, r * rr, 0, 2 * kPi);
    cairo_set_line_width(cr, r * 0.015);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
  }
  // Cone and turret.
  cairo_arc(cr, 0, 0, r * 0.57, 0, 2 * kPi);
  setRadial(cr, -r * 0.15, -r * 0.2, r * 0.6, hex(0xA0612F), hex(0x4A240E));
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2 + kPi / 4;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r * 0.36 * std::cos(a), r * 0.36 * std::sin(a));
  }
  cairo_set_line_width(cr, r * 0.05);
  setColour(cr, palette::kGoldDark);
  // The same arms are stroked again, narrower, leaving a dark rim of 0.01 r on each side.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, r * 0.03);
  setColour(cr, palette::kGoldLight);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2 + kPi / 4;
    cairo_new_sub_path(cr);
    cairo_arc(cr, r * 0.36 * std::cos(a), r * 0.36 * std::sin(a), r * 0.04, 0, 2 * kPi);
  }
  setColour(cr, palette::kGold);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, r * 0.12, 0, 2 * kPi);
  setRadial(cr, -r * 0.04, -r * 0.04, r * 0.14, palette::kGoldLight, palette::kGoldDark);
  cairo_fill(cr);
  cairo_restore(cr);
  // The ball rests in a pocket, lit from the top left.
  const double ba = -kPi / 2 + 0.35;
  // Placed after the restore, so the ball stays put while the wheel turns under it. 0.35 radians
  // is about 20 degrees clockwise from the top: with no turn that is pocket 2, the 15, centred
  // near 19.5 degrees. A turn that is not a multiple of 360 / 37 moves the ball towards a fret.
  const double bx = cx + r * 0.65 * std::cos(ba), by = cy + r * 0.65 * std::sin(ba);
  cairo_arc(cr, bx, by, r * 0.05, 0, 2 * kPi);
  setRadial(cr, bx - r * 0.015, by - r * 0.015, r * 0.06, palette::kWhite, hex(0xB8B8B8));
  cairo_fill(cr);
}

void ball(cairo_t* cr, double cx, double cy, double radius, Colour colour,
          const std::string& label) {
  dropShadow(cr, {cx - radius, cy - radius, 2 * radius, 2 * radius}, 0, radius * 0.1, radius * 0.15,
             hex(0x000000, 0.5), [&](cairo_t* c) {
               cairo_arc(c, cx, cy, radius, 0, 2 * kPi);
               cairo_fill(c);
             });
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  setRadial(cr, cx - radius * 0.35, cy - radius * 0.4, radius * 1.5, lighter(colour, 0.35),
            darker(colour, 0.45));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, radius * 0.56, 0, 2 * kPi);
  setRadial(cr, cx - radius * 0.1, cy - radius * 0.15, radius * 0.7, palette::kWhite,
            hex(0xE4E0D8));
  cairo_fill(cr);
  TextStyle style;
  // Narrower than the white disc, which is 1.12 radius across, so the label keeps a margin.
  style.maxWidth = radius * 0.9;
  style.shrinkToFit = true;
  text(cr, label, "Lato Black", radius * 0.55, cx, cy, palette::kNearBlack, style);
  // Specular highlight.
  cairo_save(cr);
  // The squash applies only while the path is built. The restore comes before the gradient is set,
  // so the shape is an ellipse but the gradient stays round. For radius = 50 the ellipse reaches
  // 15 sideways and 9 up and down.
  cairo_translate(cr, cx - radius * 0.38, cy - radius * 0.5);
  cairo_scale(cr, 1.0, 0.6);
  cairo_arc(cr, 0, 0, radius * 0.3, 0, 2 * kPi);
  cairo_restore(cr);
  setRadial(cr, cx - radius * 0.38, cy - radius * 0.5, radius * 0.3, hex(0xFFFFFF, 0.75),
            hex(0xFFFFFF, 0));
  cairo_fill(cr);
}

// Two passes at one spot: the back one has the wider outline and the shadow, so a dark edge is
// left around the gold outline of the front one. Swapped, the back would cover the front.
void lucky7(cairo_t* cr, double cx, double cy, double h) {
  TextStyle back;
  back.outline = h * 0.09;
  back.outlineColour = hex(0x3A0A0A);
  back.shadow = h * 0.05;
  text(cr, "7", "Lato Black Italic", h, cx, cy, palette::kRedDark, back);
  TextStyle front;
  front.outline = h * 0.045;
  front.outlineColour = palette::kGold;
  front.fillBottom = palette::kRedDark;
  text(cr, "7", "Lato Black Italic", h, cx, cy, hex(0xFF5A4E), front);
}

// A round glow under a four-pointed star. Both control points of a side sit close to the centre
// (2.8 off it each way for size = 40), which pulls the sides inwards. alpha scales star and glow
// alike.
void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha) {
  cairo_save(cr);
  cairo_arc(cr, cx, cy, size * 0.5, 0, 2 * kPi);
  setRadial(cr, cx, cy, size * 0.5, hex(0xFFF3C4, 0.6 * alpha), hex(0xFFF3C4, 0));
  cairo_fill(cr);
  const double s = size / 2, t = size * 0.07;
  cairo_move_to(cr, cx, cy - s);
  cairo_curve_to(cr, cx + t, cy - t, cx + t, cy - t, cx + s, cy);
  cairo_curve_to(cr, cx + t, cy + t, cx + t, cy + t, cx, cy + s);
  cairo_curve_to(cr, cx - t, cy + t, cx - t, cy + t, cx - s, cy);
  cairo_curve_to(cr, cx - t, cy - t, cx - t, cy - t, cx, cy - s);
  cairo_close_path(cr);
  setColour(cr, hex(0xFFFFFF, alpha));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Each wedge fills 45% of its step: with count = 24 a step is 15 degrees, a ray 6.75 and the gap
// 8.25. The gradient fades to nothing at radius, so the wedges show no outer edge.
void rays(cairo_t* cr, double cx, double cy, double radius, int count, Colour colour) {
  cairo_save(cr);
  const double step = 2 * kPi / count;
  for (int i = 0; i < count; ++i) {
    const double a = i * step;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, radius, a, a + step * 0.45);
    cairo_close_path(cr);
  }
  setRadial(cr, cx, cy, radius, colour, withAlpha(colour, 0));
  cairo_fill(cr);
  cairo_restore(cr);
}

// bottomY is the middle of the lowest chip's underside, not the lowest point drawn, which is
// radius * 0.42 further down. The stack grows upwards: radius = 42 and count = 4 make each chip
// 8.4 thick and put the top face at bottomY - 33.6.
void chipStack(cairo_t* cr, double cx, double bottomY, double radius, int value, int count) {
  const double squash = 0.42;
  const double thick = radius * 0.2;
  const Colour body = chipColour(value);
  dropShadow(cr, {cx - radius, bottomY - radius * squash, 2 * radius, 2 * radius * squash},
             radius * 0.1, radius * 0.06, radius * 0.15, hex(0x000000, 0.5), [&](cairo_t* c) {
               cairo_save(c);
               cairo_translate(c, cx, bottomY);
               cairo_scale(c, 1, squash);
               cairo_arc(c, 0, 0, radius, 0, 2 * kPi);
               cairo_restore(c);
               cairo_fill(c);
             });
  for (int i = 0; i < count; ++i) {
    const double y = bottomY - i * thick;
    // The rim: a band between two ellipses, with light edge stripes.
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    cairo_scale(cr, 1, squash);
    cairo_new_path(cr);
    // The front half of the lower ellipse, right to left; the arc below returns along the front
    // half of the upper one. The path outlives each restore, so the two halves close into one
    // band.
    cairo_arc(cr, 0, 0, radius, 0, kPi);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, y - thick);
    cairo_scale(cr, 1, squash);
    cairo_arc_negative(cr, 0, 0, radius, kPi, 0);
    cairo_restore(cr);
    cairo_close_path(cr);
    setVertical(cr, y - thick, y + radius * squash, darker(body, 0.1), darker(body, 0.45));
    cairo_fill(cr);
    const Colour stripe = value < 5 ? palette::kBlue : palette::kCream;
    for (int s = 0; s < 5; ++s) {
      // Five stripes spread evenly in angle about the front. The sine lowers them along the curve
      // and narrows them towards the sides: the middle one is 0.16 radius wide, the outer ones
      // about 0.06.
      const double a = kPi * (0.12 + s * 0.19);
      const double x = cx + radius * std::cos(a);
      const double dy = radius * squash * std::sin(a);
      const double sw = radius * 0.16 * std::sin(a);
      cairo_rectangle(cr, x - sw / 2, y - thick + dy + thick * 0.15, sw, thick * 0.7);
    }
    setColour(cr, withAlpha(stripe, 0.9));
    cairo_fill(cr);
  }
  // Only the topmost face is drawn; on the chips below, the next rim starts where the last one
  // ends.
  cairo_save(cr);
  cairo_translate(cr, cx, bottomY - count * thick);
  cairo_scale(cr, 1, squash);
  chip(cr, 0, 0, radius, value, false);
  cairo_restore(cr);
  // The value squashed as hard as the face would not read ("100" looked
  // like "TOD"): printed less slanted, in the body font's clear figures.
  cairo_save(cr);
  cairo_translate(cr, cx, bottomY - count * thick);
  cairo_scale(cr, 1, 0.7);
  TextStyle style;
  style.maxWidth = radius * 1.0;
  style.shrinkToFit = true;
  text(cr, std::to_string(value), kBodyFont + " Bold", radius * 0.5, 0, 0, chipInk(value), style);
  cairo_restore(cr);
}

}  // namespace assets::shell
