// The app's icon for the browser's home screen and its tabs and for the
// desktop's menu: felt, a fanned ace and king, a chip. Full bleed, with the
// motif inside the middle 70% so that a round or rounded mask keeps all of it.

#include "common/gen.h"
#include "common/style.h"
#include "shell/motifs.h"

namespace assets::web {
namespace {

void appIcon(cairo_t* cr, double w, double h) {
  felt(cr, w, h);
  const double s = w / 128;
  goldTrim(cr, Box{6 * s, 6 * s, w - 12 * s, h - 12 * s}, 22 * s, 3 * s);
  shell::playingCard(cr, w * 0.42, h * 0.44, 40 * s, -14, "A", Suit::Spades);
  shell::playingCard(cr, w * 0.58, h * 0.44, 40 * s, 12, "K", Suit::Hearts);
  chip(cr, w * 0.5, h * 0.7, 17 * s, 100);
}

ASSET_GENERATOR(webAppIcon) {
  picture("web/app_icon.png", 128, 128, appIcon);
}

// The desktop's icon theme wants the smaller sizes too (16 to 64 pixels),
// drawn at their size rather than shrunk from the large one.
ASSET_GENERATOR(desktopAppIcon) {
  picture("desktop/app_icon_16.png", 16, 16, appIcon);
  picture("desktop/app_icon_48.png", 48, 48, appIcon);
}

}  // namespace
}  // namespace assets::web
