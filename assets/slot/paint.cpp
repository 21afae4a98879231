/*
 * Supplies the shading tools used by the symbols and other slot pictures, and places a finished
 * symbol at a given spot and size. Helpers share the context's current path: ellipse only adds to
 * it, shadeFill fills and keeps it, and ink strokes and clears it, so a shape is normally traced,
 * shaded and then inked. shine and sparkle trace and fill shapes of their own and expect to start
 * with no path pending.
 */
#include "slot/paint.h"

#include <algorithm>
#include <cmath>

#include "slot/layout.h"

namespace slot {

using assets::Colour;

Pattern linear(double x0, double y0, double x1, double y1) {
  return Pattern(cairo_pattern_create_linear(x0, y0, x1, y1));
}

Pattern radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1) {
  return Pattern(cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1));
}

void addStop(cairo_pattern_t* p, double at, Colour c) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}

// The dark stop just past the middle, between two light ends, gives the look of bent metal.
// Callers pass opposite corners of the shape so the full sweep falls across it.
Pattern goldMetal(double x0, double y0, double x1, double y1) {
  Pattern p = linear(x0, y0, x1, y1);
  addStop(p.get(), 0.0, assets::palette::kGoldLight);
  addStop(p.get(), 0.3, assets::palette::kGold);
  addStop(p.get(), 0.55, assets::palette::kGoldDark);
  addStop(p.get(), 0.75, assets::palette::kGold);
  addStop(p.get(), 1.0, assets::palette::kGoldLight);
  return p;
}

void shadeFill(cairo_t* cr, Colour base, double cx, double cy, double r) {
  // The bright spot sits up and to the left, and the outer circle is 15% larger than the shape, so
  // the rim stops short of the darkest tone. For r = 40 the spot is 14 left and 16 up, and the
  // outer radius is 46.
  Pattern p = radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.15);
  addStop(p.get(), 0, assets::lighter(base, 0.45));
  addStop(p.get(), 0.45, base);
  addStop(p.get(), 1, assets::darker(base, 0.45));
  cairo_set_source(cr, p.get());
  // The path stays for a following ink call; a caller that skips ink must clear it.
  cairo_fill_preserve(cr);
}

void ink(cairo_t* cr, Colour base, double width) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  assets::setColour(cr, assets::withAlpha(assets::darker(base, 0.65), 0.95));
  cairo_stroke(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // Restoring brings back the old matrix but keeps the path, so a later stroke has even width
  // instead of being stretched by rx and ry. Neither radius may be zero, since cairo cannot invert
  // such a scale.
  cairo_restore(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  // Works in a unit circle that the scale stretches to rx by ry, so the gradient follows the
  // ellipse and stays brightest above its middle.
  Pattern p = radial(0, -0.3, 0.05, 0, 0, 1);
  addStop(p.get(), 0, assets::hex(0xFFFFFF, alpha));
  addStop(p.get(), 1, assets::hex(0xFFFFFF, 0));
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_set_source(cr, p.get());
  cairo_fill(cr);
  cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Four thin points with a glow in the middle.
  const double s = size, n = size * 0.16;
  cairo_move_to(cr, 0, -s);
  // Both controls sit at the same point near the centre, pulling each side inwards. At size 10
  // they lie 1.6 units out on each axis, which makes the points thin.
  cairo_curve_to(cr, n, -n, n, -n, s, 0);
  cairo_curve_to(cr, n, n, n, n, 0, s);
  cairo_curve_to(cr, -n, n, -n, n, -s, 0);
  cairo_curve_to(cr, -n, -n, -n, -n, 0, -s);
  cairo_close_path(cr);
  // A thin gold edge keeps it visible on the cream reels too.
  assets::setColour(cr, assets::hex(0xFFFBEA, alpha));
  cairo_fill_preserve(cr);
  // The floor matters for small sparkles: size 7 would give 0.49 and gets 0.6, while size 10 gives
  // 0.7.
  cairo_set_line_width(cr, std::max(0.6, size * 0.07));
  assets::setColour(cr, assets::withAlpha(assets::palette::kGoldDark, alpha * 0.8));
  cairo_stroke(cr);
  Pattern glow = radial(0, 0, 0, 0, 0, s * 0.55);
  addStop(glow.get(), 0, assets::hex(0xFFFFFF, alpha * 0.9));
  addStop(glow.get(), 1, assets::hex(0xFFF3B0, 0));
  cairo_arc(cr, 0, 0, s * 0.55, 0, 2 * kPi);
  cairo_set_source(cr, glow.get());
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawSymbol(cairo_t* cr, int symbol, double cx, double cy, double size) {
  // The order is the symbol numbering itself, with symbol 1 at index 0, so moving an entry changes
  // which picture a number shows.
  static void (*const kDraw[])(cairo_t*) = {cherry, bars,       bellSymbol, lemon, orange,
                                            plum,   watermelon, grapes,     seven};
  if (symbol < 1 || symbol > 9) return;
  auto draw = kDraw[symbol - 1];
  // Symbol pictures are drawn around the origin in a space 100 units across, so a size of 50
  // halves them, line widths included.
  const double k = size / 100.0;
  auto place = [&](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, k, k);
    draw(c);
    cairo_restore(c);
  };
  // place runs twice, first to form the shadow and then for the symbol on top. It takes the
  // context as a parameter so that dropShadow can supply the one to draw on.
  assets::dropShadow(cr, {cx - size / 2, cy - size / 2, size, size}, 0, size * 0.035, size * 0.06,
                     assets::hex(0x000000, 0.4), place);
  place(cr);
}

}  // namespace slot
