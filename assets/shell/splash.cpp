// The title card shown while the app starts.

#include "common/gen.h"
#include "common/style.h"
#include "shell/motifs.h"
#include "shell/title.h"

namespace assets::shell {
namespace {

// Every content area is at least 640 x 960 and centred on this picture, so
// everything that matters stays inside that middle part.
constexpr double kW = 720, kH = 1140;
constexpr Box kSafe{40, 90, 640, 960};

void frame(cairo_t* cr) {
  const Box outer = kSafe.inset(14);
  goldTrim(cr, outer, 34, 7);
  const Box inner = outer.inset(16);
  roundedRect(cr, inner, 22);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, withAlpha(palette::kGold, 0.55));
  cairo_stroke(cr);
  // Corner studs.
  for (double x : {inner.x, inner.x + inner.w})
    for (double y : {inner.y, inner.y + inner.h}) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, 0.785398);
      cairo_rectangle(cr, -7, -7, 14, 14);
      cairo_restore(cr);
      setVertical(cr, y - 8, y + 8, palette::kGoldLight, palette::kGoldDark);
      cairo_fill(cr);
    }
}

void splash(cairo_t* cr, double w, double h) {
  casinoBackdrop(cr, w, h, w / 2, h * 0.47, 1.0);
  frame(cr);

  // A hand of cards fanned above the title.
  const double cardW = 124;
  const struct {
    const char* rank;
    Suit suit;
  } hand[] = {{"10", Suit::Spades},
              {"J", Suit::Spades},
              {"Q", Suit::Spades},
              {"K", Suit::Spades},
              {"A", Suit::Spades}};
  cairo_save(cr);
  // Nudged left: the top card, shown whole, weighs the fan to the right.
  cairo_translate(cr, w / 2 - 14, 420);
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, (i - 2) * 0.24);
    playingCard(cr, 0, -165, cardW, 0, hand[i].rank, hand[i].suit);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  sparkle(cr, 132, 318, 40);
  sparkle(cr, 540, 190, 58);
  sparkle(cr, 500, 372, 28, 0.8);

  // A warm glow lifts the title off the felt.
  cairo_save(cr);
  cairo_translate(cr, w / 2, 560);
  cairo_scale(cr, 1.0, 0.45);
  setRadial(cr, 0, 0, 330, hex(0xE3B341, 0.22), hex(0xE3B341, 0));
  cairo_arc(cr, 0, 0, 330, 0, 6.2832);
  cairo_fill(cr);
  cairo_restore(cr);
  titleLogo(cr, w / 2, 560, 92, true);

  // Table pieces along the bottom: wheel, chips and dice.
  rouletteWheel(cr, w / 2, 905, 120, 12);
  chipStack(cr, 160, 960, 46, 100, 5);
  chipStack(cr, 222, 1000, 40, 25, 3);
  chipStack(cr, 566, 972, 44, 5, 4);
  die(cr, 505, 1010, 30, 6, 5, 4);
  die(cr, 615, 935, 26, 1, 2, 3);
  sparkle(cr, 258, 830, 36, 0.9);
  sparkle(cr, 462, 790, 30, 0.8);
}

}  // namespace

ASSET_GENERATOR(shellSplash) {
  picture("splash_screen.jpg", kW, kH, splash);
}

}  // namespace assets::shell
