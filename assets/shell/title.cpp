/*
 * Draws the title pieces with cairo calls in the caller's coordinates. titleLogo stacks its lines
 * around one centre, with each offset and font size a multiple of size, and calls ornamentRule for
 * the divider; casinoBackdrop paints the full surface, so it has to run before anything meant to
 * show on top of it.
 */
#include "shell/title.h"

#include "common/style.h"
#include "shell/motifs.h"

#include <cmath>

namespace assets::shell {

void ornamentRule(cairo_t* cr, double cx, double cy, double w) {
  cairo_save(cr);
  const double d = 9;
  setVertical(cr, cy - d, cy + d, palette::kGoldLight, palette::kGoldDark);
  for (int side : {-1, 1}) {
    // Each arm starts 15 units from the centre, 6 beyond the diamond's tip, and tapers to a point
    // at w / 2, so w must exceed 30 or the arms fold back inward.
    cairo_move_to(cr, cx + side * (d + 6), cy - 1.2);
    cairo_line_to(cr, cx + side * w / 2, cy);
    cairo_line_to(cr, cx + side * (d + 6), cy + 1.2);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_move_to(cr, cx, cy - d);
  cairo_line_to(cr, cx + d, cy);
  cairo_line_to(cr, cx, cy + d);
  cairo_line_to(cr, cx - d, cy);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void titleLogo(cairo_t* cr, double cx, double cy, double size, bool withTagline) {
  TextStyle top;
  top.markup = true;
  top.fillBottom = palette::kGold;
  top.outline = size * 0.02;
  top.outlineColour = hex(0x2A1A00);
  // Pango counts letter spacing in 1024ths of a point, hence the factor: a size of 100 gives 25
  // points, written as 25600.
  text(cr,
       "<span letter_spacing=\"" + std::to_string(static_cast<int>(size * 0.25 * 1024)) +
           "\">THE</span>",
       "Lato Black", size * 0.26, cx, cy - size * 0.82, palette::kCream, top);

  TextStyle main;
  main.outline = size * 0.055;
  main.outlineColour = hex(0x3A2400);
  main.shadow = size * 0.06;
  main.shadowColour = hex(0x000000, 0.7);
  main.fillBottom = palette::kGoldDark;
  main.maxWidth = size * 6;
  main.shrinkToFit = true;
  text(cr, "Grand Casino", kLabelFont, size, cx, cy, palette::kGoldLight, main);
  // A bright line across the letters reads as polished metal.
  TextStyle shine = main;
  // The copy keeps maxWidth and shrinkToFit, so this pass shrinks exactly as the first did and its
  // letters land on the same shapes.
  shine.outline = 0;
  shine.shadow = 0;
  shine.fillBottom = hex(0xFFFFFF, 0);
  cairo_save(cr);
  // The band runs from 0.5 to 0.18 of size above cy, and its width of 8 sizes exceeds the text's
  // limit of 6, so no letter is cut at the sides.
  cairo_rectangle(cr, cx - size * 4, cy - size * 0.5, size * 8, size * 0.32);
  cairo_clip(cr);
  text(cr, "Grand Casino", kLabelFont, size, cx, cy, hex(0xFFFFFF, 0.35), shine);
  cairo_restore(cr);

  ornamentRule(cr, cx, cy + size * 0.72, size * 4.2);
  TextStyle sub;
  sub.markup = true;
  sub.shadow = size * 0.03;
  text(cr,
       "<span letter_spacing=\"" + std::to_string(static_cast<int>(size * 0.18 * 1024)) +
           "\">COLLECTION</span>",
       "Lato Black", size * 0.3, cx, cy + size * 1.1, palette::kCream, sub);
  if (withTagline) {
    TextStyle tag;
    tag.shadow = size * 0.02;
    text(cr, "Nine classic games \u00b7 one lucky balance", "Lato Italic", size * 0.24, cx,
         cy + size * 1.62, withAlpha(palette::kCream, 0.85), tag);
  }
}

void casinoBackdrop(cairo_t* cr, double w, double h, double cx, double cy, double glow) {
  // With the rays centred, the corners lie at 0.5 of the diagonal, so 0.6 reaches past them: 300
  // by 400 gives a reach of 300 against 250.
  const double reach = std::hypot(w, h) * 0.6;
  cairo_save(cr);
  setColour(cr, hex(0x03140D));
  cairo_paint(cr);
  setRadial(cr, cx, cy, reach, lighter(palette::kFeltLight, 0.1 * glow), hex(0x020A06));
  cairo_paint(cr);
  rays(cr, cx, cy, reach * 0.9, 28, hex(0xE3B341, 0.05 * glow));
  // A faint diamond lattice, the pattern of an old card-room carpet.
  cairo_set_line_width(cr, 1);
  setColour(cr, hex(0xE3B341, 0.045));
  // Lines falling to the left must start as far out as w + h to fill the bottom right corner. One
  // stroke for the whole lattice keeps the crossings from doubling their alpha.
  for (double d = -h; d < w + h; d += 48) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d - h, h);
    cairo_move_to(cr, d - h, 0);
    cairo_line_to(cr, d, h);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace assets::shell
