#pragma once

#include "engine/save_store.h"

namespace games::poker {

inline constexpr int kStakeUnit = 10;
inline constexpr int kMaxStake = 100;

enum class BetMaxAnswer {
  Accepted,
  Refused,    // cs cannot make the stake up to 100: the button goes dim
  NoCredits,  // cs below one unit: nothing happens
};

// The stake of a poker hand, kept in `bet` and taken from `cs` as it is
// placed; `repeatbet` offers the last finished hand's stake again (only in
// games with a repeat button). Every change writes its keys together and is
// saved at once; a write that fails throws and changes nothing.
class Stakes {
 public:
  Stakes(engine::SaveStore& store, bool withRepeat) : store_(store), withRepeat_(withRepeat) {}

  // Adds one unit; from 100 it starts again at 10, returning the 100. Allowed
  // when cs covers a unit or the stake is 100; returns whether it was.
  bool bet();
  BetMaxAnswer betMax();
  // Whether the last stake can be offered again; a repeatbet that cs cannot
  // cover is set to 0.
  bool repeatOffered();
  // Places the last stake again; false when it is not on offer.
  bool repeat();
  // The end of a hand: repeatbet takes the stake, and the stake goes to 0.
  void endHand();
  // The stake is given up (a table built afresh or left).
  void clear();

  int stake() const;
  double balance() const;
  int repeatStake() const;

 private:
  engine::SaveStore& store_;
  bool withRepeat_;
};

}  // namespace games::poker
