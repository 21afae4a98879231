// The craps buttons, each in its idle and pressed look: back to the lobby,
// the rules, and the help pages' forward, backward and close buttons.

#include "common/gen.h"
#include "common/style.h"
#include "shell/icons.h"

namespace assets::craps {

namespace {

// Draws a triangle in whatever source colour is already set. d mirrors it: the tip lies 0.36 s to
// one side and the base 0.18 s to the other, which puts the centroid on cx (0.36 - 0.18 - 0.18 =
// 0).
void arrowIcon(cairo_t* cr, double cx, double cy, double s, bool right) {
  const double d = right ? 1 : -1;
  cairo_new_path(cr);
  cairo_move_to(cr, cx + d * s * 0.36, cy);
  cairo_line_to(cr, cx - d * s * 0.18, cy - s * 0.4);
  cairo_line_to(cr, cx - d * s * 0.18, cy + s * 0.4);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.1);
  // Stroking the outline with round joins softens the corners and adds 0.05 s all round. The path
  // has to be preserved here for the fill that follows.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}
void forwardIcon(cairo_t* cr, double cx, double cy, double s) {
  arrowIcon(cr, cx, cy, s, true);
}
void backwardIcon(cairo_t* cr, double cx, double cy, double s) {
  arrowIcon(cr, cx, cy, s, false);
}

// A bent arrow pointing back: the way out to the lobby.
void backIcon(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, s * 0.13);
  // The right half of a circle, from its top at cy - 0.24 s to its bottom at cy + 0.36 s. The line
  // after it runs left from that bottom point, so its height must follow the arc's centre and
  // radius.
  cairo_arc(cr, cx + s * 0.02, cy + s * 0.06, s * 0.3, -1.5707963267948966, 1.5707963267948966);
  cairo_line_to(cr, cx - s * 0.2, cy + s * 0.36);
  cairo_stroke(cr);
  // The head's tip is level with the top of the arc, and its base runs from -0.5 s to 0.02 s,
  // which has the same middle, -0.24 s. Move the arc and these three points must move too.
  cairo_move_to(cr, cx - s * 0.42, cy - s * 0.24);
  cairo_line_to(cr, cx - s * 0.05, cy - s * 0.5);
  cairo_line_to(cr, cx - s * 0.05, cy + 0.02 * s);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Builds the letter from a dot, a stem, a foot and a serif to the left of the stem's top. The foot
// starts at 0.3 s, above the stem's end at 0.38 s, so the two overlap without a seam.
void infoIcon(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - s * 0.32, s * 0.09, 0, 6.283185307179586);
  cairo_fill(cr);
  roundedRect(cr, cx - s * 0.08, cy - s * 0.14, s * 0.16, s * 0.52, s * 0.04);
  cairo_fill(cr);
  roundedRect(cr, cx - s * 0.18, cy + s * 0.3, s * 0.36, s * 0.1, s * 0.03);
  cairo_fill(cr);
  roundedRect(cr, cx - s * 0.18, cy - s * 0.14, s * 0.18, s * 0.09, s * 0.03);
  cairo_fill(cr);
}

}  // namespace

ASSET_GENERATOR(crapsButtons) {
  button("Craps/img/back_off.png", "Craps/img/back_on.png", 114, 103, shell::iconFace(backIcon),
         palette::kRed, ButtonShape::Round);
  button("Craps/img/info_off.png", "Craps/img/info_on.png", 80, 80, shell::iconFace(infoIcon),
         palette::kBlue, ButtonShape::Round);
  button("Craps/img/helpback.png", "Craps/img/helpback_on.png", 80, 80,
         shell::iconFace(shell::closeIcon, 0.5), palette::kRed, ButtonShape::Round);
  button("Craps/img/helpscreen/forwardbutton.png", "Craps/img/helpscreen/forwardbutton_on.png", 111,
         126, shell::iconFace(forwardIcon, 0.5), hex(0xC9961F), ButtonShape::Round);
  button("Craps/img/helpscreen/backwardbutton.png", "Craps/img/helpscreen/backwardbutton_on.png",
         111, 126, shell::iconFace(backwardIcon, 0.5), hex(0xC9961F), ButtonShape::Round);
}

}  // namespace assets::craps
