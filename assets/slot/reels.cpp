// "frame.png": the housing behind the reels, seen only through the face's
// window: three cream drums shaded like cylinders, dark gaps between them,
// and dim numbered sockets where the line badges light up.

#include <string>

#include "common/gen.h"
#include "slot/layout.h"
#include "slot/paint.h"

namespace {

using assets::hex;

void housing(cairo_t* cr) {
  const assets::Box box{slot::kWindowLeft - 20, slot::kWindowTop - 20,
                        slot::kWindowRight - slot::kWindowLeft + 40,
                        slot::kWindowBottom - slot::kWindowTop + 40};
  assets::roundedRect(cr, box, 20);
  assets::setVertical(cr, box.y, box.y + box.h,
                      {{0, hex(0x0C0A10)}, {0.5, hex(0x1E1A26)}, {1, hex(0x0C0A10)}});
  cairo_fill(cr);
}

void drum(cairo_t* cr, double cx) {
  const double top = slot::kWindowTop - 10, bottom = slot::kWindowBottom + 10;
  const assets::Box body{cx - slot::kDrumW / 2, top, slot::kDrumW, bottom - top};
  // Vertical light: bright across the middle row, falling off as the drum
  // turns away at the top and bottom.
  cairo_rectangle(cr, body.x, body.y, body.w, body.h);
  assets::setVertical(cr, top, bottom,
                      {{0, hex(0x8C8372)},
                       {0.2, hex(0xE9E1CC)},
                       {0.5, hex(0xFFFDF6)},
                       {0.8, hex(0xE9E1CC)},
                       {1, hex(0x8C8372)}});
  cairo_fill(cr);
  // Side shading so the drum reads round across as well.
  for (int side : {-1, 1}) {
    const double x0 = cx + side * slot::kDrumW / 2;
    const double x1 = cx + side * slot::kDrumW * 0.3;
    slot::Pattern p = slot::linear(x0, 0, x1, 0);
    slot::addStop(p.get(), 0, hex(0x000000, 0.28));
    slot::addStop(p.get(), 1, hex(0x000000, 0));
    cairo_rectangle(cr, side < 0 ? x0 : x1, top, slot::kDrumW * 0.2, bottom - top);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
  }
}

void socket(cairo_t* cr, int line, int side) {
  const double x = slot::badgeX(side);
  const double y = side < 0 ? slot::kBadgeLeft[line] : slot::kBadgeRight[line];
  const auto colour = slot::kLineColours[line];
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, slot::kBadgeRadius, 0, 2 * slot::kPi);
  assets::setColour(cr, assets::mix(hex(0x1A1620), colour, 0.25));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  assets::setColour(cr, assets::withAlpha(colour, 0.45));
  cairo_stroke(cr);
  assets::text(cr, std::to_string(line + 1), assets::kLabelFont, 14, x, y,
               assets::withAlpha(assets::palette::kCream, 0.45));
}

}  // namespace

ASSET_GENERATOR(slotReelFrame) {
  assets::picture("Slot/theme1/frame.png", slot::kFaceW, slot::kFaceH,
                  [](cairo_t* cr, double, double) {
                    slot::originAtCentre(cr, true);
                    housing(cr);
                    for (double cx : slot::kColumns) drum(cr, cx);
                    for (int line = 0; line < 5; ++line) {
                      socket(cr, line, -1);
                      socket(cr, line, 1);
                    }
                  });
}
