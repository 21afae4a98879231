/*
 * Takes one hand through betting, holding and drawing, then scores and pays it. Each step checks
 * the stage or a flag first, so a call out of turn changes nothing, and reset alone returns to
 * betting. The constructor draws no cards, so drawNextCards has to run before the first deal.
 */
#include "games/poker/machine.h"

#include "games/poker/pending_win.h"

namespace games::poker {

PokerMachine::PokerMachine(engine::SaveStore& store, engine::Random& random,
                           const PokerRules& rules)
    : store_(store), random_(random), rules_(rules), stakes_(store, rules.repeat) {}

void PokerMachine::drawNextCards() {
  cards_ = rules_.nextCards(random_);
  hand_ = dealtCards(cards_);
}

DealAnswer PokerMachine::deal() {
  if (stage_ != Stage::Betting) return DealAnswer::Busy;
  if (stakes_.stake() < kStakeUnit) return DealAnswer::NoStake;
  stage_ = Stage::Holding;
  held_ = {};
  // Built again from cards_, since setNextCards replaces those without touching hand_.
  hand_ = dealtCards(cards_);
  return DealAnswer::Dealt;
}

bool PokerMachine::toggleHold(int position) {
  if (stage_ != Stage::Holding || position < 0 || position >= kHandSize) return false;
  held_[position] = !held_[position];
  return true;
}

bool PokerMachine::draw() {
  if (stage_ != Stage::Holding) return false;
  stage_ = Stage::Drawing;
  hand_ = drawnCards(cards_, held_);
  return true;
}

void PokerMachine::count() {
  if (stage_ != Stage::Drawing) return;
  counts_ = rules_.count(hand_);
  counted_ = true;
}

int PokerMachine::evaluate() {
  if (stage_ != Stage::Drawing || evaluated_) return code_;
  if (!counted_) count();
  code_ = rules_.evaluate(hand_, counts_);
  evaluated_ = true;
  return code_;
}

int PokerMachine::pay() {
  if (!evaluated_ || paid_) return 0;
  const PayRow* row = rules_.payTable->find(code_);
  if (!row) return 0;
  const int payout = row->multiplier * stakes_.stake();
  // The win is stored before paid_ is set, so a write that throws leaves the payout due. A
  // multiplier of 3 on a stake of 20 adds 60.
  addToWin(store_, payout, row->tally);
  paid_ = true;
  return payout;
}

// Call it after pay, which needs the code and the stake of this hand.
void PokerMachine::reset() {
  stakes_.endHand();
  stage_ = Stage::Betting;
  held_ = {};
  counts_ = {1, 1, 1, 1, 1};
  code_ = kNoWin;
  counted_ = evaluated_ = paid_ = false;
  drawNextCards();
}

}  // namespace games::poker
