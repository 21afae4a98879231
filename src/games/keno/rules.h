#pragma once

#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "games/keno/draw.h"

namespace games::keno {

enum class KenoState { Ready = 0, Busy = 1, Finished = 2 };

enum class Toggle { Marked, Unmarked, Refused, Ignored };
enum class Start { Started, TooFewSpots, NoBet, NotSaved, Ignored };

// What a settled draw came to.
struct Settlement {
  int catches = 0;
  int multiple = 0;  // of the bet; 0 for a lost draw
  int paid = 0;      // kenoBet x multiple, as shown
  double net = 0;    // what the balance gained (a loss: -kenoBet)
  double balance = 0;
  bool saved = true;  // the new balance is in the store
  bool won() const { return multiple > 0; }
};

// One added spot of a quick pick, and whether the board is full.
struct PickStep {
  int added = 0;  // 0: the number was already marked
  bool done = false;
};

// One visit's game of Keno. The bet is never taken from `cs`: the credits
// shown are the stored balance less the bet, and a settled draw writes only
// its net result, so leaving at any moment costs nothing. A write the store
// refuses is owed and written with the next one (or on leaving); the result
// itself stands.
class KenoGame {
 public:
  // Seeds the generator from the clock, creates the stored streaks when
  // absent and sets the first bet aside when the balance allows it.
  KenoGame(engine::SaveStore& store, engine::Random& random, const engine::WallClock& clock);

  Toggle toggleSpot(int n);
  // 1, 2 ... 10 and back to 1; false when nothing changed.
  bool raiseBet();
  bool eraseSpots();
  // Starts adding random spots up to ten (quickPickStep adds them); false
  // when the board is busy. A full board changes nothing and stays ready.
  bool quickPick();
  PickStep quickPickStep();
  Start playfn();
  // One 100 ms step of the draw started by playfn.
  StepResult drawStep();
  // Counts the catches, pays and sets the help for the next draw.
  Settlement settleDraw();
  // Forgets a finished draw's numbers; true when there was one.
  bool clearFinished();
  // Reads the stored balance again (help closed, credits arrived).
  void refreshCredits();
  // Writes a net result the store refused before; true when none is owed.
  bool saveOwed();

  const std::vector<int>& spots() const { return spots_; }
  const std::vector<int>& drawnNumbers() const { return drawn_; }
  bool isSpot(int n) const;
  bool isDrawn(int n) const;
  int kenoBet() const { return kenoBet_; }
  double credits() const { return credits_; }
  KenoState kenoState() const { return state_; }
  bool ready() const { return state_ == KenoState::Ready; }
  bool drawing() const { return drawing_; }
  int winStreak() const { return winStreak_; }
  int lossStreak() const { return lossStreak_; }
  const DrawHelp& help() const { return help_; }
  // The catches of the finished draw so far (0 before any).
  int catches() const { return countCatches(spots_, drawn_); }
  // The stored balance, with any result not yet written.
  double balance() const;

 private:
  void clearIfFinished() { clearFinished(); }
  void setCredits(double balance);

  engine::SaveStore& store_;
  engine::Random& random_;
  std::vector<int> spots_;
  std::vector<int> drawn_;
  int kenoBet_ = 0;
  double credits_ = 0;
  KenoState state_ = KenoState::Ready;
  bool drawing_ = false;
  bool picking_ = false;
  int winStreak_ = 0, lossStreak_ = 0;
  DrawHelp help_;
  bool unsaved_ = false;
  double owed_ = 0;
};

}  // namespace games::keno
