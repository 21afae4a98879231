// Backgrounds: the home screen, the featured-app panel and the card our own
// adverts are shown on.

#include <algorithm>

#include "common/gen.h"
#include "common/style.h"
#include "services/house_backgrounds.h"
#include "shell/motifs.h"
#include "shell/title.h"

namespace assets::shell {
namespace {

// Home layout, from the centre of the 720 x 1140 picture: the tile band is
// 441 high, 20 below the centre; the button row 410 below it.
constexpr double kW = 720, kH = 1140;
constexpr double kCentreY = kH / 2;
constexpr double kTileY = kCentreY + 20, kTileHalf = 441.0 / 2;
constexpr double kButtonY = kCentreY + 410;

void homeBackground(cairo_t* cr, double w, double h) {
  casinoBackdrop(cr, w, h, w / 2, kTileY, 0.7);
  // A soft spotlight on the tiles.
  cairo_save(cr);
  cairo_translate(cr, w / 2, kTileY);
  cairo_scale(cr, 1.0, 0.62);
  setRadial(cr, 0, 0, w * 0.72, hex(0x1E8A5A, 0.55), hex(0x1E8A5A, 0));
  cairo_arc(cr, 0, 0, w * 0.72, 0, 6.2832);
  cairo_fill(cr);
  cairo_restore(cr);
  // Gold rules frame the band the tiles scroll in.
  for (double y : {kTileY - kTileHalf - 22, kTileY + kTileHalf + 18}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
    cairo_set_line_width(cr, 2);
    setColour(cr, withAlpha(palette::kGold, 0.5));
    cairo_stroke(cr);
    ornamentRule(cr, w / 2, y, 300);
  }

  titleLogo(cr, w / 2, 225, 64, false);

  // A dark band under the button row; it runs edge to edge because the
  // narrowest screens crop the sides of this picture.
  const double top = kButtonY - 80, bottom = kButtonY + 76;
  dropShadow(cr, {-20, top, w + 40, bottom - top}, 0, 0, 14, hex(0x000000, 0.7), [&](cairo_t* c) {
    cairo_rectangle(c, -20, top, w + 40, bottom - top);
    cairo_fill(c);
  });
  cairo_rectangle(cr, 0, top, w, bottom - top);
  setVertical(cr, top, bottom, hex(0x0C2318, 0.96), hex(0x030C07, 0.96));
  cairo_fill(cr);
  for (double y : {top + 2, bottom - 2}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  cairo_set_line_width(cr, 3);
  setColour(cr, withAlpha(palette::kGold, 0.85));
  cairo_stroke(cr);
  ornamentRule(cr, w / 2, top + 2, 260);
}

void houseAdBackground(cairo_t* cr, double w, double h) {
  casinoBackdrop(cr, w, h, w / 2, h * 0.42, 1.0);
  const Box card{24, 24, w - 48, h - 48};
  goldTrim(cr, card, 40, 8);
  // A header band for the advert's title and a lit stage for its picture.
  const Box header{card.x + 8, card.y + 8, card.w - 16, 150};
  cairo_save(cr);
  roundedRect(cr, card.inset(8), 32);
  cairo_clip(cr);
  cairo_rectangle(cr, header.x, header.y, header.w, header.h);
  setVertical(cr, header.y, header.y + header.h, palette::kRed, palette::kRedDark);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, header.x, header.y + header.h);
  cairo_line_to(cr, header.x + header.w, header.y + header.h);
  cairo_set_line_width(cr, 4);
  setColour(cr, palette::kGold);
  cairo_stroke(cr);
  ornamentRule(cr, w / 2, header.y + header.h, 360);
  cairo_save(cr);
  // The stage light spreads wide on a landscape frame.
  const double glow = std::min(w, h) * 0.55;
  cairo_translate(cr, w / 2, h * 0.47);
  cairo_scale(cr, w > h ? 1.6 : 1.0, 0.8);
  setRadial(cr, 0, 0, glow, hex(0xFFF6E0, 0.16), hex(0xFFF6E0, 0));
  cairo_arc(cr, 0, 0, glow, 0, 6.2832);
  cairo_fill(cr);
  cairo_restore(cr);
  sparkle(cr, 92, 250, 40, 0.8);
  sparkle(cr, w - 96, 300, 30, 0.7);
  chipStack(cr, 110, h - 120, 42, 100, 4);
  chipStack(cr, w - 110, h - 120, 42, 25, 3);
}

void bannerPanel(cairo_t* cr, double w, double h) {
  const Box panel{10, 8, w - 20, h - 24};
  dropShadow(cr, panel, 0, 8, 14, hex(0x000000, 0.7), [&](cairo_t* c) {
    roundedRect(c, panel, 36);
    cairo_fill(c);
  });
  roundedRect(cr, panel, 36);
  setVertical(cr, panel.y, panel.y + panel.h,
              {{0, hex(0x145C3C)}, {0.5, hex(0x0B3F29)}, {1, hex(0x05231A)}});
  cairo_fill(cr);
  cairo_save(cr);
  roundedRect(cr, panel, 36);
  cairo_clip(cr);
  rays(cr, panel.cx(), panel.cy() - 30, panel.w * 0.8, 24, hex(0xE3B341, 0.06));
  setRadial(cr, panel.cx(), panel.cy() - 30, panel.w * 0.5, hex(0xFFFFFF, 0.12), hex(0xFFFFFF, 0));
  cairo_paint(cr);
  cairo_restore(cr);
  TextStyle title;
  title.markup = true;
  title.outline = 1.5;
  title.outlineColour = hex(0x2A1A00);
  title.shadow = 2;
  title.fillBottom = palette::kGold;
  text(cr, "<span letter_spacing=\"4096\">FEATURED GAME</span>", kLabelFont, 30, panel.cx(),
       panel.y + 42, palette::kGoldLight, title);
  ornamentRule(cr, panel.cx(), panel.y + 72, 280);
  goldTrim(cr, panel, 36, 8);
}

}  // namespace

ASSET_GENERATOR(shellHomeBackground) {
  picture("inapp_bg.png", kW, kH, homeBackground);
}
// One background per frame an advert covers; split by the way they stand so
// that two workers share the large pictures.
void houseAdBackgrounds(bool upright) {
  for (const auto& f : services::kHouseFrames) {
    if ((f.h > f.w) == upright) {
      picture(services::houseBackgroundName(f), f.w, f.h, houseAdBackground);
    }
  }
}
ASSET_GENERATOR(shellHouseAdUpright) {
  houseAdBackgrounds(true);
}
ASSET_GENERATOR(shellHouseAdTurned) {
  houseAdBackgrounds(false);
}
ASSET_GENERATOR(shellBannerPanel) {
  picture("dailyAppLib/banner_bg.png", 600, 520, bannerPanel);
}

}  // namespace assets::shell
