// Deuces Wild's table: the same machine as Video Poker in plum and gold, so
// the two read apart at a glance; its pay table on the table and on its
// sheet, both from the pay table the machine pays by. The cards are Video
// Poker's.

#include <vector>

#include "common/gen.h"
#include "games/deuceswild/deuces_wild.h"
#include "games/poker/layout.h"
#include "shell/icons.h"
#include "videopoker/machine_art.h"

namespace assets::deuceswild {

namespace {

using videopoker::kTableH;
using videopoker::kTableW;
using videopoker::MachineStyle;

const MachineStyle& style() {
  static const MachineStyle s{"DeucesWild/", "DEUCES WILD", hex(0x5A2A6E), hex(0x230B31),
                              hex(0x2A1236)};
  return s;
}

// Four large deuce marks, faint, in the corners of the felt.
void deuceMarks(cairo_t* cr) {
  TextStyle faint;
  for (double x : {150.0, kTableW - 150}) {
    for (double y : {150.0, kTableH - 110}) {
      text(cr, "2", kLabelFont, 120, x, y, withAlpha(palette::kGold, 0.06), faint);
    }
  }
}

}  // namespace

ASSET_GENERATOR(deucesWildTable) {
  picture("DeucesWild/bg.png", kTableW, 780,
          [](cairo_t* cr, double w, double h) { videopoker::drawFelt(cr, w, h, style()); });
}

ASSET_GENERATOR(deucesWildPrint) {
  picture("DeucesWild/table.png", kTableW, kTableH, [](cairo_t* cr, double, double) {
    deuceMarks(cr);
    videopoker::drawTablePrint(cr, style(), 0, 0, 0, 0);
  });
}

ASSET_GENERATOR(deucesWildMarks) {
  videopoker::writeTitle("DeucesWild/title.png", style());
  videopoker::writeMeters(style());
  videopoker::writeLabel("DeucesWild/hold.png", 120, 40, "HELD", hex(0xC9961F));
  // Drawn at the table's smaller card size, like the hold mark.
  using games::poker::Layout;
  videopoker::writeCoachFrame("DeucesWild/coach.png", Layout::kCardW, Layout::kCardH,
                              Layout::kCoachMargin);
  videopoker::writeLabel("DeucesWild/dealer.png", 130, 30, "DEALER", hex(0x3A1A4A));
  // The black panel the deal screen writes its pay table on.
  picture("DeucesWild/paytable_panel.png", 760, 118, [](cairo_t* cr, double w, double h) {
    const Box b = Box{0, 0, w, h}.inset(3);
    roundedRect(cr, b, 14);
    setColour(cr, hex(0x050507, 0.92));
    cairo_fill(cr);
    goldTrim(cr, b, 14, 2.5);
    cairo_rectangle(cr, w / 2 - 0.75, 14, 1.5, h - 28);
    setColour(cr, withAlpha(palette::kGold, 0.45));
    cairo_fill(cr);
  });
}

ASSET_GENERATOR(deucesWildButtons) {
  videopoker::writeButtons(style());
  videopoker::writeOffer(style());
  picture("DeucesWild/buttons/close.png", 76, 76, [](cairo_t* cr, double w, double h) {
    drawButton(cr, w, h, shell::iconFace(shell::closeIcon, 0.5), palette::kRed, ButtonShape::Round,
               false);
  });
}

ASSET_GENERATOR(deucesWildPayTable) {
  std::vector<videopoker::SheetRow> rows;
  for (const auto& r : games::deuceswild::kPayTable.rows) rows.push_back({r.name, r.multiplier});
  picture("DeucesWild/buttons/bg1.png", 860, 560, [rows](cairo_t* cr, double w, double h) {
    videopoker::drawSheet(cr, w, h, style(), rows,
                          videopoker::withHouseNumbers(
                              {"Every 2 is wild. Three of a kind is the lowest paying hand; aces "
                               "count high only.",
                               "Double up: beat the dealer's card to double your win. A deuce you "
                               "pick beats every card."},
                              "deuceswild"));
  });
}

}  // namespace assets::deuceswild
