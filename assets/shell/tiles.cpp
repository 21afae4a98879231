// The nine game tiles of the home strip: a framed card in the game's accent
// colour, its emblem above and its name on a ribbon below.

#include "common/gen.h"
#include "common/style.h"
#include "shell/emblems.h"
#include "shell/motifs.h"

#include <string>

namespace assets::shell {
namespace {

constexpr double kTile = 441;

void tile(cairo_t* cr, double w, double h, const GameLook& look) {
  const Box body{12, 8, w - 24, h - 26};
  const double radius = 52;
  dropShadow(cr, body, 0, 8, 10, hex(0x000000, 0.6), [&](cairo_t* c) {
    roundedRect(c, body, radius);
    cairo_fill(c);
  });
  roundedRect(cr, body, radius);
  setVertical(
      cr, body.y, body.y + body.h,
      {{0, lighter(look.accent, 0.22)}, {0.55, look.accent}, {1, darker(look.accent, 0.55)}});
  cairo_fill(cr);

  cairo_save(cr);
  roundedRect(cr, body, radius);
  cairo_clip(cr);
  // A spotlight behind the emblem and faint rays give each tile depth.
  const double ex = body.cx(), ey = body.y + body.h * 0.42;
  rays(cr, ex, ey, body.w * 0.75, 18, hex(0xFFFFFF, 0.1));
  setRadial(cr, ex, ey, body.w * 0.5, hex(0xFFFFFF, 0.28), hex(0xFFFFFF, 0));
  cairo_paint(cr);
  gloss(cr, body, radius, 0.16);
  cairo_restore(cr);

  const Box area{body.x + 36, body.y + 40, body.w - 72, body.h * 0.6};
  look.emblem(cr, area);

  // The name ribbon, dark glass with gold rules.
  const Box ribbon{body.x, body.y + body.h - 104, body.w, 74};
  cairo_save(cr);
  roundedRect(cr, body, radius);
  cairo_clip(cr);
  cairo_rectangle(cr, ribbon.x, ribbon.y, ribbon.w, ribbon.h);
  setVertical(cr, ribbon.y, ribbon.y + ribbon.h, hex(0x000000, 0.62), hex(0x000000, 0.45));
  cairo_fill(cr);
  for (double y : {ribbon.y + 1.5, ribbon.y + ribbon.h - 1.5}) {
    cairo_move_to(cr, ribbon.x, y);
    cairo_line_to(cr, ribbon.x + ribbon.w, y);
  }
  cairo_set_line_width(cr, 3);
  setVertical(cr, ribbon.y, ribbon.y + ribbon.h, palette::kGoldLight, palette::kGold);
  cairo_stroke(cr);
  cairo_restore(cr);
  TextStyle name;
  name.maxWidth = ribbon.w - 60;
  name.shrinkToFit = true;
  name.outline = 2.5;
  name.outlineColour = hex(0x2A1A00);
  name.shadow = 3;
  name.fillBottom = palette::kGold;
  text(cr, look.name, kLabelFont, 46, ribbon.cx(), ribbon.cy(), palette::kGoldLight, name);

  goldTrim(cr, body, radius, 9);
}

void writeTile(int id) {
  const GameLook& look = gameLook(id);
  picture("home/gameicon" + std::to_string(id) + ".png", kTile, kTile,
          [&](cairo_t* cr, double w, double h) { tile(cr, w, h, look); });
}

}  // namespace

// One generator per tile so the workers can share them.
ASSET_GENERATOR(shellTile1) {
  writeTile(1);
}
ASSET_GENERATOR(shellTile2) {
  writeTile(2);
}
ASSET_GENERATOR(shellTile3) {
  writeTile(3);
}
ASSET_GENERATOR(shellTile4) {
  writeTile(4);
}
ASSET_GENERATOR(shellTile5) {
  writeTile(5);
}
ASSET_GENERATOR(shellTile6) {
  writeTile(6);
}
ASSET_GENERATOR(shellTile7) {
  writeTile(7);
}
ASSET_GENERATOR(shellTile8) {
  writeTile(8);
}
ASSET_GENERATOR(shellTile9) {
  writeTile(9);
}

}  // namespace assets::shell
