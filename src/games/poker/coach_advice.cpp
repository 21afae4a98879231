/*
 * Words the coach's lines and judges the player's hold. holdAdvice and drawVerdict join card names
 * and values; isBestPlay looks up the player's hold with holdOf and compares it with the first in
 * a list sorted best first.
 */
#include "games/poker/coach_advice.h"

#include <algorithm>
#include <cstdio>

namespace games::poker {

namespace {

constexpr const char* kDot = " \xC2\xB7 ";  // a middle dot between spaces

std::string cardsHeld(const Hand& dealt, const std::array<bool, kHandSize>& held,
                      int rowDirection) {
  std::string s;
  for (int i = 0; i < kHandSize; ++i) {
    // Position p for place i in the row as seen: with rowDirection -1, i = 0 gives p = 4.
    const int p = rowDirection < 0 ? kHandSize - 1 - i : i;
    if (!held[p]) continue;
    if (!s.empty()) s += ' ';
    s += card(dealt[p]).name;
  }
  return s.empty() ? "NOTHING" : s;
}

std::string multiple(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

}  // namespace

std::string holdAdvice(const Hand& dealt, const HoldValue& best, int rowDirection) {
  return "HOLD " + cardsHeld(dealt, best.held, rowDirection) + kDot + multiple(best.value);
}

std::string drawVerdict(const Hand& dealt, const HoldValue& best, const HoldValue& yours,
                        int rowDirection) {
  return "BEST HOLD " + cardsHeld(dealt, best.held, rowDirection) + kDot + multiple(best.value) +
         kDot + "YOURS " + multiple(yours.value);
}

const HoldValue& holdOf(const std::vector<HoldValue>& holds,
                        const std::array<bool, kHandSize>& held) {
  auto it =
      std::find_if(holds.begin(), holds.end(), [&](const HoldValue& h) { return h.held == held; });
  // A hold that is not in the list counts as the last, least valuable one. The list must not be
  // empty, which isBestPlay checks before calling.
  return it == holds.end() ? holds.back() : *it;
}

bool isBestPlay(const std::vector<HoldValue>& holds, const std::array<bool, kHandSize>& held) {
  // Values of equal holds come from the same sums; a tiny margin keeps a
  // tie a tie.
  return !holds.empty() && holdOf(holds, held).value >= holds.front().value - 1e-12;
}

}  // namespace games::poker
