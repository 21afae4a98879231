/*
 * Compares each played line with its symbol on reel 0 and adds up the pay, so one window can win
 * on several lines.
 */
#include "games/slot/model_evaluate.h"

namespace games::slot {

LineWins evaluateWindow(const Window& window, int bet, int lines) {
  LineWins result;
  // A count above kLines plays no extra line.
  for (int line = 1; line <= kLines && line <= lines; ++line) {
    const auto& rows = kLineRows[line - 1];
    const int first = window[static_cast<int>(rows[0])][0];
    bool same = true;
    for (int reel = 1; reel < kReels; ++reel) {
      same = same && window[static_cast<int>(rows[reel])][reel] == first;
    }
    if (!same) continue;
    result.win += linePay(first, bet);
    result.wonLines.push_back(line);
  }
  return result;
}

}  // namespace games::slot
