// The Baccarat table: the felt ("bg_720"), the print over it ("backbg")
// marking where each side's cards land, and the rail's captions and boxes.

#include <algorithm>
#include <cmath>
#include <string>

#include "baccarat/layout.h"
#include "common/gen.h"
#include "common/style.h"

namespace assets::baccarat {

namespace {

void feltPicture(cairo_t* cr, double w, double h) {
  felt(cr, w, h);
}

// One side's zone: a gold outline around its three card places.
void cardZone(cairo_t* cr, double side) {
  const double x0 = kCx + side * (kPairX[0] + kCardW / 2 + 12);
  const double x1 = kCx + side * (kPairX[1] - kCardW / 2 - 12);
  const Box zone{std::min(x0, x1), kCy + kPairY - kCardH / 2 - 14, std::abs(x1 - x0),
                 kThirdY - kPairY + kCardH + 28};
  roundedRect(cr, zone, 18);
  setColour(cr, hex(0x000000, 0.16));
  cairo_fill_preserve(cr);
  setColour(cr, withAlpha(palette::kGold, 0.55));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  auto place = [&](double cx, double cy) {
    roundedRect(cr, cx - kCardW / 2, cy - kCardH / 2, kCardW, kCardH, 9);
    setColour(cr, withAlpha(palette::kCream, 0.16));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  };
  for (double x : kPairX) place(kCx + side * x, kCy + kPairY);
  place(kCx + side * kThirdX, kCy + kThirdY);
}

void printPicture(cairo_t* cr, double, double) {
  cardZone(cr, -1);
  cardZone(cr, 1);
  // The house mark and the table's name between the hands.
  cairo_new_path(cr);
  suitPath(cr, Suit::Diamonds, kCx, kCy - 40, 46);
  setColour(cr, withAlpha(palette::kGold, 0.22));
  cairo_fill(cr);
  TextStyle faint;
  text(cr, "BACCARAT", kLabelFont, 22, kCx, kCy - 4, withAlpha(palette::kGold, 0.4), faint);
  // Under the spots: what this table pays.
  TextStyle pays;
  pays.maxWidth = 560;
  pays.shrinkToFit = true;
  text(cr, "PLAYER AND BANKER PAY 1 TO 1, NO COMMISSION  \u2022  TIE PAYS 8 TO 1", kBodyBoldFont,
       15, kCx, kCy + 322, withAlpha(palette::kCream, 0.75), pays);
}

void caption(cairo_t* cr, double w, double h, const char* words) {
  TextStyle style;
  style.maxWidth = w - 4;
  style.shrinkToFit = true;
  style.shadow = 1;
  text(cr, words, kLabelFont, 17, w / 2, h / 2, palette::kGold, style);
}

// The dark well the screen writes the balance and the bet in.
void amountBox(cairo_t* cr, double w, double h) {
  const Box b = Box{0, 0, w, h}.inset(3);
  dropShadow(cr, b, 0, 2, 3, hex(0x000000, 0.55), [&](cairo_t* c) {
    roundedRect(c, b, b.h / 2);
    cairo_fill(c);
  });
  roundedRect(cr, b, b.h / 2);
  setVertical(cr, b.y, b.y + b.h, hex(0x03261A), hex(0x0A4A31));
  cairo_fill(cr);
  goldTrim(cr, b, b.h / 2, 2.5);
}

// A side's name over its cards, in the side's colour.
void sideLabel(cairo_t* cr, double w, double h, const char* words, Colour colour) {
  const Box b = Box{0, 0, w, h}.inset(4);
  dropShadow(cr, b, 0, 2, 3, hex(0x000000, 0.5), [&](cairo_t* c) {
    roundedRect(c, b, b.h / 2);
    cairo_fill(c);
  });
  roundedRect(cr, b, b.h / 2);
  setVertical(cr, b.y, b.y + b.h, lighter(colour, 0.15), darker(colour, 0.3));
  cairo_fill(cr);
  gloss(cr, b, b.h / 2, 0.25);
  goldTrim(cr, b, b.h / 2, 2);
  TextStyle style;
  style.maxWidth = b.w - 20;
  style.shrinkToFit = true;
  style.outline = 1.5;
  style.shadow = 1.5;
  text(cr, words, kLabelFont, 22, b.cx(), b.cy(), palette::kCream, style);
}

struct SpotArt {
  const char* file;
  const char* name;
  const char* pays;
  Colour tint;
};
const SpotArt kSpots[] = {
    {"player2", "PLAYER", "PAYS 1 TO 1", hex(0x1E5BB8)},
    {"banker2", "BANKER", "PAYS 1 TO 1", hex(0xC62828)},
    {"tie", "TIE", "PAYS 8 TO 1", hex(0x138D5F)},
};

// A betting spot: a tinted field in a gold frame, its name on top, the ring
// the chips settle in and the pay line at the foot.
void spot(cairo_t* cr, double w, double h, const SpotArt& art) {
  const Box b = Box{0, 0, w, h}.inset(4);
  roundedRect(cr, b, 16);
  setVertical(cr, b.y, b.y + b.h,
              {{0, withAlpha(art.tint, 0.7)}, {1, withAlpha(darker(art.tint, 0.45), 0.75)}});
  cairo_fill(cr);
  goldTrim(cr, b, 16, 3);
  TextStyle name;
  name.maxWidth = b.w - 16;
  name.shrinkToFit = true;
  name.outline = 1.5;
  name.shadow = 1.5;
  text(cr, art.name, kLabelFont, 22, w / 2, b.y + 22, palette::kCream, name);
  const double ringY = h / 2 + kChipDrop;
  cairo_new_path(cr);
  cairo_arc(cr, w / 2, ringY, 36, 0, 6.283185307179586);
  setColour(cr, hex(0x000000, 0.22));
  cairo_fill_preserve(cr);
  setColour(cr, withAlpha(palette::kGold, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  TextStyle pays;
  pays.maxWidth = b.w - 12;
  pays.shrinkToFit = true;
  text(cr, art.pays, kBodyBoldFont, 12, w / 2, b.y + b.h - 9, palette::kGoldLight, pays);
}

}  // namespace

ASSET_GENERATOR(baccaratTable) {
  picture("Baccarat/gameImages/bg_720.png", kW, kH, feltPicture);
  picture("Baccarat/gameImages/backbg.png", kW, kH, printPicture);
}

ASSET_GENERATOR(baccaratRail) {
  picture("Baccarat/gameImages/credit.png", 120, 30,
          [](cairo_t* cr, double w, double h) { caption(cr, w, h, "CREDIT"); });
  picture("Baccarat/gameImages/bet.png", 120, 30,
          [](cairo_t* cr, double w, double h) { caption(cr, w, h, "BET"); });
  picture("Baccarat/gameImages/$.png", 170, 46, amountBox);
  picture("Baccarat/gameImages/player.png", 150, 48,
          [](cairo_t* cr, double w, double h) { sideLabel(cr, w, h, "PLAYER", hex(0x1E5BB8)); });
  picture("Baccarat/gameImages/BANKER.png", 150, 48,
          [](cairo_t* cr, double w, double h) { sideLabel(cr, w, h, "BANKER", hex(0xC62828)); });
}

ASSET_GENERATOR(baccaratSpots) {
  for (const SpotArt& art : kSpots) {
    picture(std::string("Baccarat/gameImages/") + art.file + ".png", kSpotW, kSpotH,
            [&art](cairo_t* cr, double w, double h) { spot(cr, w, h, art); });
  }
}

}  // namespace assets::baccarat
