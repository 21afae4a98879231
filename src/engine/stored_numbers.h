#pragma once

#include <string>

#include "engine/save_store.h"

namespace engine {

// The store holds what was written, and a hand-edited or damaged store may
// hold anything. These are the one place where a stored number is made into
// something the game could have written itself.

// More credits than any run of play can win; below it a double still holds
// every half and hundredth of a credit.
constexpr double kMaxCredits = 1e12;

// A balance, stake or win: not a number reads as 0, a negative one as 0, one
// beyond kMaxCredits as kMaxCredits, and fractions are kept to hundredths (a
// Blackjack natural pays halves, Baccarat's commission hundredths).
double saneCredits(double v);
inline double getCredits(const SaveStore& s, const std::string& key, double fallback = 0) {
  return saneCredits(getNumber(s, key, fallback));
}

// A stored count or choice that the code turns into an integer: a whole
// number from lo to hi. Not a number reads as fallback; a number outside the
// range as the nearest end of it; a fraction is cut to the whole below.
long long saneWhole(double v, long long lo, long long hi, long long fallback);
inline long long getWhole(const SaveStore& s, const std::string& key, long long lo, long long hi,
                          long long fallback) {
  return saneWhole(getNumber(s, key, fallback), lo, hi, fallback);
}

}  // namespace engine
