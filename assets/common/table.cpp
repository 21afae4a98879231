// Pictures shared by the game tables: a home button and the plain felt of a
// table that is still being set up.

#include <cmath>

#include "common/table.h"

#include "common/gen.h"
#include "common/icons.h"
#include "common/style.h"
#include "shell/icons.h"

namespace assets::common {

// Seven points trace roof and walls as one outline, from the left eave over the ridge and down.
// The roof spans the full size, and the house reaches from cy - s to cy + 0.85 s. The save and
// restore keep the colour changes from the caller.
void houseIcon(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_save(cr);
  setColour(cr, palette::kCream);
  cairo_move_to(cr, cx - s, cy - 0.05 * s);
  cairo_line_to(cr, cx, cy - s);
  cairo_line_to(cr, cx + s, cy - 0.05 * s);
  cairo_line_to(cr, cx + 0.72 * s, cy - 0.05 * s);
  cairo_line_to(cr, cx + 0.72 * s, cy + 0.85 * s);
  cairo_line_to(cr, cx - 0.72 * s, cy + 0.85 * s);
  cairo_line_to(cr, cx - 0.72 * s, cy - 0.05 * s);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The door has the same blue that homeButton gives the button, so it reads as an opening. It
  // ends at 0.25 s + 0.6 s = 0.85 s, level with the foot of the walls.
  setColour(cr, hex(0x1E6FD0));
  roundedRect(cr, cx - 0.2 * s, cy + 0.25 * s, 0.4 * s, 0.6 * s, 0.08 * s);
  cairo_fill(cr);
  cairo_restore(cr);
}

void homeButton(const std::string& off, const std::string& on, double size) {
  button(off, on, size, size, shell::iconFace(houseIcon, 0.55), hex(0x1E6FD0), ButtonShape::Round);
}

ASSET_GENERATOR(commonTable) {
  homeButton("common/home_off.png", "common/home_on.png", 96);
  picture("common/table_bg.png", 720, 1140, [](cairo_t* cr, double w, double h) {
    felt(cr, w, h);
    goldTrim(cr, Box{24, 24, w - 48, h - 48}, 36, 4);
  });
}

}  // namespace assets::common
