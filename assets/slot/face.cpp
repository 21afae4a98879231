// "bg.png": the cabinet's body. It covers everything but the reel window,
// hides the parts of the reel strips above and below it, and carries the
// panels under the texts and buttons the screen lays on top: the WIN, BET
// and CREDITS displays, the two digit wells for lines and bet per line, the
// wells of the four big buttons and of the info and home buttons. Nothing
// lies below the button panel: that is where the bottom banner shows on the
// tall areas, and the 960-high ones end just under the panel.

#include "common/gen.h"
#include "games/slot/screen_layout.h"
#include "slot/layout.h"
#include "slot/paint.h"

namespace {

using assets::Box;
using assets::hex;

void cabinet(cairo_t* cr) {
  const double top = -slot::kFaceH / 2, h = slot::kFaceH;
  const double left = -slot::kFaceW / 2, w = slot::kFaceW;
  cairo_rectangle(cr, left, top, w, h);
  assets::setVertical(cr, top, top + h,
                      {{0, slot::kCabinetDark},
                       {0.3, slot::kCabinet},
                       {0.7, assets::darker(slot::kCabinet, 0.15)},
                       {1, slot::kCabinetDark}});
  cairo_fill(cr);
  // A quiet diamond quilting, like padded leather.
  cairo_set_line_width(cr, 1);
  assets::setColour(cr, hex(0xFFFFFF, 0.035));
  for (double d = -h; d < w + h; d += 36) {
    cairo_move_to(cr, left + d, top);
    cairo_line_to(cr, left + d - h, top + h);
    cairo_move_to(cr, left + d - h, top);
    cairo_line_to(cr, left + d, top + h);
  }
  cairo_stroke(cr);
  // Darker edges, so the middle glows.
  slot::Pattern v = slot::radial(0, -50, 150, 0, -50, 700);
  slot::addStop(v.get(), 0, hex(0x000000, 0));
  slot::addStop(v.get(), 1, hex(0x000000, 0.45));
  cairo_rectangle(cr, left, top, w, h);
  cairo_set_source(cr, v.get());
  cairo_fill(cr);
}

// A recessed dark well: inner shadow at the top, a light lip below.
void well(cairo_t* cr, const Box& b, double radius, assets::Colour fill) {
  assets::roundedRect(cr, b.moved(0, 1.5), radius);
  assets::setColour(cr, hex(0xFFFFFF, 0.12));
  cairo_fill(cr);
  assets::roundedRect(cr, b, radius);
  assets::setVertical(
      cr, b.y, b.y + b.h,
      {{0, assets::darker(fill, 0.6)}, {0.25, fill}, {1, assets::lighter(fill, 0.06)}});
  cairo_fill(cr);
  assets::roundedRect(cr, b.inset(0.5), radius);
  cairo_set_line_width(cr, 1);
  assets::setColour(cr, hex(0x000000, 0.6));
  cairo_stroke(cr);
}

void displays(cairo_t* cr) {
  // One console holds the readouts and, below them, the deck of keys.
  const Box console{-252, 150, 504, 262};
  assets::dropShadow(cr, console, 0, 3, 8, hex(0x000000, 0.6), [&](cairo_t* c) {
    assets::roundedRect(c, console, 18);
    cairo_fill(c);
  });
  assets::roundedRect(cr, console, 18);
  assets::setVertical(cr, console.y, console.y + console.h, hex(0x2B2333), slot::kPanel);
  cairo_fill(cr);
  assets::goldTrim(cr, console, 18, 4);
  // Readouts: the texts start 10 and 5 units inside their wells.
  const assets::Colour lcd = hex(0x07060A);
  well(cr, {-200, 192, 115, 44}, 8, lcd);
  well(cr, {-80, 192, 112, 44}, 8, lcd);
  well(cr, {35, 192, 137, 44}, 8, lcd);
  // Digit wells for lines and bet per line.
  well(cr, {-200, 244, 36, 32}, 7, lcd);
  well(cr, {-84, 244, 36, 32}, 7, lcd);
  // Info and home buttons sit on a small plate of their own.
  well(cr, {178, 163, 64, 111}, 10, hex(0x1A1520));
  assets::TextStyle label;
  label.shadow = 1;
  const auto gold = assets::palette::kGold;
  assets::text(cr, "WIN", assets::kLabelFont, 14, -142.5, 174, gold, label);
  assets::text(cr, "TOTAL BET", assets::kLabelFont, 14, -24, 174, gold, label);
  assets::text(cr, "CREDITS", assets::kLabelFont, 14, 103.5, 174, gold, label);
  label.align = assets::Align::Left;
  assets::text(cr, "LINES", assets::kLabelFont, 13, -158, 260, gold, label);
  assets::text(cr, "BET PER LINE", assets::kLabelFont, 13, -42, 260, gold, label);
}

void buttonWells(cairo_t* cr) {
  cairo_move_to(cr, -236, 280.5);
  cairo_line_to(cr, 236, 280.5);
  cairo_set_line_width(cr, 1);
  assets::setColour(cr, assets::withAlpha(assets::palette::kGold, 0.35));
  cairo_stroke(cr);
  for (double x : {-180.0, -60.0, 60.0, 180.0}) {
    well(cr, {x - 58, 283, 116, 118}, 26, hex(0x050407));
  }
}

// The screen clips the reels to this window: past it they are not drawn.
namespace screen = games::slot::layout;
static_assert(screen::kWindowX == slot::kWindowLeft && screen::kWindowY == slot::kWindowTop &&
              screen::kWindowW == slot::kWindowRight - slot::kWindowLeft &&
              screen::kWindowH == slot::kWindowBottom - slot::kWindowTop);

void cutWindow(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  assets::roundedRect(cr, slot::kWindowLeft, slot::kWindowTop,
                      slot::kWindowRight - slot::kWindowLeft,
                      slot::kWindowBottom - slot::kWindowTop, slot::kWindowRadius);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

ASSET_GENERATOR(slotFace) {
  assets::picture("Slot/theme1/bg.png", slot::kFaceW, slot::kFaceH,
                  [](cairo_t* cr, double, double) {
                    slot::originAtCentre(cr, false);
                    cabinet(cr);
                    displays(cr);
                    buttonWells(cr);
                    cutWindow(cr);
                  });
}
