// Video Poker's table: green felt and gold, its card faces and both backs
// from the one card painter, and the pay table sheet typeset from the pay
// table the machine pays by.

#include <vector>

#include "cards/cards.h"
#include "common/gen.h"
#include "games/poker/layout.h"
#include "games/videopoker/jacks_or_better.h"
#include "shell/icons.h"
#include "videopoker/machine_art.h"

namespace assets::videopoker {

namespace {

using games::poker::Layout;

// The static is built on the first call and then shared by reference, so every generator below
// draws with the same title and colours. The folder keeps its trailing slash because file paths
// are made by appending straight to it.
const MachineStyle& style() {
  static const MachineStyle s{"VideoPoker/", "JACKS OR BETTER", palette::kFeltLight,
                              palette::kFeltDark, hex(0x0E3E2A)};
  return s;
}

}  // namespace

ASSET_GENERATOR(videoPokerCards) {
  cards::writeFaces("VideoPoker/images/");
  cards::writeBack("VideoPoker/images/card_front.png", cards::kHouseBack);
  cards::writeBack("VideoPoker/images/card_front1.png", cards::kNavyBack);
}

ASSET_GENERATOR(videoPokerTable) {
  picture("VideoPoker/1.png", kTableW, kTableH,
          [](cairo_t* cr, double w, double h) { drawFelt(cr, w, h, style()); });
  // Only the print is drawn here, with no felt beneath it. The card sizes, step and height come
  // from the game's own Layout, so a change there moves the printed bed once the art is generated
  // again.
  picture("VideoPoker/gamebg.png", kTableW, kTableH, [](cairo_t* cr, double, double) {
    drawTablePrint(cr, style(), Layout::kCardW, Layout::kCardH, Layout::kCardStep, Layout::kCardsY);
  });
  picture("VideoPoker/bg.png", kTableW, kTableH, [](cairo_t* cr, double w, double h) {
    drawFelt(cr, w, h, style());
    // The black goes on after the felt, which would otherwise cover it. At 0.45 opacity each
    // channel keeps 55% of its value, so 200 becomes 110.
    cairo_rectangle(cr, 0, 0, w, h);
    setColour(cr, hex(0x000000, 0.45));
    cairo_fill(cr);
  });
}

ASSET_GENERATOR(videoPokerMarks) {
  writeTitle("VideoPoker/title.png", style());
  writeMeters(style());
  writeLabel("VideoPoker/hold.png", Layout::kHoldW, Layout::kHoldH, "HELD", palette::kRed);
  writeCoachFrame("VideoPoker/coach.png", Layout::kCardW, Layout::kCardH, Layout::kCoachMargin);
  writeLabel("VideoPoker/dealer.png", 130, 30, "DEALER", hex(0x1C2A44));
}

ASSET_GENERATOR(videoPokerButtons) {
  writeButtons(style());
  writeOffer(style());
  button("VideoPoker/close.png", "VideoPoker/close_on.png", 76, 76,
         shell::iconFace(shell::closeIcon, 0.5), palette::kRed, ButtonShape::Round);
}

ASSET_GENERATOR(videoPokerPayTable) {
  std::vector<SheetRow> rows;
  // Rows keep the pay table's order, and a changed multiplier reaches the sheet without an edit
  // here. The notes below are fixed text and must be changed by hand if the rules do.
  for (const auto& r : games::videopoker::kPayTable.rows) rows.push_back({r.name, r.multiplier});
  // The lambda holds its own copy of the rows, so it doesn't depend on this function's local
  // vector.
  picture(
      "VideoPoker/buttons/contents_final.png", 860, 560, [rows](cairo_t* cr, double w, double h) {
        drawSheet(cr, w, h, style(), rows,
                  withHouseNumbers({"Hold the cards you want to keep, then draw. Aces count high "
                                    "only: A-2-3-4-5 is no straight.",
                                    "After a win, double up: beat the dealer's card to double it, "
                                    "tie to keep it."},
                                   "videopoker"));
      });
}

}  // namespace assets::videopoker
