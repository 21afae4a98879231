// "theme.png": the dress of the first theme, laid over the cabinet: the
// lit marquee, the gold bezel and glass of the reel window, and the rails
// of lights down the sides. Transparent wherever the cabinet shows through.

#include <cmath>

#include "common/gen.h"
#include "slot/layout.h"
#include "slot/paint.h"

namespace {

using assets::Box;
using assets::hex;

void bulb(cairo_t* cr, double x, double y, double r, bool warm) {
  slot::Pattern glow = slot::radial(x, y, 0, x, y, r * 2.6);
  slot::addStop(glow.get(), 0, hex(warm ? 0xFFE9A8 : 0xFFFFFF, 0.55));
  slot::addStop(glow.get(), 1, hex(0xFFD54F, 0));
  cairo_arc(cr, x, y, r * 2.6, 0, 2 * slot::kPi);
  cairo_set_source(cr, glow.get());
  cairo_fill(cr);
  cairo_arc(cr, x, y, r, 0, 2 * slot::kPi);
  slot::Pattern lamp = slot::radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
  slot::addStop(lamp.get(), 0, hex(0xFFFFFF));
  slot::addStop(lamp.get(), 0.5, hex(warm ? 0xFFE27A : 0xFFF6E0));
  slot::addStop(lamp.get(), 1, hex(warm ? 0xE0A020 : 0xD8C8A0));
  cairo_set_source(cr, lamp.get());
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  assets::setColour(cr, assets::palette::kGoldDark);
  cairo_stroke(cr);
}

// Bulbs evenly along the edge of a rounded box.
void bulbRing(cairo_t* cr, const Box& b, double radius, double spacing) {
  // The radius must not exceed half the shorter side, or a straight length turns negative and the
  // walk below breaks.
  const double straightW = b.w - 2 * radius, straightH = b.h - 2 * radius;
  const double perimeter = 2 * (straightW + straightH) + 2 * slot::kPi * radius;
  // Rounding down and then dividing the perimeter by n closes the ring without a short gap, at a
  // spacing no tighter than asked. A 562 x 168 box with radius 26 has a perimeter of about 1415,
  // so a spacing of 31 gives 45 bulbs about 31.5 apart.
  const int n = static_cast<int>(perimeter / spacing);
  for (int i = 0; i < n; ++i) {
    double d = perimeter * i / n;
    double x = 0, y = 0;
    // Walk: top edge, top-right corner, right edge, ... clockwise.
    const double corner = slot::kPi * radius / 2;
    const double segs[8] = {straightW, corner, straightH, corner,
                            straightW, corner, straightH, corner};
    // Takes off whole segments until d is the distance within segment s. Stopping at 7 lets the
    // last corner absorb any rounding error instead of running past the array. In the box above,
    // bulb 17 lies at about 534.7; less the top edge of 510, that leaves 24.7 on the first corner.
    int s = 0;
    while (s < 7 && d > segs[s]) d -= segs[s++];
    const double l = b.x + radius, r = b.x + b.w - radius;
    const double t = b.y + radius, bot = b.y + b.h - radius;
    // Arc length over radius is the angle in radians, and with y downwards a growing angle turns
    // clockwise. Bulb 17 turns 24.7 / 26 = 0.95 from straight up, landing about 21 right of the
    // corner's centre and 15 above it.
    auto arcAt = [&](double cx, double cy, double a0) {
      const double a = a0 + d / radius;
      x = cx + std::cos(a) * radius;
      y = cy + std::sin(a) * radius;
    };
    switch (s) {
      case 0:
        x = l + d, y = b.y;
        break;
      case 1:
        arcAt(r, t, -slot::kPi / 2);
        break;
      case 2:
        x = b.x + b.w, y = t + d;
        break;
      case 3:
        arcAt(r, bot, 0);
        break;
      case 4:
        x = r - d, y = b.y + b.h;
        break;
      case 5:
        arcAt(l, bot, slot::kPi / 2);
        break;
      case 6:
        x = b.x, y = bot - d;
        break;
      default:
        arcAt(l, t, slot::kPi);
        break;
    }
    bulb(cr, x, y, 5.5, i % 2 == 0);
  }
}

void marquee(cairo_t* cr) {
  const Box box{-300, -470, 600, 206};
  assets::dropShadow(cr, box, 0, 6, 14, hex(0x000000, 0.6), [&](cairo_t* c) {
    assets::roundedRect(c, box, 42);
    cairo_fill(c);
  });
  assets::roundedRect(cr, box, 42);
  slot::Pattern back = slot::radial(0, box.cy(), 20, 0, box.cy(), 330);
  slot::addStop(back.get(), 0, hex(0xE53935));
  slot::addStop(back.get(), 0.6, hex(0x9E1020));
  slot::addStop(back.get(), 1, hex(0x4A0610));
  cairo_set_source(cr, back.get());
  cairo_fill(cr);
  // Sunburst rays behind the title.
  cairo_save(cr);
  // The clip trims the rays to the panel; the restore after them is needed so that the trim and
  // bulbs are not cut off too.
  assets::roundedRect(cr, box.inset(6), 36);
  cairo_clip(cr);
  // Wedges of 7.5 degrees with equal gaps between them. Their reach of 500 is well beyond the
  // panel's corners, about 317 from the centre, so the outer ends never show.
  for (int i = 0; i < 24; ++i) {
    const double a0 = i * 2 * slot::kPi / 24, a1 = a0 + slot::kPi / 24;
    cairo_move_to(cr, 0, box.cy());
    cairo_line_to(cr, std::cos(a0) * 500, box.cy() + std::sin(a0) * 500);
    cairo_line_to(cr, std::cos(a1) * 500, box.cy() + std::sin(a1) * 500);
    cairo_close_path(cr);
  }
  // All the wedges are filled as one path, so the faint tint is laid down once, even where they
  // meet at the centre.
  assets::setColour(cr, hex(0xFFD54F, 0.09));
  cairo_fill(cr);
  cairo_restore(cr);
  assets::goldTrim(cr, box, 42, 9);
  bulbRing(cr, box.inset(19), 26, 31);

  assets::TextStyle title;
  title.outline = 4;
  title.outlineColour = hex(0x4A0606);
  title.shadow = 3;
  title.fillBottom = assets::palette::kGold;
  assets::text(cr, "LUCKY", assets::kLabelFont, 64, 0, -398, assets::palette::kGoldLight, title);
  title.outline = 3;
  assets::text(cr, "SEVENS", assets::kLabelFont, 38, 0, -330, assets::palette::kCream, title);
  slot::drawSymbol(cr, 9, -205, -367, 104);
  slot::drawSymbol(cr, 9, 205, -367, 104);
}

void prizeRibbon(cairo_t* cr) {
  const Box ribbon{-190, -252, 380, 34};
  assets::roundedRect(cr, ribbon, 17);
  assets::setVertical(cr, ribbon.y, ribbon.y + ribbon.h, hex(0x2B2333), slot::kPanel);
  cairo_fill(cr);
  assets::goldTrim(cr, ribbon, 17, 3);
  assets::TextStyle style;
  // Needed for the span that turns the number white. The amount is plain text here and does not
  // follow linePay, so a change to the top pay must be made here as well.
  style.markup = true;
  style.shadow = 1;
  assets::text(cr, "TOP PRIZE  <span foreground='#FFFFFF'>2500</span>", assets::kLabelFont, 17, 0,
               ribbon.cy(), assets::palette::kGold, style);
  slot::drawSymbol(cr, 9, -160, ribbon.cy(), 30);
  slot::drawSymbol(cr, 9, 160, ribbon.cy(), 30);
}

void bezel(cairo_t* cr) {
  const Box window{slot::kWindowLeft, slot::kWindowTop, slot::kWindowRight - slot::kWindowLeft,
                   slot::kWindowBottom - slot::kWindowTop};
  // A negative inset grows the box, here by 12 on each side. The corner radii below grow by the
  // same amount as their boxes, which keeps the curves concentric.
  const Box outer = window.inset(-12);
  // Glass: the drums turn away into shadow at the top and bottom, and a
  // faint reflection crosses the pane.
  cairo_save(cr);
  assets::roundedRect(cr, window, slot::kWindowRadius);
  cairo_clip(cr);
  cairo_rectangle(cr, window.x, window.y, window.w, window.h);
  assets::setVertical(cr, window.y, window.y + window.h,
                      {{0, hex(0x000000, 0.5)},
                       {0.12, hex(0x000000, 0.12)},
                       {0.22, hex(0x000000, 0)},
                       {0.78, hex(0x000000, 0)},
                       {0.88, hex(0x000000, 0.12)},
                       {1, hex(0x000000, 0.5)}});
  cairo_fill(cr);
  // A slanted band 90 wide that moves 110 to the left on its way down. Its lower corner lies
  // outside the window, and the clip cuts it off.
  cairo_move_to(cr, window.x + 40, window.y);
  cairo_line_to(cr, window.x + 130, window.y);
  cairo_line_to(cr, window.x + 20, window.y + window.h);
  cairo_line_to(cr, window.x - 70, window.y + window.h);
  cairo_close_path(cr);
  assets::setColour(cr, hex(0xFFFFFF, 0.07));
  cairo_fill(cr);
  cairo_restore(cr);

  // The bezel ring itself: a shadow, then a gold frame on the window edge.
  cairo_save(cr);
  assets::roundedRect(cr, outer.inset(-8), slot::kWindowRadius + 20);
  assets::roundedRect(cr, window, slot::kWindowRadius);
  // With two nested outlines, even-odd keeps only the ring between them, so the shadow stays off
  // the glass. The rule must be set before the clip, which reads it at that moment.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  assets::dropShadow(cr, outer.inset(-8), 0, 5, 12, hex(0x000000, 0.55), [&](cairo_t* c) {
    assets::roundedRect(c, outer, slot::kWindowRadius + 12);
    cairo_fill(c);
  });
  // Also brings back the earlier fill rule, and lets the gold trim be drawn uncut.
  cairo_restore(cr);
  assets::goldTrim(cr, outer, slot::kWindowRadius + 12, 12);
}

void rails(cairo_t* cr) {
  for (int side : {-1, 1}) {
    // Centred on x = -285 and 285, reaching from y = -230 to 140.
    const Box rail{side * 285.0 - 12, -230, 24, 370};
    assets::roundedRect(cr, rail, 12);
    slot::Pattern chrome = slot::linear(rail.x, 0, rail.x + rail.w, 0);
    slot::addStop(chrome.get(), 0, hex(0x6E6E78));
    slot::addStop(chrome.get(), 0.4, hex(0xF2F2F6));
    slot::addStop(chrome.get(), 1, hex(0x55555E));
    cairo_set_source(cr, chrome.get());
    cairo_fill(cr);
    // The bulbs run from -208 to about 118, leaving 22 free at both ends. Both rails get the same
    // pattern: at i = 0 the remainder is -1 on the left and 1 on the right, neither of them 0, so
    // both start with a pale bulb.
    for (int i = 0; i < 10; ++i)
      bulb(cr, rail.cx(), rail.y + 22 + i * 36.2, 6, (i + side) % 2 == 0);
  }
}

}  // namespace

ASSET_GENERATOR(slotTheme) {
  assets::picture("Slot/theme1/theme.png", slot::kFaceW, slot::kFaceH,
                  [](cairo_t* cr, double, double) {
                    slot::originAtCentre(cr, true);
                    // Later parts cover earlier ones, so the bezel and its shadow come last and
                    // lie over whatever they touch.
                    rails(cr);
                    marquee(cr);
                    prizeRibbon(cr);
                    bezel(cr);
                  });
}
