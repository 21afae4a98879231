#include "games/blackjack/rules_dealer.h"

namespace games::blackjack {

bool dealerDrawsAgainst(int dealer, int player) {
  return dealer < player && dealer != 21 && player <= 21;
}

SingleOutcome comparefn(int dealer, int player) {
  // A bust player loses before the dealer's total matters; the dealer never
  // draws against a bust hand, so this only orders unreachable cases.
  if (player > 21) return SingleOutcome::DealerWins;
  if (dealer > 21) return SingleOutcome::PlayerWins;
  if (dealer == player) return SingleOutcome::Push;
  return dealer < player ? SingleOutcome::PlayerWins : SingleOutcome::DealerWins;
}

SplitVerdict splitDealerRule(int dealer, int hand1, int hand2) {
  const bool bust1 = hand1 > 21;
  const bool bust2 = hand2 > 21;
  if (dealer <= 21) {
    if (dealer == hand1 && hand1 == hand2) return SplitVerdict::Push;
    const bool beatsBoth = !bust1 && !bust2 && hand1 < dealer && hand2 < dealer;
    if (beatsBoth || (bust1 && bust2)) return SplitVerdict::DealerWins;
    if (bust1 && !bust2 && hand2 < dealer) return SplitVerdict::DealerWins;
    if (bust2 && !bust1 && hand1 < dealer) return SplitVerdict::DealerWins;
    return SplitVerdict::Draw;
  }
  if (!bust1 && !bust2) return SplitVerdict::BothWin;
  if (!bust1) return SplitVerdict::Hand1Wins;
  if (!bust2) return SplitVerdict::Hand2Wins;
  // Two bust hands settle before the dealer draws; kept total for safety.
  return SplitVerdict::DealerWins;
}

}  // namespace games::blackjack
