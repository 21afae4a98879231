// The craps table: the felt ("bg_1140by720") and over it the printed layout
// ("layer0"), every box drawn from the same geometry the screen's hit areas
// use, so a tap lands on the bet the felt shows there.

#include <string>

#include "common/gen.h"
#include "common/style.h"
#include "craps/print.h"
#include "games/craps/layout.h"

namespace assets::craps {

namespace {

namespace L = games::craps::layout;
using games::craps::Bet;

// Drawn in table units: the origin at the centre.
void toTable(cairo_t* cr) {
  // The shift stays in force for the rest of the picture, so this runs once, before anything
  // placed by layout coordinates. Layout (0, 0) then falls on the middle of the canvas, and
  // negative x and y are left of and above it.
  cairo_translate(cr, L::kArtW / 2, L::kArtH / 2);
}

// Works in plain canvas units without toTable, because felt() covers the canvas from its top left
// corner.
void feltPicture(cairo_t* cr, double w, double h) {
  felt(cr, w, h);
}

// An L-shaped band: a long strip along the bottom meeting a side strip.
void bandPath(cairo_t* cr, const L::Area& longStrip, const L::Area& side) {
  // Drops any path left by earlier drawing, which would otherwise be filled and stroked with the
  // band. The six corners take the left, top and bottom from longStrip and the rest from side:
  // longStrip's right edge and side's bottom edge are not used.
  cairo_new_path(cr);
  cairo_move_to(cr, longStrip.x0, longStrip.y0);
  cairo_line_to(cr, side.x0, longStrip.y0);
  cairo_line_to(cr, side.x0, side.y0);
  cairo_line_to(cr, side.x1(), side.y0);
  cairo_line_to(cr, side.x1(), longStrip.y1());
  cairo_line_to(cr, longStrip.x0, longStrip.y1());
  cairo_close_path(cr);
}

// The path is built twice because cairo_fill consumes it, and the outline goes on after the fill
// so that the tint does not cover it. The words are printed twice too, along the strip and up the
// side at 0.62 of the size: 26 becomes about 16.
void band(cairo_t* cr, const L::Area& longStrip, const L::Area& side, const std::string& words,
          double size, Colour fill) {
  bandPath(cr, longStrip, side);
  setColour(cr, fill);
  cairo_fill(cr);
  bandPath(cr, longStrip, side);
  lineStyle(cr);
  cairo_stroke(cr);
  const double mid = (longStrip.x0 + side.x0) / 2 - 40;
  printed(cr, words, kLabelFont, size, mid, longStrip.cy(), palette::kCream);
  cairo_save(cr);
  cairo_translate(cr, side.cx(), side.cy() - 10);
  // A quarter turn anticlockwise, so the words read upwards. Translating first makes the turn
  // pivot on the side strip, where (0, 0) then anchors the text; the save and restore keep both
  // changes away from later drawing.
  cairo_rotate(cr, -1.5707963267948966);
  printed(cr, words, kLabelFont, size * 0.62, 0, 0, palette::kCream);
  cairo_restore(cr);
}

void numberRow(cairo_t* cr) {
  // Two keys are in play: n is the number rolled, which picks the bets and the numeral, while i is
  // its column, which picks the strips and the box.
  for (int n : games::craps::kPointNumbers) {
    const int i = L::boxIndex(n);
    box(cr, L::layStrip(i), withAlpha(palette::kRedDark, 0.35));
    box(cr, L::numberBox(i), hex(0x000000, 0.12));
    box(cr, L::placeStrip(i), withAlpha(palette::kGoldDark, 0.25));
    const L::Area lay = L::layStrip(i), place = L::placeStrip(i);
    printed(cr, "LAY", kBodyBoldFont, 13, lay.x1() - 22, lay.cy(), palette::kCream);
    printed(cr, "PLACE", kBodyBoldFont, 11, place.x1() - 24, place.cy(), palette::kCream);
    chipSpot(cr, L::chipSpot(games::craps::layBet(n)));
    chipSpot(cr, L::chipSpot(games::craps::placeBet(n)));
    const L::Spot numeral = L::numeralSpot(n);
    // A 6 and a 9 look alike upside down, so these two are spelled out, at a fixed 18 in place of
    // the numeral's own size.
    const bool word = n == 6 || n == 9;
    printed(cr,
            n == 6   ? "SIX"
            : n == 9 ? "NINE"
                     : std::to_string(n),
            kLabelFont, word ? 18 : numeral.size, numeral.x, numeral.y, palette::kCream);
  }
}

// Each box is tinted before its lettering and chip spot are drawn, so that the fill stays beneath
// them.
void boxes(cairo_t* cr) {
  // Don't come.
  box(cr, L::kDontCome, withAlpha(palette::kRedDark, 0.3));
  printed(cr, "DON'T", kLabelFont, 17, L::kDontCome.cx(), L::kDontCome.y0 + 26, palette::kCream);
  printed(cr, "COME", kLabelFont, 17, L::kDontCome.cx(), L::kDontCome.y0 + 48, palette::kCream);
  printed(cr, "1 : 1", kBodyBoldFont, 12, L::kDontCome.cx(), L::kDontCome.y0 + 72,
          palette::kGoldLight);
  chipSpot(cr, L::chipSpot(Bet::DontCome));
  // Come.
  box(cr, L::kCome, hex(0x000000, 0.1));
  printed(cr, "COME", kLabelFont, 34, L::kCome.cx() - 60, L::kCome.cy(), palette::kRed, true);
  chipSpot(cr, L::chipSpot(Bet::Come));
  // Field.
  const L::Area f = L::kField;
  box(cr, f, withAlpha(palette::kGoldDark, 0.18));
  const char* numbers[] = {"2", "3", "4", "9", "10", "11", "12"};
  for (int i = 0; i < 7; ++i) {
    // Columns are 72 apart, the first 62 in from the left edge: "2" is at x0 + 62 and "12" at x0 +
    // 62 + 6 * 72 = x0 + 494.
    const double x = f.x0 + 62 + i * 72;
    // Goes by position in numbers, not by value: the first and last entries are the 2 and the 12,
    // so reordering the array would ring the wrong ones.
    const bool doubles = i == 0 || i == 6;
    if (doubles) ring(cr, x, f.y0 + 32, 21);
    printed(cr, numbers[i], kLabelFont, 30, x, f.y0 + 32,
            doubles ? palette::kGoldLight : palette::kCream);
  }
  printed(cr, "FIELD", kLabelFont, 30, f.cx() - 60, f.y0 + 76, palette::kGold);
  printed(cr, "2 AND 12 PAY DOUBLE", kBodyBoldFont, 13, f.cx() - 60, f.y0 + 100, palette::kCream);
  chipSpot(cr, L::chipSpot(Bet::Field));
  // The line bets, up the right side.
  band(cr, L::kDontPassLong, L::kDontPassSide, "DON'T PASS BAR", 26, hex(0x000000, 0.16));
  band(cr, L::kPassLong, L::kPassSide, "PASS LINE", 32, hex(0xFFFFFF, 0.05));
  // Both spots wait until both bands are down, so that neither band's fill or outline is painted
  // over them.
  chipSpot(cr, L::chipSpot(Bet::DontPass));
  chipSpot(cr, L::chipSpot(Bet::Pass));
  // Big 6 and Big 8.
  for (auto [bet, digit] : {std::pair{Bet::Big6, "6"}, std::pair{Bet::Big8, "8"}}) {
    const L::Area a = L::areaOf(bet);
    box(cr, a, hex(0xFFFFFF, 0.06));
    printed(cr, "BIG", kBodyBoldFont, 12, a.cx(), a.y0 + 12, palette::kCream);
    printed(cr, digit, kLabelFont, 38, a.cx(), a.cy() + 8, palette::kRed, true);
  }
}

void propositions(cairo_t* cr) {
  using games::craps::layout::Area;
  // Runs from the top of Any Seven to the bottom of Any Craps with a margin of 6 on each side,
  // hence the 12 added to width and height. It relies on those two being the highest and lowest
  // boxes of the group.
  const Area block{L::kPropX0 - 6, L::kAnySeven.y0 - 6, L::kPropW + 12,
                   L::kAnyCraps.y1() - L::kAnySeven.y0 + 12};
  roundedRect(cr, block.x0, block.y0, block.w, block.h, 10);
  setColour(cr, hex(0x000000, 0.22));
  cairo_fill(cr);
  goldTrim(cr, {block.x0, block.y0, block.w, block.h}, 10, 3);

  // d1 decides the form: at 0 the words are printed and d2 is ignored, otherwise both dice are
  // drawn and words is ignored.
  struct Prop {
    Bet bet;
    int d1, d2;  // the dice pictured, 0 for a worded bet
    const char* words;
    const char* pays;
  };
  const Prop props[] = {
      {Bet::AnySeven, 0, 0, "ANY SEVEN", "5 TO 1"},
      {Bet::AnyCraps, 0, 0, "ANY CRAPS", "8 TO 1"},
      {Bet::Hard4, 2, 2, "", "5 TO 1"},
      {Bet::Hard10, 5, 5, "", "5 TO 1"},
      {Bet::Hard6, 3, 3, "", "10 TO 1"},
      {Bet::Hard8, 4, 4, "", "10 TO 1"},
      {Bet::Horn11, 1, 1, "", "30 TO 1"},
      {Bet::Horn66, 6, 6, "", "5 TO 1"},
      {Bet::Horn12, 1, 2, "", "15 TO 1"},
      {Bet::Horn56, 5, 6, "", "15 TO 1"},
  };
  for (const Prop& p : props) {
    const Area a = L::areaOf(p.bet);
    box(cr, a, hex(0x000000, 0.12));
    chipSpot(cr, L::chipSpot(p.bet));
    // Not an edge but the x on which the dice and lettering are centred: the middle of the box
    // once 58 units at its right are set aside. A box 158 wide gives x0 + 50.
    const double left = a.x0 + (a.w - 58) / 2;
    if (p.d1 == 0) {
      printed(cr, p.words, kLabelFont, 17, left, a.cy() - 8,
              p.bet == Bet::AnySeven ? palette::kRed : palette::kCream, p.bet == Bet::AnySeven);
      printed(cr, p.pays, kBodyBoldFont, 12, left, a.cy() + 13, palette::kGoldLight);
    } else {
      // The centres are 22 apart and each die is 19 wide, which leaves a gap of 3 between them.
      die(cr, left - 11, a.cy() - 9, 19, p.d1);
      die(cr, left + 11, a.cy() - 9, 19, p.d2);
      printed(cr, p.pays, kBodyBoldFont, 11, left, a.cy() + 16, palette::kGoldLight);
    }
  }
  // The two group names sit in the narrow gaps between the boxes, on a tab
  // of their own, so that no border runs through their letters.
  const auto groupName = [cr](const char* words, double width, double y) {
    const double x = L::kPropX0 + L::kPropW / 2;
    // Centred on (x, y); a radius of half the 14 height gives the tab round ends.
    roundedRect(cr, x - width / 2, y - 7, width, 14, 7);
    setColour(cr, palette::kFeltDark);
    // Preserving the path lets the stroke below outline the same tab.
    cairo_fill_preserve(cr);
    setColour(cr, withAlpha(palette::kGold, 0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    printed(cr, words, kBodyBoldFont, 10, x, y, palette::kGold);
  };
  // Called after the loop, since the opaque tab has to cover what the boxes drew. It reaches from
  // 10 units above pairY0 to 4 below it.
  groupName("HARD WAYS", 72, L::pairY0(0) - 3);
  groupName("HORN", 42, L::pairY0(2) - 3);
}

void furniture(cairo_t* cr) {
  // The meters: the balance and the chips on the table.
  const L::Area m = L::kMeters;
  roundedRect(cr, m.x0, m.y0, m.w, m.h, 10);
  setColour(cr, hex(0x000000, 0.35));
  cairo_fill(cr);
  goldTrim(cr, {m.x0, m.y0, m.w, m.h}, 10, 2.5);
  TextStyle left;
  left.align = Align::Left;
  // Only the captions are drawn here, not the amounts. With left alignment, x is where the text
  // starts.
  text(cr, "BALANCE", kBodyBoldFont, 12, m.x0 + 12, m.y0 + 24, palette::kGold, left);
  text(cr, "ON TABLE", kBodyBoldFont, 12, m.x0 + 12, m.y0 + 60, palette::kGold, left);
  // The rack of chips to choose from.
  const double rackY = L::kChipButtonY;
  // Three pitches plus 36 at either end makes room for four chips, the first centred on
  // kChipButtonX0.
  roundedRect(cr, L::kChipButtonX0 - 36, rackY - 36, 3 * L::kChipButtonPitch + 72, 72, 14);
  setColour(cr, hex(0x000000, 0.3));
  cairo_fill(cr);
  // The throwing mat under the dice.
  const double diceX = (L::kDie1X + L::kDie2X) / 2;
  // Centred between the two dice, the mat reaches 52 above kDiceY and 100 below it; the caption
  // sits 12 inside its top edge.
  roundedRect(cr, diceX - 96, L::kDiceY - 52, 192, 152, 16);
  setColour(cr, hex(0x000000, 0.2));
  cairo_fill(cr);
  goldTrim(cr, {diceX - 96, L::kDiceY - 52, 192, 152}, 16, 2);
  printed(cr, "TAP THE DICE", kBodyBoldFont, 11, diceX, L::kDiceY - 40, palette::kGoldLight);
  // The house mark in the open felt.
  TextStyle title;
  title.outline = 2.5;
  title.outlineColour = hex(0x2A1A05, 0.9);
  title.shadow = 2.5;
  // Setting this turns the fill into a gradient, from the light gold passed to text() down to this
  // gold.
  title.fillBottom = palette::kGold;
  text(cr, "CRAPS", kLabelFont, 64, 150, 212, palette::kGoldLight, title);
  // The escapes are the UTF-8 bytes of a middle dot. The space after them also ends the second
  // escape: a hex digit there, such as an A, would be read as part of it.
  printed(cr, "PASS LINE PAYS EVEN MONEY \xC2\xB7 HARD WAYS WORK ON EVERY ROLL", kBodyBoldFont, 13,
          150, 262, withAlpha(palette::kCream, 0.8));
}

// Later calls paint over earlier ones. The size arguments go unused because toTable and the layout
// constants fix every position.
void printPicture(cairo_t* cr, double, double) {
  toTable(cr);
  furniture(cr);
  propositions(cr);
  numberRow(cr);
  boxes(cr);
}

}  // namespace

// Both pictures share one size, so the print lines up when laid over the felt without any offset.
ASSET_GENERATOR(crapsTable) {
  picture("Craps/bg_1140by720.png", L::kArtW, L::kArtH, feltPicture);
  picture("Craps/layer0.png", L::kArtW, L::kArtH, printPicture);
}

}  // namespace assets::craps
