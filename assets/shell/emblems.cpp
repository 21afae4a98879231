/*
 * Draws the emblem of each game tile and looks it up by number. A caller asks gameLook for an id
 * and gets an entry of one constant table, which joins a name and a colour to a drawing function.
 * The functions share one signature, centre their picture on the box they are given and scale it
 * mainly from the box's height. They keep no state, and paint from back to front, so the order of
 * calls within them decides what covers what.
 */
#include "shell/emblems.h"

#include "shell/motifs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assets::shell {
namespace {

constexpr double kPi = std::numbers::pi;

void bingo(cairo_t* cr, const Box& a) {
  // A card with a few daubed numbers behind a ball just drawn.
  const double cw = a.h * 0.78, ch = a.h * 0.9;
  // The card's centre lies 0.3 of its width left of the box's centre, leaving room for the ball:
  // with a.h at 200, cw is 156 and the shift is 46.8.
  const Box card{a.cx() - cw * 0.8, a.cy() - ch / 2, cw, ch};
  cairo_save(cr);
  // Moving the origin to the card's centre, turning and moving back tilts the card about its own
  // middle, so everything up to the restore can use untilted coordinates.
  cairo_translate(cr, card.cx(), card.cy());
  cairo_rotate(cr, -8 * kPi / 180);
  cairo_translate(cr, -card.cx(), -card.cy());
  dropShadow(cr, card, 4, 8, 10, hex(0x000000, 0.45), [&](cairo_t* c) {
    roundedRect(c, card, 14);
    cairo_fill(c);
  });
  roundedRect(cr, card, 14);
  setVertical(cr, card.y, card.y + card.h, palette::kCream, hex(0xEADFC6));
  cairo_fill(cr);
  // Five cells take 0.85 of the width and the rest is split between the sides: for cw 156, a cell
  // is 26.52 and each margin 11.7. The grid starts at 0.24 of the height, just below the heading's
  // 0.2.
  const double cell = cw * 0.17, gx = card.x + (cw - 5 * cell) / 2, gy = card.y + ch * 0.24;
  const char* head[] = {"B", "I", "N", "G", "O"};
  roundedRect(cr, card.x, card.y, cw, ch * 0.2, 14);
  setVertical(cr, card.y, card.y + ch * 0.2, hex(0x9B59D6), hex(0x5E2A91));
  cairo_fill(cr);
  for (int c = 0; c < 5; ++c)
    text(cr, head[c], kLabelFont, cell * 0.8, gx + (c + 0.5) * cell, card.y + ch * 0.1,
         palette::kCream);
  // Stored row by row, with 0 for the free centre. Each column keeps to its letter's range: B
  // 1-15, I 16-30, N 31-45, G 46-60, O 61-75.
  constexpr std::array<int, 25> kNums = {7,  19, 33, 52, 64, 3,  28, 41, 47, 70, 12, 17, 0,
                                         58, 61, 9,  23, 38, 49, 75, 14, 30, 44, 55, 68};
  // Marks both diagonals, indices 0, 6, 12, 18, 24 and 4, 8, 12, 16, 20. Index 0 is the 7 named on
  // the drawn ball, so the two must change together.
  constexpr std::array<bool, 25> kMarked = {1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1,
                                            0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 25; ++i) {
    const double x = gx + (i % 5) * cell, y = gy + (i / 5) * cell;
    roundedRect(cr, x + 2, y + 2, cell - 4, cell - 4, 5);
    setColour(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    const std::string label =
        kNums[static_cast<size_t>(i)] == 0 ? "FREE" : std::to_string(kNums[static_cast<size_t>(i)]);
    TextStyle fit;
    fit.maxWidth = cell * 0.8;
    fit.shrinkToFit = true;
    text(cr, label, "Lato Bold", cell * 0.42, x + cell / 2, y + cell / 2, palette::kNearBlack, fit);
    if (kMarked[static_cast<size_t>(i)]) {
      // Painted after the number and partly transparent, so the number still shows through the
      // daub.
      cairo_arc(cr, x + cell / 2, y + cell / 2, cell * 0.4, 0, 2 * kPi);
      setColour(cr, hex(0xE5397A, 0.72));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  // Drawn after the restore, so the ball stands upright and in front of the tilted card.
  ball(cr, a.cx() + a.h * 0.42, a.cy() + a.h * 0.12, a.h * 0.3, hex(0xE53935), "B 7");
}

// A king counts 0 and a nine 9, so the hand shown totals nine, the best in the game. The nine is
// drawn second and lies on top where the cards meet.
void baccarat(cairo_t* cr, const Box& a) {
  const double w = a.h * 0.52;
  playingCard(cr, a.cx() - w * 0.45, a.cy() - 2, w, -12, "K", Suit::Spades);
  playingCard(cr, a.cx() + w * 0.45, a.cy() + 4, w, 10, "9", Suit::Hearts);
  chipStack(cr, a.cx() - w * 1.05, a.cy() + a.h * 0.4, w * 0.3, 100, 3);
  chipStack(cr, a.cx() + w * 1.08, a.cy() + a.h * 0.42, w * 0.3, 25, 2);
}

void blackjack(cairo_t* cr, const Box& a) {
  const double w = a.h * 0.56;
  playingCard(cr, a.cx() - w * 0.38, a.cy(), w, -10, "A", Suit::Spades);
  playingCard(cr, a.cx() + w * 0.38, a.cy() + 6, w, 10, "K", Suit::Hearts);
  // A gold "21" medallion.
  const double r = a.h * 0.16, mx = a.cx() + w * 1.05, my = a.cy() - a.h * 0.3;
  dropShadow(cr, {mx - r, my - r, 2 * r, 2 * r}, 0, 4, 6, hex(0x000000, 0.5), [&](cairo_t* c) {
    cairo_arc(c, mx, my, r, 0, 2 * kPi);
    cairo_fill(c);
  });
  cairo_arc(cr, mx, my, r, 0, 2 * kPi);
  setVertical(cr, my - r, my + r, palette::kGoldLight, palette::kGoldDark);
  cairo_fill(cr);
  // The smaller red disc leaves 0.18 of the radius showing as a gold rim, 5.76 units when r is 32.
  cairo_arc(cr, mx, my, r * 0.82, 0, 2 * kPi);
  setVertical(cr, my - r, my + r, palette::kRed, palette::kRedDark);
  cairo_fill(cr);
  TextStyle style;
  style.outline = 1.5;
  style.outlineColour = hex(0x000000, 0.5);
  text(cr, "21", kLabelFont, r * 0.95, mx, my, palette::kCream, style);
}

void roulette(cairo_t* cr, const Box& a) {
  rouletteWheel(cr, a.cx(), a.cy(), a.h * 0.53, 4);
}

void slots(cairo_t* cr, const Box& a) {
  // A three-reel window of sevens in a chrome cabinet.
  const Box cab{a.cx() - a.h * 0.72, a.cy() - a.h * 0.4, a.h * 1.44, a.h * 0.8};
  dropShadow(cr, cab, 0, 8, 10, hex(0x000000, 0.5), [&](cairo_t* c) {
    roundedRect(c, cab, 26);
    cairo_fill(c);
  });
  roundedRect(cr, cab, 26);
  setVertical(
      cr, cab.y, cab.y + cab.h,
      {{0, hex(0xF2F2F2)}, {0.45, hex(0x9EA3AD)}, {0.55, hex(0x80858F)}, {1, hex(0xD9DCE1)}});
  cairo_fill(cr);
  goldTrim(cr, cab, 26, 6);
  // The 48 is two side margins of 14 and two gaps of 10. For a cabinet 288 wide, each reel is 80
  // and they start at 14, 104 and 194, ending 14 short of the right side.
  const double rw = (cab.w - 48) / 3;
  for (int i = 0; i < 3; ++i) {
    const Box reel{cab.x + 14 + i * (rw + 10), cab.y + 16, rw, cab.h - 32};
    roundedRect(cr, reel, 10);
    setVertical(
        cr, reel.y, reel.y + reel.h,
        {{0, hex(0x9A9A9A)}, {0.25, hex(0xFFFFFF)}, {0.75, hex(0xFFFFFF)}, {1, hex(0x9A9A9A)}});
    cairo_fill(cr);
    lucky7(cr, reel.cx(), reel.cy(), reel.h * 0.62);
  }
  // The win line across the middle.
  cairo_set_line_width(cr, 3);
  setColour(cr, hex(0xE53935, 0.8));
  cairo_move_to(cr, cab.x + 8, cab.cy());
  cairo_line_to(cr, cab.x + cab.w - 8, cab.cy());
  cairo_stroke(cr);
  sparkle(cr, cab.x + 10, cab.y + 8, 44);
  sparkle(cr, cab.x + cab.w - 16, cab.y + cab.h - 10, 34);
}

void videoPoker(cairo_t* cr, const Box& a) {
  const double w = a.h * 0.46;
  const char* ranks[] = {"10", "J", "Q", "K", "A"};
  for (int i = 0; i < 5; ++i) {
    // Counts from the middle card, so t runs from -2 to 2. The angles become -22, -11, 0, 11 and
    // 22, and the squared term lowers the outer cards by 20 and their neighbours by 5, which bends
    // the row into a fan.
    const double t = i - 2;
    const double angle = t * 11;
    const double x = a.cx() + t * w * 0.52;
    const double y = a.cy() + 6 + std::abs(t) * std::abs(t) * 5;
    playingCard(cr, x, y, w, angle, ranks[i], Suit::Hearts);
  }
}

void deucesWild(cairo_t* cr, const Box& a) {
  const double w = a.h * 0.56;
  playingCard(cr, a.cx() - w * 0.5, a.cy(), w, -12, "2", Suit::Clubs);
  playingCard(cr, a.cx() + w * 0.5, a.cy() + 4, w, 12, "2", Suit::Diamonds);
  // A "WILD" ribbon across both cards.
  const Box band{a.cx() - a.h * 0.66, a.cy() + a.h * 0.06, a.h * 1.32, a.h * 0.22};
  cairo_save(cr);
  cairo_translate(cr, band.cx(), band.cy());
  cairo_rotate(cr, -6 * kPi / 180);
  cairo_translate(cr, -band.cx(), -band.cy());
  dropShadow(cr, band, 0, 5, 7, hex(0x000000, 0.5), [&](cairo_t* c) {
    roundedRect(c, band, 8);
    cairo_fill(c);
  });
  roundedRect(cr, band, 8);
  setVertical(cr, band.y, band.y + band.h, hex(0x7C4DFF), hex(0x3F1D9B));
  // Keeps the path for the gold outline below; a plain cairo_fill would clear it and leave the
  // stroke nothing to draw.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  setColour(cr, palette::kGold);
  cairo_stroke(cr);
  TextStyle style;
  style.outline = 2;
  style.outlineColour = hex(0x1A0B40);
  style.fillBottom = palette::kGold;
  text(cr, "WILD", kLabelFont, band.h * 0.72, band.cx(), band.cy(), palette::kGoldLight, style);
  cairo_restore(cr);
}

void craps(cairo_t* cr, const Box& a) {
  const double s = a.h * 0.37;
  chipStack(cr, a.cx() - a.h * 0.62, a.cy() + a.h * 0.44, a.h * 0.16, 5, 3);
  chipStack(cr, a.cx() + a.h * 0.64, a.cy() + a.h * 0.46, a.h * 0.16, 10, 2);
  die(cr, a.cx() - s * 0.92, a.cy() + s * 0.1, s, 5, 3, 1);
  die(cr, a.cx() + s * 0.92, a.cy() - s * 0.2, s, 2, 4, 6);
}

void keno(cairo_t* cr, const Box& a) {
  // A ticket grid with picked spots, and two drawn balls in front.
  const int cols = 8, rows = 5;
  // The tighter direction sets the cell, which keeps the spots round and the grid inside the box:
  // 360 x 200 allows 40 across but 34 down, so 34 is used.
  const double cell = std::min((a.w - 40) / cols, (a.h - 30) / rows);
  const Box grid{a.cx() - cols * cell / 2 - 8, a.cy() - rows * cell / 2 - 8, cols * cell + 16,
                 rows * cell + 16};
  dropShadow(cr, grid, 0, 6, 10, hex(0x000000, 0.45), [&](cairo_t* c) {
    roundedRect(c, grid, 16);
    cairo_fill(c);
  });
  roundedRect(cr, grid, 16);
  setVertical(cr, grid.y, grid.y + grid.h, palette::kCream, hex(0xE8DCC0));
  cairo_fill(cr);
  // Zero-based indices, while the printed label is i + 1. Indices 26 and 12 are therefore the
  // spots 27 and 13, the numbers on the two balls below.
  constexpr std::array<int, 9> kPicked = {3, 12, 14, 19, 21, 26, 30, 35, 37};
  for (int i = 0; i < cols * rows; ++i) {
    const double x = grid.x + 8 + (i % cols) * cell, y = grid.y + 8 + (i / cols) * cell;
    bool picked = false;
    for (int p : kPicked) picked = picked || p == i;
    cairo_arc(cr, x + cell / 2, y + cell / 2, cell * 0.42, 0, 2 * kPi);
    if (picked)
      setVertical(cr, y, y + cell, hex(0xFF5C93), hex(0xB0184F));
    else
      setColour(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    text(cr, std::to_string(i + 1), "Lato Bold", cell * 0.4, x + cell / 2, y + cell / 2,
         picked ? palette::kCream : hex(0x5A5048));
  }
  ball(cr, grid.x + grid.w - 10, grid.y + grid.h - 14, a.h * 0.15, hex(0xFFB300), "27");
  ball(cr, grid.x + grid.w - 10 - a.h * 0.28, grid.y + grid.h - 2, a.h * 0.13, hex(0x1E88E5), "13");
}

// Built once, on the first call, and alive until the program ends, so references into it stay
// valid. The order is the tile numbering: id 1 is the first entry. Surplus entries would not
// compile, but missing ones would, leaving blank looks at the end.
const std::array<GameLook, kGameCount>& looks() {
  static const std::array<GameLook, kGameCount> kLooks = {{
      {"Bingo", hex(0x7E3CC0), bingo},
      {"Baccarat", hex(0xB01E3C), baccarat},
      {"Blackjack", hex(0x2B2F3A), blackjack},
      {"Roulette", hex(0x0E7A4A), roulette},
      {"Slots", hex(0xE07B12), slots},
      {"Video Poker", hex(0x2350B8), videoPoker},
      {"Deuces Wild", hex(0x0F9488), deucesWild},
      {"Craps", hex(0x6A8E1F), craps},
      {"Keno", hex(0xC2286E), keno},
  }};
  return kLooks;
}

}  // namespace

const GameLook& gameLook(int id) {
  // Tested before the cast, which would turn a negative index into a huge one. Ids start at 1, so
  // 0 throws and 4 reads index 3, Roulette.
  if (id < 1 || id > kGameCount) throw std::out_of_range("no game tile " + std::to_string(id));
  return looks()[static_cast<size_t>(id - 1)];
}

}  // namespace assets::shell
