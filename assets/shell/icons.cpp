/*
 * Draws white-on-anything button symbols as plain cairo paths and wraps one of them into the face
 * of a round button. The drawers set their own line width and caps but no colour, so iconFace can
 * run the same drawer twice: once through dropShadow, then again in cream on top. Dimensions are
 * fractions of s, which keeps the proportions at any size. A drawer leaves its line settings
 * changed on the context, so the next one must set what it needs before stroking.
 */
#include "shell/icons.h"

#include <cmath>
#include <numbers>

namespace assets::shell {
namespace {

constexpr double kPi = std::numbers::pi;

// The cone's right edge lies at cx - 0.02 s, not at cx + 0.5 s, which leaves the right half free
// for the waves or the cross.
void speaker(cairo_t* cr, double cx, double cy, double s) {
  const double x = cx - s * 0.42;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, cy - s * 0.13);
  cairo_line_to(cr, x + s * 0.16, cy - s * 0.13);
  cairo_line_to(cr, x + s * 0.4, cy - s * 0.34);
  cairo_line_to(cr, x + s * 0.4, cy + s * 0.34);
  cairo_line_to(cr, x + s * 0.16, cy + s * 0.13);
  cairo_line_to(cr, x, cy + s * 0.13);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.06);
  // Stroking before filling the same path rounds the corners and grows the shape by half the line
  // width, 0.03 s.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

}  // namespace

void speakerOnIcon(cairo_t* cr, double cx, double cy, double s) {
  speaker(cr, cx - s * 0.06, cy, s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, s * 0.075);
  for (double r : {0.16, 0.3, 0.44}) {
    // Starts each wave apart; otherwise cairo would join the end of one arc to the start of the
    // next with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - s * 0.02, cy, s * r, -kPi / 4, kPi / 4);
  }
  cairo_stroke(cr);
}

void speakerOffIcon(cairo_t* cr, double cx, double cy, double s) {
  speaker(cr, cx - s * 0.1, cy, s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, s * 0.085);
  // The cross spans x from cx + 0.16 s to cx + 0.44 s, clear of the speaker, which is shifted left
  // by 0.1 s.
  const double x = cx + s * 0.3, d = s * 0.14;
  cairo_move_to(cr, x - d, cy - d);
  cairo_line_to(cr, x + d, cy + d);
  cairo_move_to(cr, x + d, cy - d);
  cairo_line_to(cr, x - d, cy + d);
  cairo_stroke(cr);
}

void starIcon(cairo_t* cr, double cx, double cy, double s) {
  star(cr, cx, cy + s * 0.04, s * 0.52, s * 0.22);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.08);
  // As in speaker, the round-joined stroke blunts the points before the fill closes the inside.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void videoIcon(cairo_t* cr, double cx, double cy, double s) {
  // A film frame with sprocket holes around a play mark.
  const double w = s * 0.92, h = s * 0.7;
  cairo_save(cr);
  // With the even-odd rule, shapes inside the frame become holes, so the sprockets and play mark
  // show the background. The rule is part of the saved state, so the restore stops it affecting
  // later fills.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRect(cr, cx - w / 2, cy - h / 2, w, h, s * 0.1);
  for (int i = 0; i < 5; ++i) {
    // Hole centres sit at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width; subtracting 0.04 s turns a
    // centre into a left edge.
    const double x = cx - w / 2 + w * (0.1 + i * 0.2) - s * 0.04;
    cairo_rectangle(cr, x, cy - h / 2 + s * 0.05, s * 0.08, s * 0.07);
    cairo_rectangle(cr, x, cy + h / 2 - s * 0.12, s * 0.08, s * 0.07);
  }
  const double t = s * 0.17;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - t * 0.8, cy - t);
  cairo_line_to(cr, cx + t * 1.1, cy);
  cairo_line_to(cr, cx - t * 0.8, cy + t);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void appsIcon(cairo_t* cr, double cx, double cy, double s) {
  const double cell = s * 0.4, gap = s * 0.1;
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and i / 2 the row. For s = 100 the cells start at cx - 45 and cx + 5,
    // a centred block 90 wide.
    const double x = cx - cell - gap / 2 + (i % 2) * (cell + gap);
    const double y = cy - cell - gap / 2 + (i / 2) * (cell + gap);
    roundedRect(cr, x, y, cell, cell, cell * 0.28);
  }
  cairo_fill(cr);
}

void trophyIcon(cairo_t* cr, double cx, double cy, double s) {
  const double top = cy - s * 0.42, cupW = s * 0.56;
  // Cup.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - cupW / 2, top);
  cairo_line_to(cr, cx + cupW / 2, top);
  cairo_curve_to(cr, cx + cupW / 2, top + s * 0.36, cx + s * 0.14, top + s * 0.48, cx,
                 top + s * 0.5);
  cairo_curve_to(cr, cx - s * 0.14, top + s * 0.48, cx - cupW / 2, top + s * 0.36, cx - cupW / 2,
                 top);
  cairo_close_path(cr);
  // Stem and base.
  cairo_rectangle(cr, cx - s * 0.05, top + s * 0.48, s * 0.1, s * 0.18);
  roundedRect(cr, cx - s * 0.2, top + s * 0.64, s * 0.4, s * 0.08, s * 0.02);
  roundedRect(cr, cx - s * 0.27, top + s * 0.72, s * 0.54, s * 0.12, s * 0.03);
  cairo_fill(cr);
  // Handles.
  cairo_set_line_width(cr, s * 0.07);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx - cupW / 2, top + s * 0.14, s * 0.12, kPi / 2, 3 * kPi / 2);
  cairo_new_sub_path(cr);
  // Running backwards from the bottom to the top gives the right half of the circle, mirroring the
  // left handle.
  cairo_arc_negative(cr, cx + cupW / 2, top + s * 0.14, s * 0.12, kPi / 2, -kPi / 2);
  cairo_stroke(cr);
}

void closeIcon(cairo_t* cr, double cx, double cy, double s) {
  const double d = s * 0.3;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, s * 0.16);
  cairo_move_to(cr, cx - d, cy - d);
  cairo_line_to(cr, cx + d, cy + d);
  cairo_move_to(cr, cx + d, cy - d);
  cairo_line_to(cr, cx - d, cy + d);
  cairo_stroke(cr);
}

FaceDraw iconFace(Icon icon, double scale) {
  // Captures by value because the returned function runs after iconFace has ended.
  return [icon, scale](cairo_t* cr, const Box& face, bool pressed) {
    const double r = face.w / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, face.cx(), face.cy(), r, 0, 2 * kPi);
    // The floor keeps the ring visible on small buttons: r = 20 would give 1.4 and gets 1.5, while
    // r = 50 gets 3.5.
    cairo_set_line_width(cr, std::max(1.5, r * 0.07));
    setVertical(cr, face.y, face.y + face.h, palette::kGoldLight, palette::kGoldDark);
    cairo_stroke(cr);
    const double size = face.w * scale;
    // A pressed button loses its shadow and darkens its icon, so it looks pushed in.
    if (!pressed)
      dropShadow(cr, face, 0, size * 0.05, size * 0.08, hex(0x000000, 0.5),
                 [&](cairo_t* c) { icon(c, face.cx(), face.cy(), size); });
    setColour(cr, pressed ? darker(palette::kCream, 0.12) : palette::kCream);
    icon(cr, face.cx(), face.cy(), size);
  };
}

}  // namespace assets::shell
