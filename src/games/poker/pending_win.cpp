/*
 * Carries a poker win through the save store: a paying hand adds to `win`, a double-up round
 * doubles or clears it, and collecting moves it into `cs`. Changes to several keys go through
 * writeTogether, which puts earlier writes back when a later one fails.
 */
#include "games/poker/pending_win.h"

#include "games/poker/store_writes.h"

namespace games::poker {

double pendingWin(const engine::SaveStore& store) {
  return storedCredits(store, "win");
}

void addToWin(engine::SaveStore& store, double amount, const char* tally) {
  const double tallied = engine::getNumber(store, tally, 0);
  writeTogether(store, {{"win", pendingWin(store) + amount}, {tally, tallied + 1}});
}

// With cs 50 and win 30, cs becomes 80 and 30 is returned; a win of 0 still writes, so the bet can
// be cleared.
double collectWin(engine::SaveStore& store, bool clearBet) {
  const double win = pendingWin(store);
  const double cs = storedCredits(store, "cs") + win;
  if (clearBet) {
    writeTogether(store, {{"cs", cs}, {"win", 0.0}, {"bet", 0.0}});
  } else {
    writeTogether(store, {{"cs", cs}, {"win", 0.0}});
  }
  return win;
}

double doubleWin(engine::SaveStore& store) {
  const double win = 2 * pendingWin(store);
  store.set("win", win, true);
  return win;
}

void loseWin(engine::SaveStore& store, bool clearBet) {
  if (clearBet) {
    writeTogether(store, {{"win", 0.0}, {"bet", 0.0}});
  } else {
    store.set("win", 0.0, true);
  }
}

}  // namespace games::poker
