#pragma once

#include "engine/save_store.h"

namespace games::poker {

// The pending win `win`, shared by both poker machines: paid by a hand but
// not yet in `cs` until it is collected or lost on the double-up.
double pendingWin(const engine::SaveStore& store);
// win += amount and the tally under key grows by 1, together.
void addToWin(engine::SaveStore& store, double amount, const char* tally);
// cs += win and win = 0 (and bet = 0 when asked), together; returns what was paid.
double collectWin(engine::SaveStore& store, bool clearBet = false);
// The win doubles on a won double-up round; returns the new win.
double doubleWin(engine::SaveStore& store);
// The win is gone (a lost round, or a double-up left); bet = 0 too when asked.
void loseWin(engine::SaveStore& store, bool clearBet = false);

}  // namespace games::poker
