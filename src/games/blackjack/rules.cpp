/*
 * Runs a blackjack round as a state machine, from betting through the deal, an insurance question,
 * the player's hands and the dealer's draws to settlement. Player moves are accepted only while
 * the phase, the hand in turn and the current offers allow them, and return false otherwise.
 * Ending the last hand starts the dealer, who takes one card per call until the rules give a
 * result. Stakes leave the balance when they are placed, so payments include the returned stake,
 * and each change of balance is written to the store before it counts in memory.
 */
#include "games/blackjack/rules.h"
#include "engine/stored_numbers.h"

#include <cmath>
#include <exception>
#include <iostream>
#include <stdexcept>

namespace games::blackjack {

namespace {

const char* const kBalanceKey = "cs";

void checkHandIndex(int which) {
  if (which < 0 || which > 2) throw std::out_of_range("a table has hands 0, 1 and 2 only");
}

}  // namespace

Table::Table(engine::SaveStore& store, engine::Random& random, const engine::WallClock& clock,
             DeckSource deckSource)
    : store_(store), random_(random), clock_(clock), deckSource_(std::move(deckSource)) {
  balance_ = engine::getCredits(store_, kBalanceKey);
  newGame();
}

Table::~Table() {
  // Whoever listened may be going away too; a failure now is only logged.
  onStoreFailure = nullptr;
  saveBalance();
}

// Writes only when an earlier payment failed to reach the store; true means nothing is left
// unsaved.
bool Table::saveBalance() {
  if (!unsaved_) return true;
  return writeBalance(balance_, Write::Payment);
}

// --- balance ---------------------------------------------------------------

bool Table::writeBalance(double newBalance, Write kind) {
  try {
    // Stored first: if this throws, balance_ still holds the old amount, which is what lets a
    // failed stake leave no trace.
    store_.set(kBalanceKey, engine::Value{newBalance}, true);
  } catch (const std::exception& e) {
    std::clog << "Blackjack: could not store the balance: " << e.what() << '\n';
    // A stake that cannot be stored is not taken. A payment stays in the
    // working balance; the next write stores the whole balance again.
    if (kind == Write::Payment) {
      balance_ = newBalance;
      unsaved_ = true;
    }
    if (onStoreFailure) onStoreFailure();
    return false;
  }
  balance_ = newBalance;
  unsaved_ = false;
  return true;
}

// False when the balance is too small or the store fails. Callers must check it before they change
// a bet or draw a card. A stake equal to the whole balance is accepted.
bool Table::takeStake(double amount) {
  if (amount > balance_) return false;
  return writeBalance(balance_ - amount, Write::Stake);
}

void Table::pay(double amount) {
  writeBalance(balance_ + amount, Write::Payment);
}

// --- betting and the deal ----------------------------------------------------

bool Table::betHandler(double value) {
  if (phase_ != Phase::Betting) return false;
  // NaN compares false with everything, so without the finite check it would pass both this test
  // and the balance test below.
  if (!std::isfinite(value) || value <= 0) {
    std::clog << "Blackjack: a chip must be worth more than 0\n";
    return false;
  }
  if (value > balance_) {
    std::clog << "Trying to bet more than have\n";
    return false;
  }
  if (!takeStake(value)) return false;
  // Chips add up, each already paid for: 5 and then 10 make a bet of 15, with 15 gone from the
  // balance.
  currentBet_ += value;
  return true;
}

bool Table::deal() {
  if (phase_ != Phase::Betting || currentBet_ <= 0) return false;
  deck_ = Deck(deckSource_ ? deckSource_() : shuffle(random_));
  playerCards_ = {deck_.createObject()};
  dealerCards_ = {deck_.createObject()};
  playerCards_.push_back(deck_.createObject());
  // The hole card is card 4, taken before anything else can draw.
  dealerCards_.push_back(deck_.createObject());
  // Both naturals are settled from the first four cards, before any move is possible.
  dealerBjbool_ = isNatural(dealerCards_[0], dealerCards_[1]);
  playerHasBj_ = isNatural(playerCards_[0], playerCards_[1]);
  phase_ = Phase::PlayerTurn;

  // The opening buttons show even when a natural settles the round at once;
  // they are judged on the stake and balance the hand was dealt with.
  const bool covers = balance_ > currentBet_;
  offers_ = Offers{true, true, covers, covers && playerCards_[0].name == playerCards_[1].name};

  if (dealerBjbool_ && playerHasBj_) {
    holeCardShown_ = true;
    payment_[0] = currentBet_;
    pay(payment_[0]);
    settle(Result::Push, HandResult::Push, HandResult::Pending, HandResult::Pending);
  } else if (dealerBjbool_) {
    holeCardShown_ = true;
    currentBet_ = 0;
    settle(Result::DealerNatural, HandResult::Lost, HandResult::Pending, HandResult::Pending);
  } else if (playerHasBj_) {
    holeCardShown_ = true;
    // The stake plus one and a half times as much: a bet of 10 pays 25, a net gain of 15.
    payment_[0] = 2.5 * currentBet_;
    pay(payment_[0]);
    settle(Result::PlayerNatural, HandResult::Won, HandResult::Pending, HandResult::Pending);
  } else if (dealerCards_[0].isAce()) {
    phase_ = Phase::Insurance;
    roundLocked_ = true;
  }
  return true;
}

bool Table::answerInsurance(bool accept) {
  if (phase_ != Phase::Insurance) return false;
  // Half the bet rounded down, so 5 gives 2 and 1 gives 0. Nothing is taken from the balance; the
  // amount is only added to a winning payment.
  ins_ = accept ? std::floor(currentBet_ / 2) : 0;
  roundLocked_ = false;
  phase_ = Phase::PlayerTurn;
  return true;
}

// --- the single hand -----------------------------------------------------------

bool Table::hit() {
  if (!actionsEnabled() || handTurn_ != 0 || !offers_.hit) return false;
  offers_.doubleDown = offers_.split = false;
  playerCards_.push_back(deck_.createObject());
  checkBustOrStand();
  return true;
}

bool Table::stand() {
  if (!actionsEnabled() || handTurn_ != 0 || !offers_.stand) return false;
  offers_ = Offers{};
  startDealerRound();
  return true;
}

bool Table::doubleDown() {
  if (!actionsEnabled() || handTurn_ != 0 || !offers_.doubleDown) return false;
  // The second stake must be secured before the card is drawn; on failure the hand and its offers
  // stay as they were.
  if (!takeStake(currentBet_)) return false;
  offers_.doubleDown = offers_.split = false;
  currentBet_ *= 2;
  playerCards_.push_back(deck_.createObject());
  checkBustOrStand();
  startDealerRound();  // whatever the total; ignored when the card already began it
  return true;
}

bool Table::splitfn() {
  if (!actionsEnabled() || handTurn_ != 0 || !offers_.split) return false;
  if (!takeStake(currentBet_)) return false;
  // Each hand carries its own full stake from here, so one can be doubled without the other.
  playerBet1_ = playerBet2_ = currentBet_;
  playercards1_ = {playerCards_[0], deck_.createObject()};
  playercards2_ = {playerCards_[1]};
  handTurn_ = 1;
  // Judged after the second stake has left the balance, so doubling needs money for a third. A
  // split hand is not offered another split.
  offers_ = Offers{true, true, balance_ > playerBet1_, false};
  // A two-card 21 stands at once; the screen shows it, then moves on.
  if (getCardValue(playercards1_) == 21) phase_ = Phase::SplitPause;
  return true;
}

// --- split hands -----------------------------------------------------------------

Hand& Table::handInPlay() {
  if (handTurn_ == 1) return playercards1_;
  if (handTurn_ == 2) return playercards2_;
  return playerCards_;
}

double& Table::stakeInPlay() {
  if (handTurn_ == 1) return playerBet1_;
  if (handTurn_ == 2) return playerBet2_;
  return currentBet_;
}

bool Table::hitfn() {
  if (!actionsEnabled() || (handTurn_ != 1 && handTurn_ != 2) || !offers_.hit) return false;
  offers_.doubleDown = false;
  handInPlay().push_back(deck_.createObject());
  checkBustOrStand();
  return true;
}

bool Table::standfn() {
  if (!actionsEnabled() || (handTurn_ != 1 && handTurn_ != 2) || !offers_.stand) return false;
  endHandTurn();
  return true;
}

bool Table::doublefn() {
  if (!actionsEnabled() || (handTurn_ != 1 && handTurn_ != 2) || !offers_.doubleDown) {
    return false;
  }
  // Held by reference so that doubling changes the stake of the hand in play, which settleSplit()
  // later pays from.
  double& stake = stakeInPlay();
  if (!takeStake(stake)) return false;
  stake *= 2;
  handInPlay().push_back(deck_.createObject());
  // The turn ends once, also when the card makes 21 or more: ending it twice
  // would deal hand 2 a second card.
  endHandTurn();
  return true;
}

bool Table::startPlayer2Round() {
  if (phase_ != Phase::SplitPause) return false;
  phase_ = Phase::PlayerTurn;
  beginHandTwo();
  return true;
}

void Table::beginHandTwo() {
  playercards2_.push_back(deck_.createObject());
  handTurn_ = 2;
  // A two-card 21 here is only shown; the player still stands or draws.
  offers_ = Offers{true, true, balance_ > playerBet2_, false};
}

void Table::checkBustOrStand() {
  if (getCardValue(handInPlay()) >= 21) endHandTurn();
}

// Moves the round on from the hand in play. Turn 3 means both split hands are done: neither can be
// played, and being non-zero it keeps evaluateDealer() on the split rule. A further call then does
// nothing.
void Table::endHandTurn() {
  switch (handTurn_) {
    case 0:
      startDealerRound();
      break;
    case 1:
      beginHandTwo();
      break;
    case 2:
      handTurn_ = 3;
      startDealerRound();
      break;
    default:
      break;
  }
}

// --- the dealer ----------------------------------------------------------------------

void Table::startDealerRound() {
  // Only the first call in a round counts; newGame() clears the flag.
  if (dealerbool_) return;
  dealerbool_ = true;
  offers_ = Offers{};
  holeCardShown_ = true;
  // Set before the evaluation, which may settle the round at once; the other way round, this would
  // overwrite the settled phase.
  phase_ = Phase::DealerTurn;
  evaluateDealer();
}

// Settles the round or leaves it in the dealer's turn, waiting for dealerDraw(). It runs once
// before any draw, so the dealer may finish on the first two cards.
void Table::evaluateDealer() {
  const int d = dealerTotal();
  if (handTurn_ == 0) {
    if (!dealerDrawsAgainst(d, total(0))) settleSingle();
    return;
  }
  const SplitVerdict verdict = splitDealerRule(d, total(1), total(2));
  if (verdict != SplitVerdict::Draw) settleSplit(verdict);
}

bool Table::dealerDraw() {
  if (phase_ != Phase::DealerTurn) return false;
  // One card per call, so the caller sets the pace and repeats until the phase is no longer the
  // dealer's turn.
  dealerCards_.push_back(deck_.createObject());
  evaluateDealer();
  return true;
}

// --- settlement ---------------------------------------------------------------------

void Table::settle(Result result, HandResult h0, HandResult h1, HandResult h2) {
  result_ = result;
  handResults_ = {h0, h1, h2};
  roundLocked_ = true;
  phase_ = Phase::Settled;
}

void Table::settleSingle() {
  const auto p = HandResult::Pending;
  switch (comparefn(dealerTotal(), total(0))) {
    case SingleOutcome::PlayerWins:
      // Stake back, as much again, and the insurance: a bet of 10 with 5 insured pays 25. After a
      // double, currentBet_ already holds both stakes.
      payment_[0] = 2 * currentBet_ + ins_;
      pay(payment_[0]);
      settle(Result::PlayerWins, HandResult::Won, p, p);
      break;
    case SingleOutcome::Push:
      payment_[0] = currentBet_;
      pay(payment_[0]);
      settle(Result::Push, HandResult::Push, p, p);
      break;
    case SingleOutcome::DealerWins:
      currentBet_ = 0;
      settle(Result::DealerWins, HandResult::Lost, p, p);
      break;
  }
}

void Table::settleSplit(SplitVerdict verdict) {
  const auto p = HandResult::Pending;
  const auto won = HandResult::Won;
  const auto lost = HandResult::Lost;
  switch (verdict) {
    case SplitVerdict::Push:
      payment_[1] = playerBet1_;
      payment_[2] = playerBet2_;
      pay(payment_[1] + payment_[2]);
      settle(Result::Push, p, HandResult::Push, HandResult::Push);
      return;
    case SplitVerdict::Hand1Wins:
      payment_[1] = 2 * playerBet1_ + ins_;
      pay(payment_[1]);
      settle(Result::PlayerWins, p, won, lost);
      return;
    case SplitVerdict::Hand2Wins:
      payment_[2] = 2 * playerBet2_;
      pay(payment_[2]);
      settle(Result::PlayerWins, p, lost, won);
      return;
    case SplitVerdict::BothWin:
      payment_[1] = 2 * playerBet1_ + ins_;
      payment_[2] = 2 * playerBet2_;
      // Paid in one write, while payment_ keeps the share of each hand: stakes of 10 and 10 with 5
      // insured give 25 and 20, together 45.
      pay(payment_[1] + payment_[2]);
      settle(Result::PlayerWins, p, won, won);
      return;
    case SplitVerdict::DealerWins:
    // evaluateDealer() never passes Draw; it is listed to cover the enum.
    case SplitVerdict::Draw:
      settle(Result::DealerWins, p, lost, lost);
      return;
  }
}

// --- the next round -----------------------------------------------------------------

void Table::newGame() {
  phase_ = Phase::Betting;
  offers_ = Offers{};
  deck_ = Deck{};
  playerCards_.clear();
  playercards1_.clear();
  playercards2_.clear();
  dealerCards_.clear();
  currentBet_ = playerBet1_ = playerBet2_ = ins_ = 0;
  handTurn_ = 0;
  dealerbool_ = roundLocked_ = dealerBjbool_ = playerHasBj_ = holeCardShown_ = false;
  result_ = Result::None;
  handResults_ = {};
  payment_ = {};
  // Seeded here, ahead of the shuffle in deal(), with the clock's seconds cut to a whole number.
  random_.seed(static_cast<std::uint64_t>(clock_.seconds()));
}

int Table::nextRoundDelayMs() const {
  // No result yet, so there is nothing to wait for. Otherwise a single hand's push or ordinary win
  // waits 1500 ms, and a loss, a natural or any split round 2000 ms.
  if (result_ == Result::None) return 0;
  if (isSplit()) return 2000;
  return result_ == Result::Push || result_ == Result::PlayerWins ? 1500 : 2000;
}

// --- queries -------------------------------------------------------------------------

const Hand& Table::hand(int which) const {
  checkHandIndex(which);
  if (which == 1) return playercards1_;
  if (which == 2) return playercards2_;
  return playerCards_;
}

double Table::stake(int which) const {
  checkHandIndex(which);
  if (which == 1) return playerBet1_;
  if (which == 2) return playerBet2_;
  return currentBet_;
}

HandResult Table::handResult(int which) const {
  checkHandIndex(which);
  return handResults_[static_cast<std::size_t>(which)];
}

// Includes the returned stake, so a push shows the stake itself and a lost hand 0.
double Table::handPayment(int which) const {
  checkHandIndex(which);
  return payment_[static_cast<std::size_t>(which)];
}

}  // namespace games::blackjack
