#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/poker/machine.h"
#include "games/poker/odds.h"

namespace games::poker {

// The 32 holds of one dealt hand, valued as DrawTables::holds values them
// (every draw of the replaced positions from the 47 unseen cards, the same
// order best first) but without the tables: the draws of a hold are counted
// by their values, since a hand's code depends only on its values and on
// whether its cards that are not wild share one suit. About twenty thousand
// evaluations for a hand instead of millions, in small steps (one hold
// each, the hold of nothing split by its lowest drawn value), so that the
// coach can run it off the loop in pieces that fit a frame's budget.
class HoldAnalysis {
 public:
  // rules must outlive the analysis (the machines' rules are static).
  HoldAnalysis(const PokerRules& rules, const Hand& dealt);

  // Values the next piece; true once all 32 holds are valued.
  bool step();
  bool finished() const { return next_ == pieces_.size(); }
  // Every hold, best first (after the last step).
  std::vector<HoldValue> holds() const;

  static constexpr int kHolds = 1 << kHandSize;

 private:
  struct Tally {
    std::int64_t pay = 0, hits = 0;
  };
  // One piece of a hold: the draws whose lowest value is `lowest` (0: all).
  struct Piece {
    int set, lowest;
  };
  Tally valueDraws(int set, int lowest) const;

  const PokerRules& rules_;
  Hand dealt_;
  // Positions by card number ascending: bit i of a set holds order_[i], as
  // in DrawTables, so that equal values keep DrawTables' order.
  std::array<int, kHandSize> order_{};
  std::array<int, 15> unseen_{};                  // unseen cards of each value (2..14)
  std::array<std::array<bool, 15>, 4> inDeck_{};  // whether suit s of value v is unseen
  std::array<Tally, kHolds> tallies_{};
  std::vector<Piece> pieces_;
  std::size_t next_ = 0;
};

// All 32 at once (tests, the benchmark).
std::vector<HoldValue> analyseHolds(const PokerRules& rules, const Hand& dealt);

}  // namespace games::poker
