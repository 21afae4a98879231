/*
 * Moves credits between the balance `cs` and the stake `bet`, reading both afresh from the store
 * on each call, so the object itself holds no amounts. A hand starts with bet, betMax or repeat,
 * and endHand turns its stake into the next offer. In games with a repeat button, placing a stake
 * by hand withdraws that offer by zeroing `repeatbet`.
 */
#include "games/poker/stakes.h"

#include <cmath>

#include "games/poker/store_writes.h"

namespace games::poker {

namespace {

// A stake read back from the store: a whole number of units up to 100, or 0
// when the stored value is anything else (damaged or edited by hand).
int storedStake(const engine::SaveStore& store, const char* key) {
  const double v = engine::getNumber(store, key, 0);
  // The test is negated so that NaN, which fails both comparisons, is rejected too; 35 leaves a
  // remainder of 5 and also reads as 0.
  if (!(v >= 0 && v <= kMaxStake) || std::fmod(v, kStakeUnit) != 0) return 0;
  return static_cast<int>(v);
}

}  // namespace

int Stakes::stake() const {
  return storedStake(store_, "bet");
}

double Stakes::balance() const {
  return storedCredits(store_, "cs");
}

int Stakes::repeatStake() const {
  return withRepeat_ ? storedStake(store_, "repeatbet") : 0;
}

bool Stakes::bet() {
  double cs = balance();
  int bet = stake();
  if (!(cs >= kStakeUnit || bet == kMaxStake)) return false;
  // With a stake of 100 and cs 0, the 100 goes back first and one unit is then taken: bet 10, cs
  // 90.
  if (bet == kMaxStake) {
    cs += kMaxStake;
    bet = 0;
  }
  bet += kStakeUnit;
  cs -= kStakeUnit;
  if (withRepeat_) {
    writeTogether(store_, {{"repeatbet", 0.0}, {"bet", double(bet)}, {"cs", cs}});
  } else {
    writeTogether(store_, {{"bet", double(bet)}, {"cs", cs}});
  }
  return true;
}

BetMaxAnswer Stakes::betMax() {
  const double cs = balance();
  const int bet = stake();
  if (cs < kStakeUnit) return BetMaxAnswer::NoCredits;
  if (!(cs >= kMaxStake || cs + bet >= kMaxStake)) return BetMaxAnswer::Refused;
  // Only the missing part is charged: a stake of 30 with cs 70 just reaches 100 and leaves 0.
  const double left = cs - (kMaxStake - bet);
  if (withRepeat_) {
    writeTogether(store_, {{"repeatbet", 0.0}, {"bet", double(kMaxStake)}, {"cs", left}});
  } else {
    writeTogether(store_, {{"bet", double(kMaxStake)}, {"cs", left}});
  }
  return BetMaxAnswer::Accepted;
}

bool Stakes::repeatOffered() {
  const int last = repeatStake();
  if (last == 0) return false;
  if (balance() >= last) return true;
  store_.set("repeatbet", 0.0, true);
  return false;
}

bool Stakes::repeat() {
  // Only a table with nothing staked offers the repeat.
  if (stake() != 0 || !repeatOffered()) return false;
  const int last = repeatStake();
  // `repeatbet` keeps its value here; endHand later overwrites it with the stake played.
  writeTogether(store_, {{"bet", double(last)}, {"cs", balance() - last}});
  return true;
}

void Stakes::endHand() {
  if (withRepeat_) {
    writeTogether(store_, {{"repeatbet", double(stake())}, {"bet", 0.0}});
  } else {
    store_.set("bet", 0.0, true);
  }
}

void Stakes::clear() {
  store_.set("bet", 0.0, true);
}

}  // namespace games::poker
