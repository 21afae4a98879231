// The Baccarat results: a five-frame medallion for each outcome ("p" the
// player, "b" the banker, "it's" a tie), whose rays turn and whose rim
// catches a travelling glint. Frame 5 leads back into frame 1 seamlessly.

#include <cmath>
#include <string>

#include "common/gen.h"
#include "common/style.h"

namespace assets::baccarat {

namespace {

constexpr double kSize = 160;
constexpr int kFrames = 5;
constexpr int kRays = 12;
constexpr double kTau = 6.283185307179586;

struct ResultArt {
  const char* prefix;
  const char* top;
  const char* bottom;
  Colour tint;
};
const ResultArt kResults[] = {
    {"p", "PLAYER", "WINS", hex(0x1E5BB8)},
    {"b", "BANKER", "WINS", hex(0xC62828)},
    {"it's", "IT'S A", "TIE", hex(0x138D5F)},
};

void medallion(cairo_t* cr, double w, double h, const ResultArt& art, int frame) {
  const double cx = w / 2, cy = h / 2, r = w / 2 - 8;
  const double turn = kTau / kRays / kFrames * frame;
  // Rays behind the disc, turning one fifth of their spacing per frame.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  for (int i = 0; i < kRays; ++i) {
    const double a = turn + kTau * i / kRays;
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, w / 2, a - 0.09, a + 0.09);
    cairo_close_path(cr);
  }
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, r * 0.6, 0, 0, w / 2);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.87, 0.54, 0.75);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.87, 0.54, 0);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);

  const double disc = r * 0.82;
  dropShadow(cr, {cx - disc, cy - disc, 2 * disc, 2 * disc}, 0, 3, 6, hex(0x000000, 0.6),
             [&](cairo_t* c) {
               cairo_arc(c, cx, cy, disc, 0, kTau);
               cairo_fill(c);
             });
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, disc, 0, kTau);
  setRadial(cr, cx - disc * 0.3, cy - disc * 0.4, disc * 1.5, lighter(art.tint, 0.2),
            darker(art.tint, 0.45));
  cairo_fill(cr);
  // The gold rim, and a glint that runs once round it over the five frames.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, disc, 0, kTau);
  setVertical(cr, cy - disc, cy + disc,
              {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kGoldDark}});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  const double g = -kTau / 4 + kTau * frame / kFrames;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, disc, g - 0.35, g + 0.35);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);

  TextStyle word;
  word.maxWidth = disc * 1.6;
  word.shrinkToFit = true;
  word.outline = 2;
  word.outlineColour = hex(0x1A0E02, 0.9);
  word.shadow = 1.5;
  word.fillBottom = palette::kGold;
  text(cr, art.top, kLabelFont, 24, cx, cy - 14, palette::kGoldLight, word);
  text(cr, art.bottom, kLabelFont, 30, cx, cy + 20, palette::kCream, word);
}

}  // namespace

ASSET_GENERATOR(baccaratResults) {
  for (const ResultArt& art : kResults) {
    for (int f = 0; f < kFrames; ++f) {
      picture("Baccarat/image/" + std::string(art.prefix) + std::to_string(f + 1) + ".png", kSize,
              kSize, [&art, f](cairo_t* cr, double w, double h) { medallion(cr, w, h, art, f); });
    }
  }
}

}  // namespace assets::baccarat
