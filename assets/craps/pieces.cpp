// The craps pieces: six dice faces, the chips to choose from and the blank
// chip that carries a bet's amount, the selection ring and the ON puck.

#include <numbers>
#include <string>

#include "common/gen.h"
#include "common/style.h"
#include "craps/print.h"

namespace assets::craps {

namespace {

constexpr double kPi = std::numbers::pi;

// Lays the soft shadow for a round piece. Callers then draw the piece itself with the same centre
// and radius, so that only the offset, blurred rim shows around it.
void shadowedDisc(cairo_t* cr, double cx, double cy, double r) {
  dropShadow(cr, {cx - r, cy - r, 2 * r, 2 * r}, 0, 1.5, 2.5, hex(0x000000, 0.5), [&](cairo_t* c) {
    cairo_arc(c, cx, cy, r, 0, 2 * kPi);
    cairo_fill(c);
  });
}

}  // namespace

ASSET_GENERATOR(crapsDice) {
  for (int face = 1; face <= 6; ++face) {
    picture("Craps/img/dice" + std::to_string(face) + ".png", 60, 60,
            [face](cairo_t* cr, double w, double h) {
              // This shape must match the body that die() draws next: side w - 8 = 52, centred,
              // with corners of 0.18 times the side. Change one and the shadow no longer follows
              // the die.
              dropShadow(cr, {0, 0, w, h}, 1, 2, 3, hex(0x000000, 0.5), [&](cairo_t* c) {
                roundedRect(c, 4, 4, w - 8, h - 8, (w - 8) * 0.18);
                cairo_fill(c);
              });
              die(cr, w / 2, h / 2, w - 8, face);
            });
  }
}

ASSET_GENERATOR(crapsChips) {
  const int values[] = {1, 5, 25, 100};
  for (int i = 0; i < 4; ++i) {
    // Files are numbered by position, not by value: coin3.png is the 25 chip.
    picture("Craps/img/coin" + std::to_string(i + 1) + ".png", 53, 53,
            [value = values[i]](cairo_t* cr, double w, double h) {
              // On 53 units the radius is 23.5 and the centre sits one unit high, so the chip ends
              // at 25.5 + 23.5 = 49. The 4 units left below take the shadow's offset of 1.5 and
              // blur of 2.5.
              const double r = w / 2 - 3;
              shadowedDisc(cr, w / 2, h / 2 - 1, r);
              chip(cr, w / 2, h / 2 - 1, r, value);
            });
  }
  // The chip that shows a bet: a white chip with a clear face for the
  // amount that the screen writes on it in black.
  picture("Craps/img/bgcoin.png", 60, 60, [](cairo_t* cr, double w, double h) {
    const double r = w / 2 - 3, cx = w / 2, cy = h / 2 - 1;
    shadowedDisc(cr, cx, cy, r);
    chip(cr, cx, cy, r, 1);
    // Starting a new path keeps cairo_arc from joining the circle by a line to a point left over
    // from the chip.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * kPi);
    setRadial(cr, cx, cy - r * 0.2, r * 0.7, hex(0xFFFFFF), hex(0xE9E4D8));
    cairo_fill(cr);
  });
  picture("Craps/img/sel_coin.png", 63, 63, [](cairo_t* cr, double w, double h) {
    // Four strokes of 6, 4.5, 3 and 1.5 units lie over one another at alpha 0.18, so the glow is
    // strongest at the middle of the ring and fades to both sides. The widest reaches radius 27.5
    // + 3 = 30.5, just inside the canvas's 31.5.
    for (double glow = 6; glow > 0; glow -= 1.5) {
      cairo_new_path(cr);
      cairo_arc(cr, w / 2, h / 2, w / 2 - 4, 0, 2 * kPi);
      cairo_set_line_width(cr, glow);
      setColour(cr, withAlpha(palette::kGoldLight, 0.18));
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, w / 2 - 4, 0, 2 * kPi);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::kGoldLight);
    cairo_stroke(cr);
  });
}

ASSET_GENERATOR(crapsPuck) {
  picture("Craps/img/on.png", 45, 45, [](cairo_t* cr, double w, double h) {
    const double r = w / 2 - 3, cx = w / 2, cy = h / 2;
    shadowedDisc(cr, cx, cy, r);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, hex(0xFFFFFF), hex(0xD9D4C7));
    cairo_fill(cr);
    // Half the line width is taken off the radius, so the outer edge of the rim falls exactly on
    // r.
    cairo_arc(cr, cx, cy, r - 1.2, 0, 2 * kPi);
    cairo_set_line_width(cr, 2.4);
    setColour(cr, palette::kNearBlack);
    cairo_stroke(cr);
    TextStyle style;
    text(cr, "ON", kLabelFont, r * 0.8, cx, cy, palette::kNearBlack, style);
  });
}

}  // namespace assets::craps
