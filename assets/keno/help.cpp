// "keno_helpscreen_contents" (960 x 640): how this Keno plays, and the whole
// pay table, typeset from the same numbers the game pays.

#include <string>

#include "common/gen.h"
#include "common/house_numbers.h"
#include "common/style.h"
#include "games/keno/paytable.h"
#include "games/keno/screen_layout.h"
#include "keno/paper.h"

namespace assets::keno {

namespace {

namespace keno = games::keno;

// Set as large as the other games' help pages: short rules in a column as
// wide as the pay table leaves.
const char* const kRules[] = {
    "Mark 2 to 10 of the 80 numbers: your spots. Tap a spot again to free it; ERASE clears "
    "them all; QUICK PICK fills up to ten at random.",
    "BET raises the bet by one credit, from 1 to 10 and round to 1. It stays from draw to draw.",
    "START draws 20 numbers into the tube. Each of your spots drawn is a catch, ringed in pink.",
    "The table shows what catches pay, as times your bet, the bet included. Fewer catches "
    "lose the bet.",
    "Credits change only when a draw is settled: leaving during a draw costs nothing.",
    "After ten lost draws in a row, the next draw takes its first five or six balls from your "
    "spots.",
    "RETURN: what each count of spots pays back on average, worked out exactly from these rules. "
    "A figure above 100% is no misprint: this table is that generous.",
};

// All positions are measured from the page's centre, since kenoHelp moves the origin there. Rule
// text starts at kLeft + 18 = -446 and wraps after 408 units at -38, which leaves 20 units before
// the card's left edge at kTableLeft - 12 = -18.
constexpr double kLeft = -464, kRulesW = 408;
constexpr double kBodySize = 19;
constexpr double kTableLeft = -6, kTableTop = -200;
// One catch column and nine spot columns make 50 + 9 * 47 = 473 units. With its border of 12 each
// side the card ends at -18 + 497 = 479, just inside the half width of 480, so columns cannot grow
// without moving the table left.
constexpr double kCatchColW = 50, kColW = 47, kRowH = 40;

// `y` is the top of the current rule, while text() is given the middle of the block, hence the
// half height added. Nothing shrinks the text to the page, so longer rules need a smaller
// kBodySize to stay above the bottom edge at 320.
void rules(cairo_t* cr) {
  TextStyle body;
  body.align = Align::Left;
  body.maxWidth = kRulesW;
  body.lineSpacing = 1.05;
  // Below the back button in the upper left corner.
  double y = -200;
  for (const char* r : kRules) {
    // Measured with the same font, size and style as the drawing below; otherwise the step to the
    // next rule would not fit the wrapped lines.
    const Box size = measureText(cr, r, kBodyFont, kBodySize, body);
    cairo_arc(cr, kLeft + 5, y + 11, 4, 0, 6.283185307179586);
    setColour(cr, palette::kGold);
    cairo_fill(cr);
    text(cr, r, kBodyFont, kBodySize, kLeft + 18, y + size.h / 2, palette::kCream, body);
    y += size.h + 10;
  }
}

void payTable(cairo_t* cr) {
  // The 9 here, the 4.5 in the heading and the 1.5 in colX are written for 2 to 10 spots. A change
  // to kMinSpots or kMaxSpots has to be carried into all three.
  const double width = kCatchColW + 9 * kColW;
  // Ten rows of catches, then the return of each column.
  const Box card{kTableLeft - 12, kTableTop - 48, width + 24, 12 * kRowH + 60};
  payCard(cr, card);
  const Colour ink = hex(0x2A1E0C), head = palette::kRedDark;
  text(cr, "SPOTS MARKED", kBodyBoldFont, 13, kTableLeft + kCatchColW + 4.5 * kColW, kTableTop - 30,
       head);
  // Centre of a column: 2 spots gives half a column past the catch column, -6 + 50 + 23.5 = 67.5,
  // and 10 spots gives 443.5.
  auto colX = [](int spots) { return kTableLeft + kCatchColW + (spots - 1.5) * kColW; };
  text(cr, "CATCH", kBodyBoldFont, 13, kTableLeft + kCatchColW / 2, kTableTop, head);
  for (int spots = keno::kMinSpots; spots <= keno::kMaxSpots; ++spots) {
    text(cr, std::to_string(spots), kLabelFont, 17, colX(spots), kTableTop, head);
  }
  for (int catches = 1; catches <= keno::kMaxSpots; ++catches) {
    const double y = kTableTop + catches * kRowH;
    // Odd rows are tinted before their figures are written, so the tint lies beneath them.
    if (catches % 2 == 1) {
      cairo_rectangle(cr, kTableLeft - 4, y - kRowH / 2, width + 8, kRowH);
      setColour(cr, hex(0x9C7420, 0.12));
      cairo_fill(cr);
    }
    text(cr, std::to_string(catches), kLabelFont, 17, kTableLeft + kCatchColW / 2, y, head);
    for (int spots = keno::kMinSpots; spots <= keno::kMaxSpots; ++spots) {
      // Asked before the skip below, so payMultiple also receives impossible pairs such as 2 spots
      // with 3 catches. Those cells stay blank, while a possible catch that pays nothing gets a
      // faint dash.
      const int pays = keno::payMultiple(spots, catches);
      if (catches > spots) continue;
      TextStyle cell;
      cell.maxWidth = kColW - 4;
      cell.shrinkToFit = true;
      text(cr, pays > 0 ? std::to_string(pays) : "-", kBodyBoldFont, 14, colX(spots), y,
           pays > 0 ? ink : hex(0x2A1E0C, 0.35), cell);
    }
  }
  // Row 0 is the heading and rows 1 to 10 the catches, so the returns take row 11, at -200 + 440 =
  // 240.
  const double returnY = kTableTop + 11 * kRowH;
  cairo_rectangle(cr, kTableLeft - 4, returnY - kRowH / 2, width + 8, 1.5);
  setColour(cr, withAlpha(head, 0.6));
  cairo_fill(cr);
  TextStyle label;
  label.maxWidth = kCatchColW - 2;
  label.shrinkToFit = true;
  text(cr, "RETURN", kBodyBoldFont, 12, kTableLeft + kCatchColW / 2, returnY - 7, head, label);
  text(cr, "%", kBodyBoldFont, 12, kTableLeft + kCatchColW / 2, returnY + 8, head, label);
  for (int spots = keno::kMinSpots; spots <= keno::kMaxSpots; ++spots) {
    TextStyle cell;
    cell.maxWidth = kColW - 3;
    cell.shrinkToFit = true;
    // The row's label carries the per cent sign, so the figures stay large.
    std::string figure = percentText(houseFigure("keno", std::to_string(spots) + " spots").rtp);
    // Drops the last character, which relies on percentText ending in a single "%".
    figure.pop_back();
    text(cr, figure, kBodyBoldFont, 14, colX(spots), returnY, head, cell);
  }
  TextStyle note;
  note.maxWidth = width;
  text(cr, "Pays as times your bet, the bet included", kBodyFont, 13, kTableLeft + width / 2,
       kTableTop + 12 * kRowH - 8, hex(0x5A4520), note);
}

}  // namespace

ASSET_GENERATOR(kenoHelp) {
  picture("Keno/imgkeno/keno_helpscreen_contents.png", keno::layout::kDesignW,
          keno::layout::kDesignH, [](cairo_t* cr, double w, double h) {
            // rules and payTable depend on this shift: x then runs from -480 to 480 and y from
            // -320 to 320.
            cairo_translate(cr, w / 2, h / 2);
            TextStyle title;
            title.shadow = 2;
            title.outline = 1.5;
            text(cr, "HOW TO PLAY KENO", kLabelFont, 34, 0, -284, palette::kGold, title);
            rules(cr);
            payTable(cr);
          });
}

}  // namespace assets::keno
