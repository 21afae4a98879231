#pragma once

#include <deque>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "games/slot/model_evaluate.h"
#include "games/slot/model_targets.h"
#include "games/slot/model_types.h"

namespace games::slot {

// The answer to bet one, lines and bet max. RefusedBackToOne is the refused
// step from 5 lines back to 1, which the screen passes over in silence. Busy:
// a spin awaits its evaluation or free spins are still owed.
enum class Choice { Accepted, Refused, RefusedBackToOne, Busy };
enum class SpinResult { Started, Refused, Busy };

struct Evaluation {
  int win = 0;                // W
  std::vector<int> wonLines;  // 1 to 5, ascending
  int freeSpinsAwarded = 0;   // 0, or 2, 3, 5, 20 when turns just became 25, 50, 100, 500
};

// The slot machine for one visit: strips, bet, lines, balance, loss streak
// and free spins. Every write of cs, highscore, lines_selected and theme is
// saved at once. A write the store cannot make throws std::runtime_error from
// the operation that made it, and the model stays as it was before it.
class SlotModel {
 public:
  // Shuffles the three strips, stores lines_selected = 1 and theme = 1 when
  // absent (a store that refuses only logs it), reads L from lines_selected
  // and the balance from cs; b = 1.
  SlotModel(engine::SaveStore& store, engine::Random& random, const engine::WallClock& clock,
            int& turns);
  // Credits whatever instalments are still owed, as leaving does.
  ~SlotModel();
  SlotModel(const SlotModel&) = delete;
  SlotModel& operator=(const SlotModel&) = delete;

  Choice selectBetOne();
  Choice selectLines();
  Choice betMax();

  // A paid spin: takes the stake b x L from cashleft and starts the spin.
  SpinResult spin();
  // The next free spin; Refused when none is owed.
  SpinResult freeSpin();

  // After the reels have stopped on targets(): pays the played lines at the
  // spin's bet, queues ten instalments of a win and awards free spins by the
  // turn count. Without a spin to evaluate it returns an empty result and
  // changes nothing.
  Evaluation evaluate();

  // One instalment (W / 10) of the oldest win still being paid, added to
  // cashleft and stored in cs; returns it, or 0 when nothing is owed. Each
  // win owes exactly ten calls, whatever spins start in between.
  int payInstalment();
  // Everything still owed, at once (leaving the screen); returns it.
  int payOwed();

  bool nextSpinIsFree() const { return freeSpins_ > 0; }
  // A spin was started and not evaluated yet.
  bool spinning() const { return spinning_; }

  const Strips& strips() const { return strips_; }
  // The middle-row symbols of the current or last spin. Before the first
  // spin, strip position 6 of each reel: the reels are laid out from
  // position 1 at the top of the strip, and the middle row shows position 6.
  const Targets& targets() const { return targets_; }
  // The window for targets().
  Window window() const { return windowFor(strips_, targets_); }

  int bet() const { return bet_; }      // b
  int lines() const { return lines_; }  // L
  int stake() const { return bet_ * lines_; }
  double cashleft() const { return cashleft_; }
  // Credits already stored in `cs` by someone else (a rewarded video).
  void addStoredCredits(double amount) { cashleft_ += amount; }
  int lossStreak() const { return streak_.losses; }    // s
  int threshold() const { return streak_.threshold; }  // T
  int freeSpins() const { return freeSpins_; }         // F
  int lastWin() const { return lastWin_; }
  int owed() const;
  int theme() const { return theme_; }

 private:
  Choice choose(int newBet, int newLines);
  bool busy() const { return spinning_ || freeSpins_ > 0; }
  void spinnerfn();
  void storeBalance(double balance);

  engine::SaveStore& store_;
  engine::Random& random_;
  const engine::WallClock& clock_;
  int& turns_;

  Strips strips_{};
  Targets targets_{};
  int theme_ = 1;
  int bet_ = 1;
  int lines_ = 1;
  double cashleft_ = 0;
  Streak streak_;
  int freeSpins_ = 0;
  int lastWin_ = 0;
  bool spinning_ = false;
  // The bet and lines the current spin was started with; it pays by them.
  int spinBet_ = 1;
  int spinLines_ = 1;
  // One entry per instalment still owed, oldest first.
  std::deque<int> instalments_;
};

}  // namespace games::slot
