// Blackjack's best-play values for a set of decisions of every kind, as the
// analysis worked them out when they were checked against counts of every
// order of the deck: any faster way of working them out must find the same.
#include <gtest/gtest.h>

#include <vector>

#include "games/blackjack/odds.h"
#include "support/card_numbers.h"

namespace games::blackjack {
namespace {

// A row is one decision and the full answer expected for it. The flags and the turn are not worked
// out from the cards, so a new row must be consistent by itself.
struct Known {
  // Used only in failure messages and never checked against the cards: "8 8 v 10" shows the dealer
  // S(13), a king counting ten.
  const char* name;
  int up;
  // After a split, `cards` still holds the pair, while hand1 starts with its first card and hand2
  // with its second: H(8), C(8) become {H(8), H(3)} and {C(8)}. Before a split both hands are
  // empty.
  std::vector<int> cards, hand1, hand2;
  // 0 before a split, then 1 or 2 for the split hand being played.
  int turn;
  // The last two flags set how many options a row needs: Stand and Hit, plus one for each flag
  // that is true. hand1Doubled changes the figures instead: behind a doubled 21, standing on hand
  // 2 is worth 3 (2 + 1), behind a plain 21 it is worth 2.
  bool hand1Doubled, mayDouble, maySplit;
  // The insurance as a part of the bet, nonzero only in rows where the dealer shows an ace.
  double ins;
  // Ranked by ev, whatever the hit: K K v 5 puts Split (0.982, hit 0.759) before Stand (0.570, hit
  // 0.857). The ev covers the whole round, so standing on hand 2 after hand 1 went bust is -2,
  // both bets lost.
  std::vector<Option> options;  // best first
};

Decision decisionOf(const Known& k) {
  // An empty list gives an empty Hand, which is how a row without a split leaves hand1 and hand2.
  const auto cards = [](const std::vector<int>& numbers) {
    Hand out;
    for (int n : numbers) out.push_back(cardByNumber(n));
    return out;
  };
  Decision d;
  d.up = cardByNumber(k.up);
  d.cards = cards(k.cards);
  d.hand1 = cards(k.hand1);
  d.hand2 = cards(k.hand2);
  d.handTurn = k.turn;
  d.hand1Doubled = k.hand1Doubled;
  d.mayDouble = k.mayDouble;
  d.maySplit = k.maySplit;
  d.ins = k.ins;
  return d;
}

// In the rows each move is followed by its ev, net of the stake, and then its hit. In "10 6 v 9"
// Double's -1.0203 is twice Hit's -0.5102 at the same hit.
constexpr Move St = Move::Stand, Hi = Move::Hit, Do = Move::Double, Sp = Move::Split;

// Plain hands, pairs that may split (a split is a round of its own), and
// decisions on either split hand, with and without the insurance.
const Known kKnown[] = {
    {"10 6 v 9",
     S(9),
     {S(10), H(6)},
     {},
     {},
     0,
     false,
     true,
     false,
     0,
     {{Hi, {-0.51017324901580907, 0.28251871968519948}},
      {St, {-0.56155521497136396, 0.27880949901896113}},
      {Do, {-1.0203464980316181, 0.28251871968519948}}}},
    {"10 2 v 3",
     S(3),
     {S(10), H(2)},
     {},
     {},
     0,
     false,
     true,
     false,
     0,
     {{Hi, {-0.26915980016698721, 0.40905552097839598}},
      {Do, {-0.58508251763640473, 0.41226435750638146}},
      {St, {-0.87260709093998368, 0.12739290906001624}}}},
    {"A 6 v A",
     S(1),
     {H(1), H(6)},
     {},
     {},
     0,
     false,
     true,
     false,
     0.5,
     {{Hi, {-0.12900987454417068, 0.43785413503561432}},
      {St, {-0.39302385280036584, 0.33760331692477308}},
      {Do, {-0.63069507433863348, 0.39732392120680676}}}},
    {"2 3 4 v 10",
     S(10),
     {H(2), H(3), H(4)},
     {},
     {},
     0,
     false,
     false,
     false,
     0,
     {{Hi, {-0.20160644486148444, 0.47101710094109356}}, {St, {-1, 0}}}},
    {"2 2 v 6",
     S(6),
     {H(2), C(2)},
     {},
     {},
     0,
     false,
     true,
     true,
     0,
     {{Sp, {0.71818082737362843, 0.65631613527623589}},
      {Hi, {-0.14128534497652731, 0.48508141753805378}},
      {St, {-0.99999999999999978, 1.1102230246251565e-16}},
      {Do, {-1.6781759593750767, 0.12428279217020724}}}},
    {"8 8 v 10",
     S(13),
     {H(8), C(8)},
     {},
     {},
     0,
     false,
     true,
     true,
     0,
     {{Sp, {-0.0055347347470749214, 0.52763286761119521}},
      {Hi, {-0.53675146322723566, 0.2676502561681372}},
      {St, {-0.54048274916915062, 0.2897641644110962}},
      {Do, {-1.0735029264544713, 0.2676502561681372}}}},
    {"A A v A",
     S(1),
     {H(1), C(1)},
     {},
     {},
     0,
     false,
     true,
     true,
     0.5,
     {{Sp, {2.4256159148106309, 0.8351354703685655}},
      {Hi, {0.029536592597983698, 0.50392759203689519}},
      {Do, {-0.86453356297262363, 0.32748970535607647}},
      {St, {-0.96969696969696906, 0.030303030303030627}}}},
    {"A A v A, a quarter insured",
     S(1),
     {H(1), C(1)},
     {},
     {},
     0,
     false,
     true,
     true,
     0.25,
     {{Sp, {2.2203330072756522, 0.83506748434137479}},
      {Hi, {-0.058060422905177399, 0.50395891459904962}},
      {Do, {-0.91258226560414579, 0.32748970535607647}},
      {St, {-0.96969696969696906, 0.030303030303030627}}}},
    {"9 9 v 7",
     S(7),
     {H(9), C(9)},
     {},
     {},
     0,
     false,
     true,
     true,
     0,
     {{Sp, {0.75669634311772371, 0.68031082486205197}},
      {St, {0.17715546239955199, 0.67502461418410276}},
      {Hi, {-0.60658245160977664, 0.21331205612562154}},
      {Do, {-1.2131649032195533, 0.21331205612562154}}}},
    {"K K v 5",
     S(5),
     {H(13), C(13)},
     {},
     {},
     0,
     false,
     true,
     true,
     0,
     {{Sp, {0.9820009758512408, 0.75904715674686918}},
      {St, {0.56960918424949747, 0.85654850023632201}},
      {Hi, {-0.84914237182939123, 0.081632653061224483}},
      {Do, {-1.6982847436587825, 0.081632653061224483}}}},
    {"3 3 v 2",
     S(2),
     {H(3), C(3)},
     {},
     {},
     0,
     false,
     true,
     true,
     0,
     {{Sp, {0.48441025034636459, 0.6190534899748017}},
      {Hi, {-0.22369687237935723, 0.44284741270766914}},
      {St, {-0.91581632653061207, 0.084183673469387751}},
      {Do, {-1.0897565740749011, 0.29811303674567713}}}},
    {"5 5 v 9",
     S(9),
     {H(5), C(5)},
     {},
     {},
     0,
     false,
     true,
     true,
     0,
     {{Hi, {0.041955752028084048, 0.59357594598851737}},
      {Sp, {0.028991545727901497, 0.55492671480402378}},
      {Do, {-0.13192407669739786, 0.53956438272647955}},
      {St, {-0.99999999999999978, 1.1102230246251565e-16}}}},
    {"7 7 v 8",
     S(8),
     {H(7), C(7)},
     {},
     {},
     0,
     false,
     true,
     true,
     0,
     {{Sp, {0.22251416514149447, 0.58235566159724006}},
      {Hi, {-0.45742190734491583, 0.31396072027699856}},
      {St, {-0.74174359845695914, 0.18391732271076794}},
      {Do, {-0.96786564164201105, 0.301832068341431}}}},
    {"2 2 v 6, hand 1 on 2 5",
     S(6),
     {H(2), C(2)},
     {H(2), H(5)},
     {C(2)},
     1,
     false,
     true,
     false,
     0,
     {{Hi, {0.5881807489117743, 0.6446021002590907}},
      {Do, {0.46664284425955932, 0.58379184528976358}},
      {St, {0.006192832758626643, 0.50154820818965662}}}},
    {"8 8 v 10, hand 1 on 8 3",
     S(10),
     {H(8), C(8)},
     {H(8), H(3)},
     {C(8)},
     1,
     false,
     true,
     false,
     0,
     {{Do, {0.95398645935465309, 0.65790072590270832}},
      {Hi, {0.68245521350203697, 0.68578147386885868}},
      {St, {-0.4442509307712732, 0.3889372673071817}}}},
    {"8 8 v 10, hand 2 on 8 4 after a doubled 21",
     S(10),
     {H(8), C(8)},
     {H(8), H(3), D(10)},
     {C(8), C(4)},
     2,
     true,
     true,
     false,
     0,
     {{St, {3, 1}}, {Do, {2.7487079984932667, 1}}, {Hi, {2.3652347025736535, 1}}}},
    {"A A v 9, hand 2 on A 5 after a 21",
     S(9),
     {H(1), C(1)},
     {H(1), H(13)},
     {C(1), C(5)},
     2,
     false,
     true,
     false,
     0,
     {{Do, {2.9760838869494903, 1}}, {St, {2, 1}}, {Hi, {1.9840559246329936, 1}}}},
    {"7 7 v 7, hand 1 on 7 2 3",
     S(7),
     {H(7), C(7)},
     {H(7), H(2), H(3)},
     {C(7)},
     1,
     false,
     false,
     false,
     0,
     {{Hi, {0.11828170616679223, 0.6099583765908283}},
      {St, {-0.045968636390128312, 0.4930263770939895}}}},
    {"3 3 v 4, hand 2 on 3 4 2 after a bust",
     S(4),
     {H(3), C(3)},
     {H(3), H(10), H(9)},
     {C(3), C(4), C(2)},
     2,
     false,
     false,
     false,
     0,
     {{Hi, {-0.86764748848347528, 0.56617625575826225}}, {St, {-2, 0}}}},
    {"6 6 v A, hand 1 on 6 5, insured",
     S(1),
     {H(6), C(6)},
     {H(6), H(5)},
     {C(6)},
     1,
     false,
     true,
     false,
     0.5,
     {{Do, {1.3093376895688107, 0.65221031802412743}},
      {Hi, {1.0711885454537484, 0.67683982808646637}},
      {St, {-0.55101370723731735, 0.32199695394726269}}}},
};

TEST(BlackjackValues, EveryOptionOfASetOfDecisionsKeepsItsValue) {
  // One solver for all, as the coach keeps one: what it remembers of one
  // decision must not change the next one's values.
  Solver shared;
  // Row order matters to the shared solver: A A v A comes with half and then a quarter insured,
  // and Split must drop from 2.4256 to 2.2203 rather than be remembered.
  for (const Known& k : kKnown) {
    // The null pointer stands for "use a fresh solver". The cast is needed because a braced list
    // in a range-for must have elements of one type.
    for (Solver* solver : {&shared, static_cast<Solver*>(nullptr)}) {
      // Declared inside the inner loop, so nothing carries over from an earlier row.
      Solver fresh;
      // Both arms are Solver lvalues, so the choice yields a reference and not a copy; a copy
      // would throw away what `shared` learns here. The opening table is not switched off, so it
      // may answer an opening.
      const std::vector<Option> got = (solver != nullptr ? *solver : fresh).options(decisionOf(k));
      // Must stop the test on a mismatch, since the loop below indexes k.options by got's size.
      ASSERT_EQ(got.size(), k.options.size()) << k.name;
      for (std::size_t i = 0; i < got.size(); ++i) {
        // Compared by position, so the ranking is tested too: in 8 8 v 10, Hit at -0.5368 must
        // stay ahead of Stand at -0.5405.
        EXPECT_EQ(got[i].move, k.options[i].move) << k.name << " #" << i;
        // The tolerance absorbs rounding from a different order of summing. Some rows carry such
        // residue themselves, as -0.99999999999999978 for -1 and 1.1e-16 for 0.
        EXPECT_NEAR(got[i].value.ev, k.options[i].value.ev, 1e-9) << k.name << " #" << i;
        EXPECT_NEAR(got[i].value.hit, k.options[i].value.hit, 1e-9) << k.name << " #" << i;
      }
    }
  }
}

// The only check here that starts before any card is dealt, so it takes no Decision.
TEST(BlackjackValues, TheFreshDeckKeepsItsFigure) {
  const Value v = freshDeckValue();
  // A loss of about 4.93% of the bet, or a return near 95.07%.
  EXPECT_NEAR(v.ev, -0.049258192779337018, 1e-9);
  // Over one half although the ev is negative, so neither figure can stand in for the other and
  // both are pinned.
  EXPECT_NEAR(v.hit, 0.50643494882188311, 1e-9);
}

}  // namespace
}  // namespace games::blackjack
