#pragma once

#include <optional>
#include <vector>

#include "engine/random.h"
#include "engine/save_store.h"
#include "games/bingo/card.h"
#include "games/bingo/clock.h"
#include "games/bingo/lines.h"

namespace games::bingo {

enum class State {
  Waiting,  // a new card; the pot can be changed
  Running,  // the clock runs, numbers are called, cells can be marked
  Over,     // the clock has run out and the pot is settled
};

// The answer to a move of the pot.
enum class Move {
  Done,
  Refused,   // the balance (or the pot) does not cover it
  Closed,    // betting is over for this game
  NotSaved,  // the store refused the write; nothing moved
};

enum class Start { Started, NoPot, Closed };

// One visit's games of Bingo, one after another: the card, the pot, the
// draw order, the calls and the clock. The screen drives it in time: one
// drawStep() per frame after start(), call() every three seconds once the
// draw order is complete, tick() every second. Every change of the balance
// is written to `cs` at once.
class Game {
 public:
  static constexpr int kDrawOrderLength = 45;
  // The first number is called at once, then up to 40 more.
  static constexpr int kMaxCalls = 41;

  // Reads the balance from `cs`. The first card comes with newGame().
  Game(engine::SaveStore& store, engine::Random& random, int& turns);
  // A payout the store refused is tried once more.
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Deals a new card, empties the called list and the draw order, sets the
  // clock to 2:00 and waits for a bet. A pot still on the table stays lost.
  // Adds 1 to `turns`; returns true when the featured-app banner is due
  // (turns is then 5).
  bool newGame();

  // Moves 5 or 10 credits from the balance into the pot, or back.
  Move add(int amount);
  Move takeBack(int amount);

  Start start();
  // One draw of 1 to 75 towards the draw order (a number already in it is
  // skipped). Returns true once the order holds all 45 numbers.
  bool drawStep();
  bool drawOrderComplete() const {
    return drawOrder_.size() == static_cast<std::size_t>(kDrawOrderLength);
  }
  // Calls the next number of the draw order and returns it; nothing when
  // the game is not running, the order is not complete or 41 are called.
  std::optional<int> call();
  // One second of the clock. The last tick counts the complete lines and
  // pays pot x (lines + 1) when there is at least one; returns true then.
  bool tick();
  // Marks an unmarked cell (1 to 25) while the game runs, when its number
  // has been called in this game.
  bool mark(int cell);

  State state() const { return state_; }
  const Card& card() const { return card_; }
  // The lines complete now, shown as soon as they are.
  LineSet shownLines() const { return completeLines(card_.marked); }
  // Counted when the clock runs out.
  int lineCount() const { return lineCount_; }
  double lastPayout() const { return lastPayout_; }
  bool won() const { return state_ == State::Over && lineCount_ > 0; }
  const std::vector<int>& drawOrder() const { return drawOrder_; }
  const std::vector<int>& called() const { return called_; }
  bool wasCalled(int number) const;
  const GameClock& clock() const { return clock_; }
  int pot() const { return pot_; }
  double balance() const { return balance_; }

  // Credits stored in `cs` by someone else (a rewarded video).
  void addStoredCredits(double amount) { balance_ += amount; }
  // A payout the store refused is in balance() but not yet in `cs`.
  bool balanceUnsaved() const { return unsaved_; }
  // Stores such a balance; true when nothing is left unsaved.
  bool saveBalance();

 private:
  bool write(double newBalance);

  engine::SaveStore& store_;
  engine::Random& random_;
  int& turns_;

  State state_ = State::Waiting;
  Card card_;
  GameClock clock_;
  std::vector<int> drawOrder_;
  std::vector<int> called_;
  int pot_ = 0;
  int lineCount_ = 0;
  double lastPayout_ = 0;
  double balance_ = 0;
  bool unsaved_ = false;
};

}  // namespace games::bingo
