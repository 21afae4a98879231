// The free-spin badge, "freeSpin1.png" to "freeSpin8.png": a gold medallion
// over the spin key with turning rays and twinkling sparkles. The rays
// repeat every 22.5 degrees and turn that far over the eight frames, and
// every sparkle completes its cycle, so the loop has no seam.

#include <array>
#include <cmath>
#include <string>

#include "common/gen.h"
#include "slot/layout.h"
#include "slot/paint.h"

namespace {

using assets::hex;

constexpr int kFrames = 8;
// Half of this is 55.5, so the rays' radius of 55 just stays inside the picture. A larger radius
// would be cut off at the edges.
constexpr double kSize = 111;
constexpr int kRays = 16;

void rays(cairo_t* cr, double turn) {
  // The medallion later covers the middle out to about 45, so only the tail of this fade is seen:
  // alpha is about 0.3 at 45 and reaches zero at 55.
  slot::Pattern fade = slot::radial(0, 0, 30, 0, 0, 55);
  slot::addStop(fade.get(), 0, hex(0xFFE27A, 0.75));
  slot::addStop(fade.get(), 1, hex(0xFFE27A, 0));
  for (int i = 0; i < kRays; ++i) {
    const double a = turn + i * 2 * slot::kPi / kRays;
    cairo_move_to(cr, 0, 0);
    // A half angle of 0.07 makes each ray about 8 degrees wide in its 22.5 degree slot. The wedges
    // collect in one path and are filled together.
    cairo_arc(cr, 0, 0, 55, a - 0.07, a + 0.07);
    cairo_close_path(cr);
  }
  cairo_set_source(cr, fade.get());
  cairo_fill(cr);
}

// Scaling happens inside the save, so the rim, line widths and lettering pulse as one piece and
// the sparkles drawn later keep their own size.
void medallion(cairo_t* cr, double scale) {
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  cairo_arc(cr, 0, 0, 45, 0, 2 * slot::kPi);
  slot::Pattern rim = slot::goldMetal(-45, -45, 45, 45);
  cairo_set_source(cr, rim.get());
  // The disc's path is kept for ink, which strokes it and clears it before the edge ticks begin.
  cairo_fill_preserve(cr);
  slot::ink(cr, assets::palette::kGoldDark, 1.5);
  // Milled edge.
  for (int i = 0; i < 48; ++i) {
    const double a = i * 2 * slot::kPi / 48;
    // Ticks stand 7.5 degrees apart from radius 40 to 44, in the gold ring left between the enamel
    // at 37 and the rim at 45.
    cairo_move_to(cr, std::cos(a) * 40, std::sin(a) * 40);
    cairo_line_to(cr, std::cos(a) * 44, std::sin(a) * 44);
  }
  cairo_set_line_width(cr, 1.2);
  assets::setColour(cr, hex(0x7A5A10, 0.6));
  cairo_stroke(cr);
  cairo_arc(cr, 0, 0, 37, 0, 2 * slot::kPi);
  slot::Pattern enamel = slot::radial(-10, -12, 4, 0, 0, 40);
  slot::addStop(enamel.get(), 0, hex(0xFF5A4F));
  slot::addStop(enamel.get(), 0.6, hex(0xD01C1C));
  slot::addStop(enamel.get(), 1, hex(0x7A0808));
  cairo_set_source(cr, enamel.get());
  cairo_fill(cr);
  assets::TextStyle style;
  style.outline = 2;
  style.outlineColour = hex(0x4A0606);
  style.fillBottom = assets::palette::kGold;
  assets::text(cr, "FREE", assets::kLabelFont, 19, 0, -10, assets::palette::kGoldLight, style);
  assets::text(cr, "SPINS", assets::kLabelFont, 17, 0, 11, assets::palette::kGoldLight, style);
  slot::shine(cr, -12, -22, 18, 8, -0.3, 0.45);
  cairo_restore(cr);
}

// Position is measured from the badge's centre. Phase is the share of the loop at which the
// sparkle is brightest: 0.4 peaks just after the fourth frame, where t is 0.375.
struct Twinkle {
  double x, y, size, phase;
};
constexpr std::array<Twinkle, 5> kTwinkles = {{
    {-36, -34, 10, 0.0},
    {38, -30, 8, 0.4},
    {40, 34, 9, 0.15},
    {-38, 36, 7, 0.65},
    {2, -46, 6, 0.85},
}};

}  // namespace

ASSET_GENERATOR(slotFreeSpinFrames) {
  for (int f = 0; f < kFrames; ++f) {
    // Runs from 0 to 7/8 and never reaches 1, because that frame would repeat the first and make
    // the loop stall.
    const double t = static_cast<double>(f) / kFrames;
    assets::picture("Slot/freespin/freeSpin" + std::to_string(f + 1) + ".png", kSize, kSize,
                    [t](cairo_t* cr, double w, double h) {
                      cairo_translate(cr, w / 2, h / 2);
                      rays(cr, t * 2 * slot::kPi / kRays);
                      // The medallion swells by 3.5% in the third picture, at t = 0.25, and
                      // shrinks as much in the seventh, at t = 0.75.
                      medallion(cr, 1.0 + 0.035 * std::sin(2 * slot::kPi * t));
                      for (const auto& s : kTwinkles) {
                        const double a = 0.5 + 0.5 * std::cos(2 * slot::kPi * (t - s.phase));
                        // Brightness a runs from 0 to 1 and also drives size, from about half to
                        // 1.1 times the listed value. Nearly invisible sparkles are skipped.
                        if (a > 0.08) slot::sparkle(cr, s.x, s.y, s.size * (0.5 + 0.6 * a), a);
                      }
                    });
  }
}
