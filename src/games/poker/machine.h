#pragma once

#include <array>

#include "engine/random.h"
#include "engine/save_store.h"
#include "games/poker/hand.h"
#include "games/poker/pay_table.h"
#include "games/poker/stakes.h"
#include "games/poker/ten_cards.h"

namespace games::poker {

// What makes one poker machine differ from the other in its rules.
struct PokerRules {
  const PayTable* payTable;
  // Rank counting, then the evaluation over the counts: a hand code.
  RankCounts (*count)(const Hand&);
  int (*evaluate)(const Hand&, const RankCounts&);
  // The ten cards of the next hand.
  TenCards (*nextCards)(engine::Random&);
  bool repeat;  // a repeat button and `repeatbet`
  // The value whose cards are wild (their suit never counts); 0 for none.
  // Only the hold analysis reads it: with it, a hand's code depends on its
  // values and on whether the other cards share one suit.
  int wildValue = 0;
};

enum class Stage { Betting = 0, Holding = 1, Drawing = 2 };
enum class DealAnswer { Dealt, NoStake, Busy };

// One poker hand from the stake to the pay: the ten cards, the stage, the
// hold flags, the counts and the hand code. The store keeps the stake and
// the win; every write is saved at once, and a write that fails throws and
// leaves the machine as it was.
class PokerMachine {
 public:
  PokerMachine(engine::SaveStore& store, engine::Random& random, const PokerRules& rules);

  Stakes& stakes() { return stakes_; }
  const Stakes& stakes() const { return stakes_; }
  const PokerRules& rules() const { return rules_; }

  // The ten cards of the next hand are drawn before the player bets: when
  // the table is built, and by every reset.
  void drawNextCards();
  // Deals entries 1 to 5 when a stake of at least 10 is placed.
  DealAnswer deal();
  // Holding only; returns whether the flag changed.
  bool toggleHold(int position);
  // Holding only: unheld positions take their replacements.
  bool draw();
  // Drawing only: the counts, then the hand code.
  void count();
  int evaluate();
  // A paying hand's payout into `win` (once per hand); returns it, 0 when
  // there is nothing (more) to pay.
  int pay();
  // Back to betting: the next hand's cards, the stake handed on to repeatbet.
  void reset();

  Stage stage() const { return stage_; }
  const Hand& hand() const { return hand_; }
  const TenCards& tenCards() const { return cards_; }
  const std::array<bool, kHandSize>& held() const { return held_; }
  const RankCounts& counts() const { return counts_; }
  int code() const { return code_; }
  bool paid() const { return paid_; }
  // The stage of a hand that was dealt, drawn and evaluated.
  bool settled() const { return evaluated_; }
  // Sets the next hand's cards (tests).
  void setNextCards(const TenCards& cards) { cards_ = cards; }

 private:
  engine::SaveStore& store_;
  engine::Random& random_;
  const PokerRules& rules_;
  Stakes stakes_;
  TenCards cards_{};
  Hand hand_{};
  Stage stage_ = Stage::Betting;
  std::array<bool, kHandSize> held_{};
  RankCounts counts_{1, 1, 1, 1, 1};
  int code_ = kNoWin;
  bool counted_ = false, evaluated_ = false, paid_ = false;
};

}  // namespace games::poker
