#include "games/roulette/table.h"

#include <cmath>
#include <exception>
#include <iostream>

#include "engine/stored_numbers.h"

namespace games::roulette {

namespace {

const char* const kBalanceKey = "cs";
const char* const kBetKey = "bet";

// The stored number, or nothing when the key holds none (the table then
// starts from 5000); a number no game writes reads as the nearest sane one.
std::optional<double> storedNumber(const engine::SaveStore& store, const char* key) {
  const double v = engine::toNumber(store.get(key), NAN);
  if (!std::isfinite(v)) return std::nullopt;
  return engine::saneCredits(v);
}

}  // namespace

Table::Table(engine::SaveStore& store, engine::Random& random, const engine::WallClock& clock)
    : store_(store), random_(random), clock_(clock) {
  if (auto cs = storedNumber(store_, kBalanceKey)) {
    balance_ = *cs;
  } else {
    balance_ = kStartBalance;
    unsaved_ = true;
    saveBalance();
  }
  if (!storedNumber(store_, kBetKey)) {
    try {
      store_.set(kBetKey, engine::Value{0.0}, true);
    } catch (const std::exception& e) {
      fail("the stake", e);
    }
  }
}

Table::~Table() {
  // Whoever listened may be going away too; a failure now is only logged.
  onStoreFailure = nullptr;
  saveBalance();
}

void Table::fail(const char* what, const std::exception& e) {
  std::clog << "Roulette: could not store " << what << ": " << e.what() << '\n';
  if (onStoreFailure) onStoreFailure();
}

double Table::available() const {
  // A payment the store refused is only in the working balance.
  if (unsaved_) return balance_;
  return storedNumber(store_, kBalanceKey).value_or(balance_);
}

double Table::betOnTable() const {
  // After a refused write the table itself knows best what lies on it.
  if (unsaved_) return wager_.stake;
  return storedNumber(store_, kBetKey).value_or(0);
}

bool Table::placeChip(double value, int spot) {
  if (spinning() || spot < 0 || spot >= kSpotCount) return false;
  if (!std::isfinite(value) || value <= 0) return false;
  const double from = available();
  if (value > from) return false;
  const double newStake = wager_.stake + value;
  // The stake is written first: if the balance then cannot be, the stake
  // goes back and no credit has moved.
  try {
    store_.set(kBetKey, engine::Value{newStake}, true);
  } catch (const std::exception& e) {
    fail("the stake", e);
    return false;
  }
  try {
    store_.set(kBalanceKey, engine::Value{from - value}, true);
  } catch (const std::exception& e) {
    try {
      store_.set(kBetKey, engine::Value{wager_.stake}, true);
    } catch (const std::exception&) {
      // A stored stake above the real one only makes leaving ask first.
    }
    fail("the balance", e);
    return false;
  }
  balance_ = from - value;
  unsaved_ = false;
  wager_.add(value, spots()[static_cast<std::size_t>(spot)]);
  return true;
}

bool Table::undoChips() {
  if (spinning()) return false;
  balance_ += wager_.stake;
  wager_.clear();
  storePayment();
  return true;
}

std::optional<Pocket> Table::drawPocket() {
  if (spinning()) return std::nullopt;
  drawn_ = roulette::drawPocket(random_, clock_);
  settled_ = false;
  return drawn_;
}

std::optional<Settlement> Table::settleSpin(int winning) {
  if (!spinning() || settled_) return std::nullopt;
  settled_ = true;
  const Settlement s = settle(wager_, winning);
  // A loss writes nothing: the stake stays in `bet` until newgame.
  if (s.won) {
    balance_ += s.paid;
    wager_.stake = 0;
    storePayment();
  }
  return s;
}

void Table::newgame() {
  drawn_.reset();
  settled_ = false;
  wager_.clear();
  storePayment();
}

void Table::forfeit() {
  wager_.clear();
  if (unsaved_) {
    saveBalance();
    return;
  }
  // Only the stake goes: the stored balance may hold credits this table has
  // not seen.
  try {
    store_.set(kBetKey, engine::Value{0.0}, true);
  } catch (const std::exception& e) {
    fail("the stake", e);
  }
}

void Table::storePayment() {
  unsaved_ = true;
  saveBalance();
}

bool Table::saveBalance() {
  if (!unsaved_) return true;
  try {
    store_.set(kBetKey, engine::Value{wager_.stake}, true);
    store_.set(kBalanceKey, engine::Value{balance_}, true);
  } catch (const std::exception& e) {
    fail("the balance", e);
    return false;
  }
  unsaved_ = false;
  return true;
}

}  // namespace games::roulette
