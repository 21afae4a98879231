// The round buttons the Blackjack table and its help share with the other
// card tables: home and help on the table's rail, and the help's close
// button. Each is written in both looks, "_off" idle and "_on" pressed.

#include "common/gen.h"
#include "common/style.h"
#include "shell/icons.h"

namespace assets::blackjack {

namespace {

constexpr double kRailButton = 66;
constexpr double kCloseButton = 76;

// A house with a chimney; the door is cut out so the button shows through.
void houseIcon(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s, cy - 0.02 * s);
  cairo_line_to(cr, cx, cy - 0.95 * s);
  cairo_line_to(cr, cx + 0.42 * s, cy - 0.57 * s);
  cairo_line_to(cr, cx + 0.42 * s, cy - 0.85 * s);
  cairo_line_to(cr, cx + 0.64 * s, cy - 0.85 * s);
  cairo_line_to(cr, cx + 0.64 * s, cy - 0.37 * s);
  cairo_line_to(cr, cx + s, cy - 0.02 * s);
  cairo_line_to(cr, cx + 0.72 * s, cy - 0.02 * s);
  cairo_line_to(cr, cx + 0.72 * s, cy + 0.88 * s);
  cairo_line_to(cr, cx + 0.2 * s, cy + 0.88 * s);
  cairo_line_to(cr, cx + 0.2 * s, cy + 0.3 * s);
  cairo_line_to(cr, cx - 0.2 * s, cy + 0.3 * s);
  cairo_line_to(cr, cx - 0.2 * s, cy + 0.88 * s);
  cairo_line_to(cr, cx - 0.72 * s, cy + 0.88 * s);
  cairo_line_to(cr, cx - 0.72 * s, cy - 0.02 * s);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A serif "i": the dot and the stem with its foot.
void infoIcon(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - 0.62 * s, 0.17 * s, 0, 6.283185307179586);
  cairo_fill(cr);
  roundedRect(cr, cx - 0.15 * s, cy - 0.28 * s, 0.3 * s, 1.02 * s, 0.06 * s);
  cairo_fill(cr);
  roundedRect(cr, cx - 0.36 * s, cy - 0.28 * s, 0.36 * s, 0.16 * s, 0.05 * s);
  cairo_fill(cr);
  roundedRect(cr, cx - 0.38 * s, cy + 0.6 * s, 0.76 * s, 0.16 * s, 0.05 * s);
  cairo_fill(cr);
}

}  // namespace

ASSET_GENERATOR(blackjackScreenButtons) {
  button("Baccarat/home_button_off.png", "Baccarat/home_button_on.png", kRailButton, kRailButton,
         shell::iconFace(houseIcon, 0.56), hex(0x1E6FD0), ButtonShape::Round);
  button("Baccarat/info_off.png", "Baccarat/info_on.png", kRailButton, kRailButton,
         shell::iconFace(infoIcon, 0.56), hex(0xC9961F), ButtonShape::Round);
  button("close_off.png", "close_on.png", kCloseButton, kCloseButton,
         shell::iconFace(shell::closeIcon, 0.5), palette::kRed, ButtonShape::Round);
}

}  // namespace assets::blackjack
