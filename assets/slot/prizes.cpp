// The three metal-and-glory symbols: the bell, the double BAR (second
// prize) and the big seven (top prize). The two prizes get gold trim and
// sparkles so they read as the precious ones.

#include "slot/layout.h"
#include "slot/paint.h"

namespace slot {

using assets::Colour;
using assets::hex;

namespace {

void barPlate(cairo_t* cr, double cy) {
  const assets::Box plate{-45, cy - 17, 90, 34};
  // Gold rim, then a deep red enamel plate inside it.
  assets::roundedRect(cr, plate, 8);
  Pattern rim = goldMetal(plate.x, plate.y, plate.x + 40, plate.y + plate.h + 20);
  cairo_set_source(cr, rim.get());
  cairo_fill_preserve(cr);
  ink(cr, assets::palette::kGoldDark, 2.2);
  const assets::Box enamel = plate.inset(4.5);
  assets::roundedRect(cr, enamel, 5);
  assets::setVertical(cr, enamel.y, enamel.y + enamel.h,
                      {{0, hex(0xE53935)}, {0.55, hex(0xB71C1C)}, {1, hex(0x6D0A0A)}});
  cairo_fill(cr);
  assets::TextStyle style;
  style.outline = 1.6;
  style.outlineColour = hex(0x4A0606);
  style.fillBottom = assets::palette::kGold;
  assets::text(cr, "BAR", assets::kLabelFont, 22, 0, cy + 0.5, assets::palette::kCream, style);
  assets::gloss(cr, enamel, 5, 0.3);
}

}  // namespace

void bars(cairo_t* cr) {
  barPlate(cr, -19);
  barPlate(cr, 19);
  sparkle(cr, 38, -33, 9, 0.95);
  sparkle(cr, -40, 34, 6, 0.8);
}

void bellSymbol(cairo_t* cr) {
  // Crown knob, flared body, rim and clapper.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -38, 6.5, 0, 2 * kPi);
  Pattern knob = goldMetal(-6, -44, 6, -32);
  cairo_set_source(cr, knob.get());
  cairo_fill_preserve(cr);
  ink(cr, assets::palette::kGoldDark, 2.4);

  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 36, 8.5, 0, 2 * kPi);
  assets::setColour(cr, hex(0xB8860B));
  cairo_fill_preserve(cr);
  ink(cr, assets::palette::kGoldDark, 2.4);

  cairo_move_to(cr, -8, -33);
  cairo_curve_to(cr, -26, -30, -28, -6, -30, 10);
  cairo_curve_to(cr, -31, 20, -40, 24, -42, 30);
  cairo_line_to(cr, 42, 30);
  cairo_curve_to(cr, 40, 24, 31, 20, 30, 10);
  cairo_curve_to(cr, 28, -6, 26, -30, 8, -33);
  cairo_close_path(cr);
  Pattern body = linear(-42, 0, 42, 0);
  addStop(body.get(), 0.0, hex(0xA87A14));
  addStop(body.get(), 0.25, hex(0xFFE27A));
  addStop(body.get(), 0.45, hex(0xF2C230));
  addStop(body.get(), 0.8, hex(0xC9961E));
  addStop(body.get(), 1.0, hex(0x8A620E));
  cairo_set_source(cr, body.get());
  cairo_fill_preserve(cr);
  ink(cr, assets::palette::kGoldDark, 2.8);
  // The rim band.
  cairo_move_to(cr, -40, 27);
  cairo_curve_to(cr, -20, 33, 20, 33, 40, 27);
  cairo_set_line_width(cr, 3);
  assets::setColour(cr, hex(0xFFF2B0, 0.8));
  cairo_stroke(cr);
  shine(cr, -14, -12, 6, 16, 0.15, 0.8);
}

void seven(cairo_t* cr) {
  // A warm glow behind the prize.
  {
    Pattern glow = radial(0, 0, 10, 0, 0, 52);
    addStop(glow.get(), 0, hex(0xFFD54F, 0.55));
    addStop(glow.get(), 1, hex(0xFFD54F, 0));
    cairo_arc(cr, 0, 0, 52, 0, 2 * kPi);
    cairo_set_source(cr, glow.get());
    cairo_fill(cr);
  }
  auto shape = [&] {
    cairo_move_to(cr, -34, -44);
    cairo_line_to(cr, 36, -44);
    cairo_line_to(cr, 36, -28);
    cairo_curve_to(cr, 20, -10, 9, 14, 7, 44);
    cairo_line_to(cr, -20, 44);
    cairo_curve_to(cr, -17, 14, -4, -8, 10, -23);
    cairo_line_to(cr, -19, -23);
    cairo_line_to(cr, -21, -14);
    cairo_line_to(cr, -36, -14);
    cairo_close_path(cr);
  };
  // Thick gold band first, red enamel inside it.
  shape();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 12);
  assets::setColour(cr, hex(0x5A3A05));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 8.5);
  Pattern rim = goldMetal(-35, -44, 20, 44);
  cairo_set_source(cr, rim.get());
  cairo_stroke_preserve(cr);
  assets::setVertical(cr, -44, 44, {{0, hex(0xFF5A4F)}, {0.5, hex(0xE01E1E)}, {1, hex(0x8E0A0A)}});
  cairo_fill(cr);
  // A glassy streak across the top bar.
  cairo_move_to(cr, -29, -40);
  cairo_line_to(cr, 30, -40);
  cairo_line_to(cr, 28, -34);
  cairo_line_to(cr, -29, -34);
  cairo_close_path(cr);
  assets::setColour(cr, hex(0xFFFFFF, 0.45));
  cairo_fill(cr);
  sparkle(cr, 36, -44, 11, 1.0);
  sparkle(cr, -34, 30, 8, 0.9);
  sparkle(cr, 26, 34, 5, 0.8);
}

}  // namespace slot
