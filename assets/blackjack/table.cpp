// The Blackjack table: the felt ("1.png") and, over it, the printed layer
// ("2.png") with the table's rules set along arcs. Both cover the 720 x 1140
// background that the narrower content areas crop; the top rail
// ("rail.png") lies along the top edge of the area.

#include <numbers>

#include "blackjack/arc_text.h"
#include "blackjack/texts.h"
#include "common/gen.h"
#include "common/style.h"

namespace assets::blackjack {

namespace {

constexpr double kW = 720, kH = 1140;
constexpr double kRailH = 110;  // with its shadow on the felt
constexpr double kPi = std::numbers::pi;
// The arcs bow around a point far above the table; the print lies between
// the dealer's cards and the player's.
constexpr double kArcX = kW / 2, kArcY = -665;

void arcLine(cairo_t* cr, double radius, double width, Colour colour) {
  cairo_new_path(cr);
  cairo_arc(cr, kArcX, kArcY, radius, kPi / 2 - 0.75, kPi / 2 + 0.75);
  cairo_set_line_width(cr, width);
  setColour(cr, colour);
  cairo_stroke(cr);
}

void feltPicture(cairo_t* cr, double w, double h) {
  felt(cr, w, h);
}

// The padded rail across the top, where the dealer stands. It is a picture
// of its own so that it lies along the top of every content area, however
// much of the felt a shorter area crops.
void railPicture(cairo_t* cr, double w, double) {
  setVertical(cr, 0, 70, hex(0x2A1A10), hex(0x140C07));
  cairo_rectangle(cr, 0, 0, w, 70);
  cairo_fill(cr);
  setVertical(cr, 70, 78,
              {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kGoldDark}});
  cairo_rectangle(cr, 0, 70, w, 8);
  cairo_fill(cr);
  setVertical(cr, 78, 110, hex(0x000000, 0.35), hex(0x000000, 0));
  cairo_rectangle(cr, 0, 78, w, 32);
  cairo_fill(cr);
  // The house mark on the rail, between the balance and the bet.
  cairo_new_path(cr);
  suitPath(cr, Suit::Spades, w / 2, 36, 30);
  setColour(cr, withAlpha(palette::kGold, 0.55));
  cairo_fill(cr);
}

void printPicture(cairo_t* cr, double, double) {
  const Colour gold = palette::kGold;
  const Colour goldSoft = withAlpha(palette::kGold, 0.75);
  const Colour cream = withAlpha(palette::kCream, 0.85);
  arcLine(cr, 1105, 2.0, goldSoft);
  arcText(cr, texts::kPays, kLabelFont, 34, kArcX, kArcY, 1138, gold, 1.5);
  arcText(cr, texts::kDealerRule, kBodyBoldFont, 17, kArcX, kArcY, 1176, cream, 1.2);
  arcLine(cr, 1194, 1.2, goldSoft);
  arcLine(cr, 1199, 1.2, goldSoft);
  arcText(cr, texts::kInsuranceRule, kBodyBoldFont, 15, kArcX, kArcY, 1215, goldSoft, 2.0);
  arcLine(cr, 1231, 1.2, goldSoft);
}

}  // namespace

ASSET_GENERATOR(blackjackTable) {
  picture("Blackjack/bjbuttons/1.png", kW, kH, feltPicture);
  picture("Blackjack/bjbuttons/rail.png", kW, kRailH, railPicture);
  picture("Blackjack/bjbuttons/2.png", kW, kH, printPicture);
}

}  // namespace assets::blackjack
