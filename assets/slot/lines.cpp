// The five pay-line overlays, "line1.png" to "line5.png": a glowing line in
// the line's own colour through the cells it pays on, from its numbered
// badge at the left edge of the window to the one at the right.

#include <array>
#include <string>

#include "common/gen.h"
#include "slot/layout.h"
#include "slot/paint.h"

namespace {

using assets::hex;

struct Point {
  double x, y;
};

std::array<Point, 5> linePoints(int line) {
  std::array<Point, 5> p{};
  p[0] = {slot::badgeX(-1), slot::kBadgeLeft[line]};
  for (int reel = 0; reel < 3; ++reel) {
    p[reel + 1] = {slot::kColumns[reel], slot::kRows[slot::kLineRows[line][reel]]};
  }
  p[4] = {slot::badgeX(1), slot::kBadgeRight[line]};
  return p;
}

void tracePath(cairo_t* cr, const std::array<Point, 5>& p) {
  cairo_move_to(cr, p[0].x, p[0].y);
  for (std::size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
}

void strokeLine(cairo_t* cr, const std::array<Point, 5>& p, assets::Colour colour) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Outer glow, dark edge, colour, and a bright core.
  const std::array<std::pair<double, assets::Colour>, 4> passes = {{
      {15, assets::withAlpha(colour, 0.28)},
      {9, assets::withAlpha(assets::darker(colour, 0.6), 0.9)},
      {6, colour},
      {2, assets::withAlpha(assets::lighter(colour, 0.65), 0.9)},
  }};
  for (const auto& [width, c] : passes) {
    tracePath(cr, p);
    cairo_set_line_width(cr, width);
    assets::setColour(cr, c);
    cairo_stroke(cr);
  }
}

void badge(cairo_t* cr, Point at, int line, assets::Colour colour) {
  const double r = slot::kBadgeRadius;
  assets::dropShadow(cr, {at.x - r, at.y - r, 2 * r, 2 * r}, 0, 1.5, 3, hex(0x000000, 0.5),
                     [&](cairo_t* c) {
                       cairo_arc(c, at.x, at.y, r, 0, 2 * slot::kPi);
                       cairo_fill(c);
                     });
  cairo_new_sub_path(cr);
  cairo_arc(cr, at.x, at.y, r, 0, 2 * slot::kPi);
  slot::shadeFill(cr, colour, at.x, at.y, r);
  cairo_set_line_width(cr, 2);
  assets::setColour(cr, assets::palette::kCream);
  cairo_stroke(cr);
  assets::TextStyle style;
  style.outline = 1.2;
  style.outlineColour = hex(0x000000, 0.5);
  assets::text(cr, std::to_string(line + 1), assets::kLabelFont, 16, at.x, at.y + 0.5,
               assets::palette::kWhite, style);
}

}  // namespace

ASSET_GENERATOR(slotLines) {
  for (int line = 0; line < 5; ++line) {
    assets::picture("Slot/theme1/line" + std::to_string(line + 1) + ".png", slot::kLineW,
                    slot::kLineH, [line](cairo_t* cr, double w, double h) {
                      // The picture's centre is 50 units above the content centre.
                      cairo_translate(cr, w / 2, h / 2 + 50);
                      const auto p = linePoints(line);
                      const auto colour = slot::kLineColours[line];
                      strokeLine(cr, p, colour);
                      badge(cr, p.front(), line, colour);
                      badge(cr, p.back(), line, colour);
                    });
  }
}
