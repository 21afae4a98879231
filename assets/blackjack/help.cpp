// The Blackjack help overlay: the backdrop ("helpscreen_bg [1]"), the frame
// laid over the scrolling page ("helpscreen_bg_1 [1]") and the page of rules
// itself ("helpscreen_text [2]", 670 x 1783), typeset from the text below.

#include <iterator>
#include <string>

#include "blackjack/texts.h"
#include "common/gen.h"
#include "common/help_page.h"
#include "common/house_numbers.h"

namespace assets::blackjack {

namespace {

// The backdrop and the frame are both drawn at this size, so they line up when one is laid over
// the other.
constexpr double kScreenW = 720, kScreenH = 1140;
// The page is 50 narrower than the screen and 643 taller, which is why it has to scroll. The
// height is fixed here and does not follow the text, so sections that grow or are added still have
// to fit into 1783.
constexpr double kPageW = 670, kPageH = 1783;
// What this table really plays: a dealer that draws until it reaches or
// passes the player's total, insurance that costs nothing, and so on.
const HelpSection kSections[] = {
    {"The aim",
     "Beat the dealer without going over 21. At this table the dealer draws until it reaches or "
     "passes your total, so you win with a blackjack or when the dealer busts."},
    {"Card values",
     "Number cards count their number; jacks, queens and kings count 10. An ace counts 11, or 1 "
     "when 11 would take the hand over 21. A hand over 21 is bust and loses."},
    {"Betting",
     "Tap the 10, 25 and 50 chips to build your bet; each chip leaves your balance as you place "
     "it, with no table limit. Then tap DEAL. Leaving the table during a round loses its bet."},
    {"The deal",
     "Each round is dealt from a freshly shuffled 52-card deck: two cards face up for you, one "
     "face up and one face down for the dealer."},
    {"Blackjack",
     "An ace with a 10, jack, queen or king as your first two cards is a blackjack. It pays 3 to "
     "2 at once: a bet of 10 returns 25. The dealer checks its face-down card straight away: a "
     "dealer blackjack wins the round, and if you both hold one it is a push."},
    {"Insurance",
     "When the dealer shows an ace without holding a blackjack, you are offered insurance. It "
     "costs nothing. Say YES and half your bet, rounded down, is added to your payout if your "
     "hand wins (after a split, if the first hand wins). A push or a loss pays no bonus."},
    {"Your turn",
     "HIT takes another card, STAND keeps your hand. A hand that reaches 21 stands by itself; a "
     "hand over 21 is bust and loses."},
    {"Double",
     "As your first move you may DOUBLE: your bet is doubled, you get exactly one more card and "
     "your turn ends. It is offered while your balance is more than your bet."},
    {"Split",
     "Two first cards of the same rank, such as two 8s or two kings (a 10 and a king are not a "
     "pair), can be SPLIT into two hands, each carrying your bet. The first hand gets a second "
     "card and is played first, then the second hand. Each may hit, stand or double. A 21 in two "
     "cards on a split hand counts as 21, not as a blackjack, and hands are not split again. "
     "Split is offered while your balance is more than your bet."},
    {"The dealer's turn",
     "The dealer turns its face-down card and draws one card at a time until its total reaches "
     "or passes yours. It stops on a tie (18 against 18 is a push), and it does not draw when "
     "you are bust. Facing two split hands it draws until it beats both, ties both or busts; a "
     "bust hand counts as beaten."},
    {"Payouts",
     "A win returns your bet plus the same again. A blackjack returns your bet plus one and a "
     "half times it. A push returns your bet; on a loss the dealer keeps it. After a split both "
     "hands settle "
     "together: both push when the dealer ties both, the dealer takes both when it beats both, "
     "and when the dealer busts every hand of 21 or less is paid."},
};

// What a round returns with the best play, as the build worked it out from
// the rules above.
std::string houseNumbers() {
  // The figure is copied out, so it stays valid after this statement even if the list it came from
  // was a temporary. Only the first entry is used, and at() checks that there is one, where [] on
  // a standard container would not.
  const HouseFigure round = houseFigures("blackjack").at(0);
  // Only the percentage is computed. The conditions around it, such as insurance always taken and
  // a split valued on the deck as dealt, are fixed wording, so a change in how the figure is
  // worked out needs a matching change in this sentence.
  return "Worked out from these rules over the cards of a fresh deck, a round played the best "
         "way returns on average " +
         percentText(round.rtp) +
         " of its bet, with the free insurance always taken (a split is valued on the deck as "
         "it was dealt). Since only a blackjack or a dealer bust wins here, no way of playing "
         "gives you the edge.";
}

}  // namespace

ASSET_GENERATOR(blackjackHelp) {
  // Static, because the section added below is handed a bare pointer into this string, which must
  // not be left dangling. The sentence is built on the first run and reused on later ones.
  static const std::string returns = houseNumbers();
  // The range constructor copies the constant sections into the page's own list, so the list can
  // grow while kSections stays untouched. The heading under the title is the same constant that
  // the felt prints, which keeps the two in step.
  HelpPage page{"BLACKJACK", texts::kPays, {std::begin(kSections), std::end(kSections)}};
  // This section cannot stand in kSections with the others because its percentage is known only at
  // run time. It goes in before the page is drawn and lands last, straight after the payouts it
  // sums up.
  page.sections.push_back({"The house's numbers", returns.c_str()});
  // helpPage needs the page as well as the size, so a lambda carries it in. It holds page by
  // reference and may therefore run only while this generator is still active.
  picture("Blackjack/helpscreen_text [2].png", kPageW, kPageH,
          [&page](cairo_t* cr, double w, double h) { helpPage(cr, w, h, page); });
  // The backdrop and the frame take nothing from the page, so their drawing functions are passed
  // as they are, and a change to the rules' text leaves both pictures alone.
  picture("Blackjack/helpscreen_bg [1].png", kScreenW, kScreenH, helpBackdrop);
  picture("Blackjack/helpscreen_bg_1 [1].png", kScreenW, kScreenH, helpFrame);
}

}  // namespace assets::blackjack
