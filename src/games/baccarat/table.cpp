/*
 * Runs one baccarat round at a time through Betting, Dealt and Settled; a step called in the wrong
 * phase does nothing. The cards are drawn before betting opens, cardsonscreen() only decides them,
 * and settle() pays. The store holds the balance and owed_ holds a payment it refused, so
 * balance() is their sum, and a successful write of a total built on it clears the debt.
 */
#include "games/baccarat/table.h"
#include "engine/stored_numbers.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace games::baccarat {

namespace {
const char* const kBalanceKey = "cs";
const char* const kBetKey = "bet";
}  // namespace

Table::Table(engine::SaveStore& store, engine::Random& random, const engine::WallClock& clock,
             DeckSource deckSource)
    : store_(store), random_(random), clock_(clock), deckSource_(std::move(deckSource)) {
  drawRound();
}

Table::~Table() {
  // Whoever listened may be going away too; a failure now is only logged.
  onStoreFailure = nullptr;
  saveOwed();
}

void Table::drawRound() {
  random_.seed(static_cast<std::uint64_t>(clock_.seconds()));
  roundCards_ = deckSource_ ? deckSource_() : roundOf(randomized(random_));
}

double Table::balance() const {
  return engine::getCredits(store_, kBalanceKey) + owed_;
}

bool Table::saveOwed() {
  // roundStake() is read at the moment of the retry, so a stake that changed since the refusal is
  // stored with its current value.
  if (betUnsaved_) writeBet(roundStake());
  if (owed_ == 0) return true;
  return writeBalance(balance());
}

bool Table::writeBalance(double newBalance) {
  try {
    store_.set(kBalanceKey, engine::Value{newBalance}, true);
  } catch (const std::exception& e) {
    std::clog << "Baccarat: could not store the balance: " << e.what() << '\n';
    if (onStoreFailure) onStoreFailure();
    return false;
  }
  // newBalance was built from balance(), which already counts owed_; keeping the debt after this
  // write would count it twice.
  owed_ = 0;
  return true;
}

void Table::writeBet(int amount) {
  // `bet` only tells the quit question that something is on the table; the
  // credits themselves are safe in `cs`, so a refusal here is only logged.
  try {
    store_.set(kBetKey, engine::Value{static_cast<double>(amount)}, true);
    betUnsaved_ = false;
  } catch (const std::exception& e) {
    std::clog << "Baccarat: could not store the bet: " << e.what() << '\n';
    betUnsaved_ = true;
  }
}

bool Table::canStake(int chip) const {
  const bool known = std::find(chipValues.begin(), chipValues.end(), chip) != chipValues.end();
  return phase_ == Phase::Betting && known && balance() >= chip;
}

bool Table::stake(Spot spot, int chip) {
  if (!canStake(chip)) return false;
  // With 100 credits and a chip of 25, 75 is stored first; only then do the spot and `bet` gain
  // 25.
  if (!writeBalance(balance() - chip)) return false;
  stakes_.on(spot) += chip;
  writeBet(stakes_.sum());
  return true;
}

bool Table::reset() {
  if (phase_ != Phase::Betting || stakes_.sum() == 0) return false;
  if (!writeBalance(balance() + stakes_.sum())) return false;
  stakes_ = {};
  writeBet(0);
  return true;
}

bool Table::cardsonscreen() {
  if (phase_ != Phase::Betting || stakes_.sum() == 0) return false;
  decision_ = decide(roundCards_);
  phase_ = Phase::Dealt;
  return true;
}

bool Table::settle() {
  if (phase_ != Phase::Dealt) return false;
  paid_ = payment(stakes_, decision_.winner);
  const double before = balance();
  // The stakes left the balance when they were placed, so paid_ is added whole. With 75 stored,
  // nothing owed and a payment of 50 refused, owed_ becomes 50 and balance() reads 125.
  if (!writeBalance(before + paid_)) owed_ += paid_;
  phase_ = Phase::Settled;
  writeBet(0);
  return true;
}

bool Table::nextRound() {
  if (phase_ != Phase::Settled) return false;
  stakes_ = {};
  decision_ = {};
  paid_ = 0;
  phase_ = Phase::Betting;
  // A payment the store refused gets another chance between rounds.
  saveOwed();
  drawRound();
  return true;
}

void Table::forfeit() {
  if (betUnsaved_ || engine::getNumber(store_, kBetKey) != 0) writeBet(0);
  stakes_ = {};
  // Leaving Dealt shuts out a later settle() on the emptied stakes; a table still in Betting stays
  // there.
  if (phase_ == Phase::Dealt) phase_ = Phase::Settled;
}

}  // namespace games::baccarat
