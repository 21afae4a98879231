// The Roulette controls and messages: the three chips (the placed chips and
// the chip buttons share them) with their pressed twins, the glow round the
// armed chip, Spin and Undo, the amount boxes on the rail, the chip prompt
// and the two result popups.

#include <string>

#include "common/gen.h"
#include "common/style.h"
#include "games/roulette/payout.h"

namespace assets::roulette {

namespace {

// Shared by both looks of a chip, so that swapping one for the other does not change its size.
constexpr double kChipSize = 53;
constexpr double kTau = 6.283185307179586;

// Draws either look of a chip. Pressing moves the face down by 1 and shortens the shadow's offset
// from 2 to 1, so the chip seems to sink towards the table.
void chipPicture(cairo_t* cr, double w, double h, int value, bool pressed) {
  const double r = w / 2 - 3;
  // The resting face sits a little above the middle to leave room for its shadow: at 53 the radius
  // is 23.5 and the centre 25.5, so 2 stay free above and 4 below.
  const double cy = h / 2 - 1 + (pressed ? 1 : 0);
  dropShadow(cr, {0, 0, w, h}, 0, pressed ? 1 : 2, 2.5, hex(0x000000, 0.5), [&](cairo_t* c) {
    cairo_arc(c, w / 2, cy, r, 0, kTau);
    cairo_fill(c);
  });
  chip(cr, w / 2, cy, r, value);
  if (pressed) {
    // Starts from an empty path, so that nothing left over from drawing the chip is darkened along
    // with the disc.
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, cy, r, 0, kTau);
    setColour(cr, hex(0x000000, 0.28));
    cairo_fill(cr);
  }
}

void chipGlow(cairo_t* cr, double w, double h) {
  // The light fades to nothing at the picture's edge, and the corners beyond that radius take the
  // same clear colour, so painting the whole picture shows no square.
  setRadial(cr, w / 2, h / 2, w / 2, hex(0xF8DE8A, 0.95), hex(0xE3B341, 0));
  cairo_paint(cr);
  cairo_new_path(cr);
  // At 76 the ring's radius is 38 - 9 = 29. With its 2.5 line it starts at 27.75, outside the 26.5
  // that is half a chip's picture, so it stays visible round a chip on the same centre.
  cairo_arc(cr, w / 2, h / 2, w / 2 - 9, 0, kTau);
  setColour(cr, palette::kGoldLight);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void amountBox(cairo_t* cr, double w, double h) {
  const Box b = Box{0, 0, w, h}.inset(3);
  roundedRect(cr, b, 14);
  // Darker at the top than at the bottom, which makes the box look sunk into the rail.
  setVertical(cr, b.y, b.y + b.h, hex(0x03261A), hex(0x0A4A31));
  cairo_fill(cr);
  goldTrim(cr, b, 14, 2.5);
}

void prompt(cairo_t* cr, double w, double h) {
  const Box b = Box{0, 0, w, h}.inset(2);
  roundedRect(cr, b, b.h / 2);
  setColour(cr, hex(0x000000, 0.42));
  cairo_fill(cr);
  // The line lies 1 inside the fill, with a radius 1 smaller, so the two capsule ends stay
  // parallel: 20 and 19 at a height of 44.
  roundedRect(cr, b.inset(1), b.h / 2 - 1);
  setColour(cr, withAlpha(palette::kGold, 0.7));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  TextStyle s;
  // Keeps 20 clear at each end, where the capsule curves; longer wording shrinks to fit.
  s.maxWidth = b.w - 40;
  s.shrinkToFit = true;
  s.shadow = 1;
  s.fillBottom = palette::kGold;
  text(cr, "PICK A CHIP, THEN TAP THE TABLE", kLabelFont, 19, b.cx(), b.cy(), palette::kGoldLight,
       s);
}

// A result: a glassy ribbon in its colour, a gold frame and big lettering.
void popup(cairo_t* cr, double w, double h, const char* headline, const char* subline,
           Colour tint) {
  // The margin of 8 gives the shadow, 4 lower and softened, room inside the picture.
  const Box b = Box{0, 0, w, h}.inset(8);
  dropShadow(cr, b, 0, 4, 7, hex(0x000000, 0.6), [&](cairo_t* c) {
    roundedRect(c, b, 22);
    cairo_fill(c);
  });
  roundedRect(cr, b, 22);
  setVertical(cr, b.y, b.y + b.h, {{0, lighter(tint, 0.18)}, {0.5, tint}, {1, darker(tint, 0.4)}});
  cairo_fill(cr);
  // The gloss goes over the tint but under the trim and lettering, so it does not pale the gold.
  gloss(cr, b, 22, 0.22);
  goldTrim(cr, b, 22, 4);
  TextStyle big;
  big.maxWidth = b.w - 40;
  big.shrinkToFit = true;
  big.outline = 3;
  big.outlineColour = hex(0x2A1A05, 0.9);
  big.shadow = 2;
  big.fillBottom = palette::kGold;
  // Both lines are placed by shares of the ribbon's height: at 116 it is 100 high from y = 8, so
  // the headline is at 48 and the subline at 85.
  text(cr, headline, kLabelFont, 42, b.cx(), b.y + b.h * 0.40, palette::kGoldLight, big);
  TextStyle small;
  small.maxWidth = b.w - 40;
  small.shrinkToFit = true;
  text(cr, subline, kBodyBoldFont, 17, b.cx(), b.y + b.h * 0.77, palette::kCream, small);
}

}  // namespace

ASSET_GENERATOR(rouletteChips) {
  // The values come from the game's own list, so a new chip gets both its pictures without a
  // change here. The value is also part of the file name, after a space.
  for (int value : games::roulette::kChipValues) {
    const std::string base = "Roulette/rltimg/pokerchip " + std::to_string(value);
    for (bool pressed : {false, true}) {
      picture(base + (pressed ? " on.png" : ".png"), kChipSize, kChipSize,
              [value, pressed](cairo_t* cr, double w, double h) {
                chipPicture(cr, w, h, value, pressed);
              });
    }
  }
  picture("Roulette/images/chip_glow.png", 76, 76, chipGlow);
}

ASSET_GENERATOR(rouletteControls) {
  button("Roulette/images/spin_off.png", "Roulette/images/spin_on.png", 132, 60, "SPIN",
         hex(0xC9961F), ButtonShape::Pill);
  button("Roulette/images/undo_off.png", "Roulette/images/undo_on.png", 112, 56, "UNDO",
         palette::kBlue, ButtonShape::Pill);
  picture("Roulette/images/amount_box.png", 190, 62, amountBox);
  picture("Roulette/images/selectcoin_text.png", 420, 44, prompt);
  // Both results use one size and one layout, differing just in words and tint, so either fits the
  // same place on screen.
  picture("Roulette/images/win_popup.png", 314, 116, [](cairo_t* cr, double w, double h) {
    popup(cr, w, h, "YOU WIN!", "Your number came up", hex(0x0E5A34));
  });
  picture("Roulette/images/lost_popup.png", 314, 116, [](cairo_t* cr, double w, double h) {
    popup(cr, w, h, "NO WIN", "Better luck on the next spin", hex(0x5A1014));
  });
}

}  // namespace assets::roulette
