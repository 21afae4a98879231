#include "games/craps/game.h"
#include "engine/stored_numbers.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace games::craps {

namespace {
const char* const kBalanceKey = "cs";
}

CrapsGame::CrapsGame(engine::SaveStore& store, engine::Random& random)
    : store_(store), random_(random), balance_(engine::getCredits(store, kBalanceKey)) {}

CrapsGame::~CrapsGame() {
  onStoreFailure = nullptr;  // whoever listened may be going away too
  saveBalance();
}

bool CrapsGame::writeBalance(double value) {
  try {
    store_.set(kBalanceKey, engine::Value{value}, true);
  } catch (const std::exception& e) {
    std::clog << "Craps: could not store the balance: " << e.what() << '\n';
    if (onStoreFailure) onStoreFailure();
    return false;
  }
  unsaved_ = false;
  return true;
}

bool CrapsGame::saveBalance() {
  if (!unsaved_) return true;
  return writeBalance(balance_);
}

CrapsGame::Placed CrapsGame::placeBet(Bet b) {
  if (!canPlace(table_, b)) return Placed::Closed;
  if (balance_ < chip_) return Placed::Short;
  // The chip goes on only once the smaller balance is stored.
  if (!writeBalance(balance_ - chip_)) return Placed::NotSaved;
  balance_ -= chip_;
  table_.at(b) += chip_;
  return Placed::Done;
}

CrapsGame::Removed CrapsGame::removeBet(Bet b) {
  if (!canRemove(table_, b) || table_.at(b) < chip_) return Removed::Nothing;
  // Off the table only once the balance that holds it again is stored.
  if (!writeBalance(balance_ + chip_)) return Removed::NotSaved;
  balance_ += chip_;
  table_.at(b) -= chip_;
  return Removed::Done;
}

void CrapsGame::selectChip(int value) {
  if (std::find(kChips.begin(), kChips.end(), value) != kChips.end()) chip_ = value;
}

Dice CrapsGame::rollDice() {
  lastRoll_.d1 = random_.range(1, 6);
  lastRoll_.d2 = random_.range(1, 6);
  return lastRoll_;
}

StepResult CrapsGame::runStep(Step step) {
  StepResult r = resolveStep(table_, step, lastRoll_);
  if (r.paid > 0) {
    // A win the store refuses stays in the working balance; the next write
    // (or the last try on leaving) stores it.
    balance_ += r.paid;
    unsaved_ = true;
    writeBalance(balance_);
  }
  return r;
}

}  // namespace games::craps
