// The Baccarat help overlay: the page of rules ("helpscreen_text [2]", 670 x
// 1783) and the backdrop and frame around it, in the card tables' style.

#include <iterator>

#include "common/gen.h"
#include "common/help_page.h"

namespace assets::baccarat {

namespace {

// The same size as kW and kH in layout.h, but held separately, so a change there does not reach
// the backdrop and frame.
constexpr double kScreenW = 720, kScreenH = 1140;
// The page is 50 units narrower and 643 taller than the screen pictures. Its height is a fixed
// number, not worked out from kSections, so check it whenever the rules grow or shrink.
constexpr double kPageW = 670, kPageH = 1783;

// What this table really plays, its two own drawing rules included.
const HelpSection kSections[] = {
    {"The aim",
     "Bet on the hand that will come closer to 9: the PLAYER's or the BANKER's. Or bet that the "
     "two hands will TIE."},
    {"Betting",
     "Drag a 5, 25 or 50 chip from its stack and drop it on PLAYER, BANKER or TIE. Each chip "
     "leaves your balance as it lands; a chip dropped anywhere else goes back to its stack. You "
     "may bet on one, two or all three spots, with no table limit. RESET takes every chip back "
     "before the deal. Leaving the table during a hand loses what lies on it."},
    {"The deal",
     "Tap DEAL. Each hand is dealt from a freshly shuffled 52-card deck, and the cards are drawn "
     "before you bet: two cards for the player on the left, two for the banker on the right."},
    {"Counting",
     "An ace counts 1, the 2 to 9 their number, and the 10, jack, queen and king count 0. A hand "
     "counts only the last digit of its total: 7 and 8 make 15, which counts 5."},
    {"The player's third card",
     "The player draws a third card on 0 to 5 and stands on 6 to 9. At this table a player's 6, "
     "7, 8 or 9 ends the hand at once: the banker never draws against it. And the banker's 8 or "
     "9 does not stop the player from drawing."},
    {"The banker's third card",
     "When the player has drawn, the banker looks at the player's third card. On 0, 1 or 2 the "
     "banker always draws. On 3 it draws unless that card is an 8. On 4 it draws when the card "
     "is 2 to 7, on 5 when it is 4 to 7, and on 6 when it is 6 or 7. On 7, 8 or 9 it stands."},
    {"Payouts",
     "The higher total wins. A win on PLAYER or BANKER returns your bet and as much again, with "
     "no commission on the banker. A tie pays 8 to 1: a bet of 5 on TIE returns 45. On a tie, "
     "the bets on PLAYER and BANKER are lost."},
    {"The next hand",
     "When the result is shown, NEXT HAND clears the table, shuffles a new deck and lays fresh "
     "chips on the stacks."},
};

}  // namespace

ASSET_GENERATOR(baccaratHelp) {
  // The iterators take in the whole of kSections in array order, so a new section needs no count
  // changed here. The 8 to 1 is typed by hand, as in the Payouts text, where a bet of 5 returns 5
  // x 8 + 5 = 45; change both together with the table's print and TIE spot.
  const HelpPage page{"BACCARAT",
                      "NO COMMISSION  \u2022  TIE PAYS 8 TO 1",
                      {std::begin(kSections), std::end(kSections)}};
  // The lambda fits helpPage, which also needs the page, to the three arguments a drawer gets. It
  // holds page by reference, so it must not run after this generator returns.
  picture("Baccarat/helpscreen_text [2].png", kPageW, kPageH,
          [&page](cairo_t* cr, double w, double h) { helpPage(cr, w, h, page); });
  // This drawer and the frame's take no page, so they are passed directly.
  picture("Baccarat/helpscreen_bg [1].png", kScreenW, kScreenH, helpBackdrop);
  picture("Baccarat/helpscreen_bg_1 [1].png", kScreenW, kScreenH, helpFrame);
}

}  // namespace assets::baccarat
