// The reel symbols, one picture per symbol; the reels use the same ones in
// the order of their strips.

#include <string>

#include "common/gen.h"
#include "slot/layout.h"
#include "slot/paint.h"

ASSET_GENERATOR(slotIcons) {
  for (int n = 1; n <= 9; ++n) {
    assets::picture(
        "Slot/theme1/icons/" + std::to_string(n) + ".png", slot::kSymbolW, slot::kSymbolH,
        [n](cairo_t* cr, double w, double h) { slot::drawSymbol(cr, n, w / 2, h / 2 - 1, 76); });
  }
}
