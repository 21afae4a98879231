#pragma once

#include <functional>
#include <optional>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "games/roulette/draw.h"
#include "games/roulette/wager.h"

namespace games::roulette {

// One visit's Roulette table: the balance, the wager and their writes to
// `cs` and `bet`. A game runs placeChip / undoChips, then drawPocket,
// settleSpin and newgame; a call out of that order is refused (false or an
// empty result) and changes nothing.
class Table {
 public:
  // Reads the balance; a `cs` that holds no number becomes 5000, and a `bet`
  // that holds none becomes 0. The store, generator and clock must outlive
  // the table.
  Table(engine::SaveStore& store, engine::Random& random, const engine::WallClock& clock);
  // One last attempt to store a payment the store refused earlier.
  ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  static constexpr double kStartBalance = 5000;

  // Told each time the store refuses a write. A refused chip is not placed;
  // a refused payment stays in the working balance and is stored by the
  // next write that succeeds (or by saveBalance()).
  std::function<void()> onStoreFailure;

  // A chip of `value` may be picked while the stored balance covers it.
  bool canAfford(double value) const { return available() >= value; }
  // What the next chip is taken from: the stored `cs`, or the working
  // balance while a refused payment is not stored yet.
  double available() const;
  // Stakes one chip on spots()[spot]: the balance is the stored `cs` less
  // the chip, the cover joins the wager, `bet` and `cs` are written. Refused
  // during a spin, for a spot or value off the table, or one not covered.
  bool placeChip(double value, int spot);
  // Takes the whole wager back into the balance. Refused during a spin.
  bool undoChips();
  // The winning pocket; from here until newgame() the wager is fixed.
  std::optional<Pocket> drawPocket();
  // Settles the wager once per draw; a win is paid and stored at once.
  std::optional<Settlement> settleSpin(int winning);
  // The next game: an empty wager, `bet` = 0 and `cs` written again.
  void newgame();
  // Leaving after the player agreed to lose what is on the table: the stake
  // is forfeited and `bet` = 0; a payment not yet stored is stored.
  void forfeit();

  bool spinning() const { return drawn_.has_value(); }
  bool settled() const { return settled_; }
  const std::optional<Pocket>& drawn() const { return drawn_; }
  double balance() const { return balance_; }
  double stake() const { return wager_.stake; }
  const Wager& wager() const { return wager_; }
  // `bet` as stored, or the stake while a refused write left the store behind.
  double betOnTable() const;

  // Credits already stored in `cs` by someone else (a rewarded video).
  void addStoredCredits(double amount) { balance_ += amount; }
  bool balanceUnsaved() const { return unsaved_; }
  // Stores what a refused write left unsaved; true when nothing is left.
  bool saveBalance();

 private:
  void storePayment();
  void fail(const char* what, const std::exception& e);

  engine::SaveStore& store_;
  engine::Random& random_;
  const engine::WallClock& clock_;
  double balance_ = 0;
  Wager wager_;
  std::optional<Pocket> drawn_;
  bool settled_ = false;
  bool unsaved_ = false;
};

}  // namespace games::roulette
