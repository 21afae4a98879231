// The Keno buttons, each written in both looks: the four wide keys along the
// bottom of the table, the round home and help buttons, and the help page's
// back button.

#include <cmath>
#include <numbers>
#include <string>

#include "common/gen.h"
#include "common/style.h"
#include "games/keno/screen_layout.h"
#include "shell/icons.h"

namespace assets::keno {

namespace {

namespace layout = games::keno::layout;
constexpr double kPi = std::numbers::pi;

// A pitched roof over a square body with a doorway cut out of it.
void homeIcon(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - 0.92 * s);
  cairo_line_to(cr, cx + 0.95 * s, cy - 0.05 * s);
  cairo_line_to(cr, cx + 0.66 * s, cy - 0.05 * s);
  cairo_line_to(cr, cx + 0.66 * s, cy + 0.85 * s);
  cairo_line_to(cr, cx - 0.66 * s, cy + 0.85 * s);
  cairo_line_to(cr, cx - 0.66 * s, cy - 0.05 * s);
  cairo_line_to(cr, cx - 0.95 * s, cy - 0.05 * s);
  cairo_close_path(cr);
  roundedRect(cr, cx - 0.18 * s, cy + 0.28 * s, 0.36 * s, 0.57 * s, 0.05 * s);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A question mark: the hook as a thick arc and stem, and the dot.
void helpIcon(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_save(cr);
  cairo_set_line_width(cr, 0.24 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - 0.38 * s, 0.42 * s, -kPi * 0.95, kPi * 0.35);
  cairo_line_to(cr, cx, cy + 0.22 * s);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy + 0.7 * s, 0.16 * s, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

// An arrow pointing left, for going back.
void backIcon(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.8 * s, cy);
  cairo_line_to(cr, cx - 0.05 * s, cy - 0.68 * s);
  cairo_line_to(cr, cx - 0.05 * s, cy - 0.26 * s);
  cairo_line_to(cr, cx + 0.75 * s, cy - 0.26 * s);
  cairo_line_to(cr, cx + 0.75 * s, cy + 0.26 * s);
  cairo_line_to(cr, cx - 0.05 * s, cy + 0.26 * s);
  cairo_line_to(cr, cx - 0.05 * s, cy + 0.68 * s);
  cairo_close_path(cr);
  cairo_fill(cr);
}

struct Key {
  const char* idle;
  const char* pressed;
  const char* label;
  Colour colour;
};

const Key kKeys[] = {
    {"start.png", "start_ON.png", "START", palette::kGreen},
    {"bet.png", "bet_ON.png", "BET", hex(0xC9961F)},
    {"erace.png", "erace_ON.png", "ERASE", palette::kRed},
    {"quickpick.png", "quickpick_ON.png", "QUICK PICK", palette::kBlue},
};

}  // namespace

ASSET_GENERATOR(kenoKeys) {
  const std::string theme = "Keno/imgkeno/1/";
  for (const Key& k : kKeys) {
    button(theme + k.idle, theme + k.pressed, layout::kWideW, layout::kWideH, k.label, k.colour,
           ButtonShape::Pill);
  }
}

ASSET_GENERATOR(kenoRoundButtons) {
  button("Keno/imgkeno/home_off.png", "Keno/imgkeno/home_on.png", layout::kRoundW, layout::kRoundH,
         shell::iconFace(homeIcon, 0.52), hex(0x1E6FD0), ButtonShape::Round);
  button("Keno/imgkeno/info_off.png", "Keno/imgkeno/info_on.png", layout::kRoundW, layout::kRoundH,
         shell::iconFace(helpIcon, 0.5), palette::kPurple, ButtonShape::Round);
  button("Keno/imgkeno/1/backwardbutton.png", "Keno/imgkeno/1/backwardbutton_on.png",
         layout::kBackButtonW, layout::kBackButtonH, shell::iconFace(backIcon, 0.5), palette::kRed,
         ButtonShape::Round);
}

}  // namespace assets::keno
