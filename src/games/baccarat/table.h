#pragma once

#include <functional>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "games/baccarat/rules.h"

namespace games::baccarat {

enum class Phase {
  Betting,  // chips staked and taken back by reset; the cards are already drawn
  Dealt,    // no more staking; the result is decided but not yet paid
  Settled,  // paid; nextRound() clears the table
};

// Where each round's cards come from; by default randomized(). Tests hand in
// exact rounds.
using DeckSource = std::function<RoundCards()>;

// One visit's Baccarat table. The stored `cs` is the balance: every chip,
// reset and settlement writes it (and `bet`, the stake on the table) at once.
// Calls at the wrong moment are ignored and return false.
class Table {
 public:
  // Seeds the generator from the clock and draws the first round. The store,
  // generator and clock must outlive the table.
  Table(engine::SaveStore& store, engine::Random& random, const engine::WallClock& clock,
        DeckSource deckSource = {});
  // One last try to store credits a refused write still owes the player.
  ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // Told each time the store refuses a write. A refused stake or reset changes
  // nothing; a refused payment is kept and stored with the next write that
  // succeeds (or by saveOwed()).
  std::function<void()> onStoreFailure;

  // The stored balance plus any payment the store has not taken yet.
  double balance() const;
  // Credits the store still owes (a refused payment).
  double owed() const { return owed_; }
  // Stores what refused writes left behind; true when the balance is stored.
  bool saveOwed();

  // --- betting -------------------------------------------------------------
  // Whether a chip of that value could be staked now.
  bool canStake(int chip) const;
  // Takes a chip of 5, 25 or 50 from the balance onto a spot (`coinfn1`,
  // `coinfn2`, `coinfn3`).
  bool stake(Spot spot, int chip);
  bool coinfn1(Spot spot) { return stake(spot, chipValues[0]); }
  bool coinfn2(Spot spot) { return stake(spot, chipValues[1]); }
  bool coinfn3(Spot spot) { return stake(spot, chipValues[2]); }
  // Takes every stake of the round back into the balance.
  bool reset();

  // --- the round -------------------------------------------------------------
  // Deals and decides the round (`cardsonscreen`); needs a stake.
  bool cardsonscreen();
  // Pays the decided round into the balance; `bet` goes back to 0.
  bool settle();
  // Clears the settled round, re-seeds the generator from the clock's whole
  // seconds and draws the next round's cards.
  bool nextRound();
  // Leaving the table: what is staked is forfeited and `bet` reads 0.
  void forfeit();

  // --- queries -----------------------------------------------------------------
  Phase phase() const { return phase_; }
  const Stakes& stakes() const { return stakes_; }
  // The stake on the table (`roundStake`): 0 again once the round is paid.
  int roundStake() const { return phase_ == Phase::Settled ? 0 : stakes_.sum(); }
  const RoundCards& roundCards() const { return roundCards_; }
  // The decided round, from cardsonscreen() on.
  const Decision& decision() const { return decision_; }
  // What the settlement paid into the balance.
  int paid() const { return paid_; }

 private:
  bool writeBalance(double newBalance);
  void writeBet(int amount);
  void drawRound();

  engine::SaveStore& store_;
  engine::Random& random_;
  const engine::WallClock& clock_;
  DeckSource deckSource_;

  Phase phase_ = Phase::Betting;
  RoundCards roundCards_{};
  Stakes stakes_;
  Decision decision_;
  int paid_ = 0;
  double owed_ = 0;
  bool betUnsaved_ = false;
};

}  // namespace games::baccarat
