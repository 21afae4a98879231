// The backdrop of the craps help pages: darkened felt in a gold frame, with
// a band for the title. The pages themselves are set as text by the screen.

#include "common/gen.h"
#include "common/style.h"
#include "craps/print.h"
#include "games/craps/layout.h"

namespace assets::craps {

ASSET_GENERATOR(crapsHelp) {
  namespace L = games::craps::layout;
  picture("Craps/img/craps_homescreen_bg.png", L::kArtW, L::kArtH,
          [](cairo_t* cr, double w, double h) {
            felt(cr, w, h);
            cairo_rectangle(cr, 0, 0, w, h);
            setColour(cr, hex(0x000000, 0.5));
            cairo_fill(cr);
            // The frame keeps inside the 640 units every phone shows.
            const double top = (h - L::kPlayH) / 2 + 8;
            const Box frame{150, top + 80, w - 300, L::kPlayH - 96};
            roundedRect(cr, frame, 18);
            setColour(cr, hex(0x000000, 0.3));
            cairo_fill(cr);
            goldTrim(cr, frame, 18, 4);
            setVertical(cr, top, top + 70, hex(0x05301F), hex(0x0A4A31));
            roundedRect(cr, 300, top, w - 600, 66, 14);
            cairo_fill(cr);
            goldTrim(cr, {300, top, w - 600, 66}, 14, 3);
            die(cr, 340, top + 33, 34, 3);
            die(cr, w - 340, top + 33, 34, 4);
          });
}

}  // namespace assets::craps
