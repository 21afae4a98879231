#pragma once

#include <functional>

#include "engine/random.h"
#include "engine/save_store.h"
#include "games/craps/rules.h"

namespace games::craps {

// One visit's craps table: the balance it keeps in `cs`, the selected chip,
// the bets, and the dice. The screen calls runStep() for each step of a roll
// at its own moment, so chips placed in between count from the next step.
class CrapsGame {
 public:
  // Reads the balance from `cs`. The store and the generator must outlive
  // the game.
  CrapsGame(engine::SaveStore& store, engine::Random& random);
  // One last try to store a payment that the store refused.
  ~CrapsGame();
  CrapsGame(const CrapsGame&) = delete;
  CrapsGame& operator=(const CrapsGame&) = delete;

  enum class Placed {
    Done,
    Closed,    // not open in this phase: nothing happens
    Short,     // the balance is below the chip: the screen refuses
    NotSaved,  // the store refused the stake, which stays with the player
  };
  Placed placeBet(Bet b);
  enum class Removed { Done, Nothing, NotSaved };
  Removed removeBet(Bet b);

  // Selects one of the four chips; any other value is ignored.
  void selectChip(int value);
  int chip() const { return chip_; }

  // Draws both dice; the steps of the roll then use them.
  Dice rollDice();
  // One step of the last roll on the table as it is now; pays at once.
  StepResult runStep(Step step);

  double balance() const { return balance_; }
  const TableState& table() const { return table_; }
  int tableTotal() const { return table_.total(); }
  const Dice& lastRoll() const { return lastRoll_; }

  // Credits already stored in `cs` by someone else (a rewarded video).
  void addStoredCredits(double amount) { balance_ += amount; }
  // Told each time the store refuses a write of the balance.
  std::function<void()> onStoreFailure;
  // Stores a payment that a refused write left in the working balance;
  // true when nothing is left unsaved.
  bool saveBalance();
  bool balanceUnsaved() const { return unsaved_; }

 private:
  bool writeBalance(double value);

  engine::SaveStore& store_;
  engine::Random& random_;
  double balance_ = 0;
  int chip_ = kChips[0];
  TableState table_;
  Dice lastRoll_;
  bool unsaved_ = false;
};

}  // namespace games::craps
