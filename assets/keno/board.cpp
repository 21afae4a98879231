// The board's pieces: the cell in its two looks (waiting, and drawn), the
// gold frame of a marked spot, and the two balls of the tube.

#include <cmath>
#include <numbers>

#include "common/gen.h"
#include "common/style.h"
#include "games/keno/screen_layout.h"

namespace assets::keno {

namespace {

namespace layout = games::keno::layout;
constexpr double kPi = std::numbers::pi;

// A rounded tile with a vertical gradient, a darker outline and a gloss.
void tile(cairo_t* cr, double w, double h, Colour top, Colour bottom) {
  const Box b{1.5, 1.5, w - 3, h - 3};
  dropShadow(cr, b, 0, 1, 1.5, hex(0x000000, 0.45), [&](cairo_t* c) {
    roundedRect(c, b, 8);
    cairo_fill(c);
  });
  roundedRect(cr, b, 8);
  fillVertical(cr, b.y, b.y + b.h, top, bottom);
  roundedRect(cr, b.inset(0.5), 7.5);
  setColour(cr, darker(bottom, 0.45));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  gloss(cr, b.inset(2), 6, 0.22);
}

// A ball with its light from the upper left and a soft shadow beneath.
void ball(cairo_t* cr, double w, double h, Colour light, Colour base, Colour dark) {
  const double r = w / 2 - 1.5, cx = w / 2, cy = r + 1.5;
  cairo_save(cr);
  cairo_translate(cr, cx, h - 3.5);
  cairo_scale(cr, r * 0.8, 2.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  setColour(cr, hex(0x000000, 0.3));
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // A pale band round the middle where the number is printed.
  cairo_arc(cr, cx, cy, r * 0.66, 0, 2 * kPi);
  setColour(cr, hex(0xFFFFFF, 0.28));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * kPi);
  setColour(cr, withAlpha(darker(dark, 0.3), 0.8));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

ASSET_GENERATOR(kenoCells) {
  picture("Keno/imgkeno/1/box.png", layout::kCell, layout::kCell,
          [](cairo_t* cr, double w, double h) { tile(cr, w, h, hex(0x34509E), hex(0x17265E)); });
  // A number drawn for nobody is a dull brick red, so that the catches,
  // which the screen rings in pink, stand out from it.
  picture("Keno/imgkeno/1/box1.png", layout::kCell, layout::kCell,
          [](cairo_t* cr, double w, double h) { tile(cr, w, h, hex(0xA0504A), hex(0x5E2424)); });
  picture("Keno/imgkeno/1/border.png", layout::kBorder, layout::kBorder,
          [](cairo_t* cr, double w, double h) {
            const Box b{2, 2, w - 4, h - 4};
            roundedRect(cr, b, 8);
            cairo_set_line_width(cr, 3.5);
            setVertical(cr, b.y, b.y + b.h, palette::kGoldLight, palette::kGoldDark);
            cairo_stroke(cr);
            roundedRect(cr, b.inset(2.5), 6);
            cairo_set_line_width(cr, 1);
            setColour(cr, hex(0xFFF3B0, 0.7));
            cairo_stroke(cr);
          });
}

ASSET_GENERATOR(kenoBalls) {
  picture("Keno/imgkeno/1/yellowball.png", layout::kBallW, layout::kBallH,
          [](cairo_t* cr, double w, double h) {
            ball(cr, w, h, hex(0xFFF6B8), hex(0xFFD02E), hex(0xC98A00));
          });
  picture("Keno/imgkeno/1/pinkball.png", layout::kBallW, layout::kBallH,
          [](cairo_t* cr, double w, double h) {
            ball(cr, w, h, hex(0xFFD6EA), hex(0xFF6FAE), hex(0xB8195E));
          });
}

// The ring round a catch: the pink of the tube's catch balls, thick and
// glowing, with a small star in its corner, so that a catch reads at a
// glance among the twenty drawn numbers.
ASSET_GENERATOR(kenoCatchRing) {
  picture("Keno/imgkeno/1/catch.png", layout::kCatchRing, layout::kCatchRing,
          [](cairo_t* cr, double w, double h) {
            const Colour pink = hex(0xFF4FA3), pinkDark = hex(0xB0125E);
            const Box b{2.5, 2.5, w - 5, h - 5};
            for (double spread : {3.0, 1.5}) {
              roundedRect(cr, b.inset(-spread + 1.5), 10);
              cairo_set_line_width(cr, 2 * spread);
              setColour(cr, withAlpha(pink, 0.28));
              cairo_stroke(cr);
            }
            roundedRect(cr, b, 9);
            cairo_set_line_width(cr, 4);
            setVertical(cr, b.y, b.y + b.h, lighter(pink, 0.2), pinkDark);
            cairo_stroke(cr);
            // The star badge in the upper right corner.
            const double cx = w - 9, cy = 9, r = 7.5;
            cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
            setVertical(cr, cy - r, cy + r, lighter(pink, 0.25), pinkDark);
            cairo_fill_preserve(cr);
            setColour(cr, hex(0xFFFFFF, 0.9));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            for (int i = 0; i < 10; ++i) {
              const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? 2.2 : 5;
              const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
              if (i == 0) {
                cairo_move_to(cr, x, y);
              } else {
                cairo_line_to(cr, x, y);
              }
            }
            cairo_close_path(cr);
            setColour(cr, palette::kWhite);
            cairo_fill(cr);
          });
}

}  // namespace assets::keno
