// The coach's switch, off and on: a rounded track with a knob, the one
// picture the three tables that offer the coach share.

#include "common/gen.h"
#include "common/style.h"

namespace assets::shell {
namespace {

constexpr double kW = 88, kH = 48;

void drawSwitch(cairo_t* cr, bool on) {
  const Box track{2, 4, kW - 4, kH - 8};
  const double r = track.h / 2;
  dropShadow(cr, track, 0, 2, 3, hex(0x000000, 0.45),
             [&](cairo_t* c) { roundedRect(c, track, r); });
  roundedRect(cr, track, r);
  const Colour fill = on ? palette::kGreen : hex(0x4A4F57);
  fillVertical(cr, track.y, track.y + track.h, darker(fill, 0.25), lighter(fill, 0.1));
  roundedRect(cr, track.inset(0.5), r - 0.5);
  setColour(cr, on ? palette::kGold : darker(fill, 0.4));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The knob sits at the end that says which way the switch is.
  const double kr = r - 4;
  const double kx = on ? track.x + track.w - r : track.x + r;
  const double ky = track.cy();
  dropShadow(cr, {kx - kr, ky - kr, 2 * kr, 2 * kr}, 0, 2, 2, hex(0x000000, 0.5),
             [&](cairo_t* c) { cairo_arc(c, kx, ky, kr, 0, 6.2832); });
  cairo_arc(cr, kx, ky, kr, 0, 6.2832);
  fillVertical(cr, ky - kr, ky + kr, palette::kCream, hex(0xD8CDB4));
  cairo_arc(cr, kx, ky, kr, 0, 6.2832);
  setColour(cr, hex(0x8A7A55));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

ASSET_GENERATOR(shellCoachSwitch) {
  picture("coach/switch_off.png", kW, kH,
          [](cairo_t* cr, double, double) { drawSwitch(cr, false); });
  picture("coach/switch_on.png", kW, kH, [](cairo_t* cr, double, double) { drawSwitch(cr, true); });
}

}  // namespace assets::shell
