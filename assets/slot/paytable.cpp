// "payTable.png": this machine's pay table, typeset from the same numbers
// the game pays: what three of a symbol on one played line pays at a bet of
// 1, 2 and 3 per line, best first, what the machine returns at each bet
// on one line and on five (as the build worked it out from its rules), and a
// small map of the five lines.

#include <algorithm>
#include <array>
#include <string>

#include "common/gen.h"
#include "common/house_numbers.h"
#include "slot/layout.h"
#include "slot/paint.h"

namespace {

using assets::Box;
using assets::hex;

constexpr double kTableTop = -318;
// Rows close enough that the footer's small print fits under the pay lines
// and ends clear of the bottom banner on the 960-high areas.
constexpr double kRowH = 46;
constexpr double kReturnRowH = 30;
// Nine rows of 50 from -318 end at 132, and the gap of 4 puts the return rows at 136. The 9 has to
// match the number of symbols listed in symbolsByPay.
constexpr double kReturnsTop = kTableTop + kRowH * 9 + 4;
// Centres 104 apart, shared by the headings, the pays and the returns so that the figures line up
// under their bet.
constexpr std::array<double, 3> kBetColumns = {22, 126, 230};

// Symbols by their pay at bet 1, highest first; ties keep symbol order.
std::array<int, 9> symbolsByPay() {
  // These are symbol numbers counted from 1, as drawSymbol takes them, while the bet passed to
  // linePay counts from 0. A plain sort could swap symbols of equal pay.
  std::array<int, 9> order = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::stable_sort(order.begin(), order.end(),
                   [](int a, int b) { return slot::linePay(0, a) > slot::linePay(0, b); });
  return order;
}

void background(cairo_t* cr) {
  cairo_rectangle(cr, -slot::kFaceW / 2, -slot::kFaceH / 2, slot::kFaceW, slot::kFaceH);
  slot::Pattern back = slot::radial(0, -100, 50, 0, -100, 800);
  slot::addStop(back.get(), 0, slot::kCabinet);
  slot::addStop(back.get(), 1, slot::kCabinetDark);
  cairo_set_source(cr, back.get());
  cairo_fill(cr);
  // The panel ends 400 below the centre, above the bottom banner on every
  // content area.
  const Box panel{-304, -474, 608, 874};
  assets::roundedRect(cr, panel, 28);
  assets::setVertical(cr, panel.y, panel.y + panel.h, hex(0x241C2C), slot::kPanel);
  cairo_fill(cr);
  assets::goldTrim(cr, panel, 28, 6);
}

void heading(cairo_t* cr) {
  assets::TextStyle title;
  title.outline = 3;
  title.outlineColour = hex(0x4A0606);
  title.shadow = 2;
  title.fillBottom = assets::palette::kGold;
  assets::text(cr, "PAY TABLE", assets::kLabelFont, 46, -20, -428, assets::palette::kGoldLight,
               title);
  assets::text(cr, "Three of a kind on a played line pays", assets::kBodyFont, 21, 0, -380,
               assets::palette::kCream);
}

void table(cairo_t* cr) {
  assets::TextStyle head;
  head.shadow = 1;
  const double headY = kTableTop - 22;
  assets::text(cr, "SYMBOLS", assets::kLabelFont, 16, -178, headY, assets::palette::kGold, head);
  for (int bet = 0; bet < 3; ++bet) {
    assets::text(cr, "BET " + std::to_string(bet + 1), assets::kLabelFont, 16, kBetColumns[bet],
                 headY, assets::palette::kGold, head);
  }
  const auto order = symbolsByPay();
  for (std::size_t row = 0; row < order.size(); ++row) {
    const int symbol = order[row];
    const double top = kTableTop + kRowH * static_cast<double>(row);
    const double cy = top + kRowH / 2;
    const Box band{-286, top + 3, 572, kRowH - 6};
    assets::roundedRect(cr, band, 12);
    const bool prize = row == 0;
    assets::setColour(cr, prize ? hex(0xE3B341, 0.2) : hex(0xFFFFFF, row % 2 ? 0.04 : 0.08));
    cairo_fill(cr);
    if (prize) {
      assets::roundedRect(cr, band.inset(0.75), 12);
      cairo_set_line_width(cr, 1.5);
      assets::setColour(cr, assets::withAlpha(assets::palette::kGold, 0.8));
      cairo_stroke(cr);
    }
    for (int k = 0; k < 3; ++k) slot::drawSymbol(cr, symbol, -238 + 58.0 * k, cy, 41);
    assets::TextStyle pay;
    pay.shadow = 1;
    for (int bet = 0; bet < 3; ++bet) {
      const auto colour = prize ? assets::palette::kGoldLight : assets::palette::kCream;
      assets::text(cr, std::to_string(slot::linePay(bet, symbol)), assets::kBodyBoldFont, 27,
                   kBetColumns[bet], cy + 1, colour, pay);
    }
  }
}

// The return of a long visit at each bet per line, on one line and on five.
void returns(cairo_t* cr) {
  assets::TextStyle label;
  label.shadow = 1;
  label.align = assets::Align::Left;
  assets::TextStyle figure;
  figure.shadow = 1;
  // Just under the column spacing of 104, which keeps a long percentage out of the next column.
  figure.maxWidth = 100;
  figure.shrinkToFit = true;
  for (int row = 0; row < 2; ++row) {
    const int lines = row == 0 ? 1 : 5;
    const double cy = kReturnsTop + kReturnRowH * (row + 0.5);
    assets::text(cr, lines == 1 ? "RETURN, 1 LINE" : "RETURN, 5 LINES", assets::kLabelFont, 15,
                 -272, cy, assets::palette::kGold, label);
    for (int bet = 0; bet < 3; ++bet) {
      // Builds the key that finds the figure, for example "Bet 2, 1 line" or "Bet 2, 5 lines".
      // Spacing, comma and plural must match the names the figures are stored under.
      const std::string name = "Bet " + std::to_string(bet + 1) + ", " + std::to_string(lines) +
                               (lines == 1 ? " line" : " lines");
      assets::text(cr, assets::percentText(assets::houseFigure("slot", name).rtp),
                   assets::kBodyBoldFont, 19, kBetColumns[bet], cy, assets::palette::kCream,
                   figure);
    }
  }
}

void lineMap(cairo_t* cr) {
  const double top = kReturnsTop + 2 * kReturnRowH + 14;
  assets::TextStyle head;
  head.shadow = 1;
  assets::text(cr, "PAY LINES", assets::kLabelFont, 18, 0, top, assets::palette::kGold, head);
  constexpr double kCellW = 22, kCellH = 17, kGap = 3;
  for (int line = 0; line < 5; ++line) {
    const double cx = -228 + 114.0 * line, cy = top + 46;
    const double gridW = 3 * kCellW + 2 * kGap, gridH = 3 * kCellH + 2 * kGap;
    const Box frame{cx - gridW / 2 - 5, cy - gridH / 2 - 5, gridW + 10, gridH + 10};
    assets::roundedRect(cr, frame, 7);
    assets::setColour(cr, hex(0x07060A));
    cairo_fill(cr);
    auto cell = [&](int reel, int row) {
      return Box{cx - gridW / 2 + reel * (kCellW + kGap), cy - gridH / 2 + row * (kCellH + kGap),
                 kCellW, kCellH};
    };
    const auto colour = slot::kLineColours[line];
    for (int reel = 0; reel < 3; ++reel) {
      for (int row = 0; row < 3; ++row) {
        const bool on = slot::kLineRows[line][reel] == row;
        assets::roundedRect(cr, cell(reel, row), 3);
        assets::setColour(cr, on ? assets::withAlpha(colour, 0.85) : hex(0xFFF6E0, 0.16));
        cairo_fill(cr);
      }
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int reel = 0; reel < 3; ++reel) {
      const Box c = cell(reel, slot::kLineRows[line][reel]);
      if (reel == 0) {
        cairo_move_to(cr, c.cx(), c.cy());
      } else {
        cairo_line_to(cr, c.cx(), c.cy());
      }
    }
    cairo_set_line_width(cr, 2.5);
    assets::setColour(cr, assets::palette::kWhite);
    cairo_stroke(cr);
    assets::TextStyle label;
    label.shadow = 1;
    assets::text(cr, "LINE " + std::to_string(line + 1), assets::kLabelFont, 13, cx, cy + 36,
                 assets::lighter(colour, 0.3), label);
  }
}

// The best of the returns printed above, in plain words: a figure far above
// 100% is this machine's generosity (its loss-streak awards and free
// spins), not a misprint.
std::string generosityNote() {
  double best = 0;
  for (const assets::HouseFigure& f : assets::houseFigures("slot")) best = std::max(best, f.rtp);
  if (best <= 1.5) return "";
  return " A figure above 100% is no misprint: this machine is that generous, paying back up "
         "to " +
         std::to_string(static_cast<int>(best)) + " credits for each one staked.";
}

void footer(cairo_t* cr) {
  assets::TextStyle note;
  // As large as the help pages' body text.
  note.maxWidth = 540;
  note.lineSpacing = 1.0;
  assets::text(cr,
               "Bet 1 to 3 credits on each of 1 to 5 lines; each played line is paid on its own. "
               "RETURN: what a long visit pays back for what it stakes (five lines: estimated "
               "over shuffled reels)." +
                   generosityNote(),
               assets::kBodyFont, 19, 0, 342, hex(0xFFF6E0, 0.85), note);
}

}  // namespace

ASSET_GENERATOR(slotPayTable) {
  assets::picture("Slot/theme1/payTable.png", slot::kFaceW, slot::kFaceH,
                  [](cairo_t* cr, double, double) {
                    slot::originAtCentre(cr, false);
                    background(cr);
                    heading(cr);
                    table(cr);
                    returns(cr);
                    lineMap(cr);
                    footer(cr);
                  });
}
