#pragma once

#include <vector>

#include "games/slot/model_types.h"

namespace games::slot {

struct LineWins {
  int win = 0;                // W, always a multiple of 10
  std::vector<int> wonLines;  // line numbers 1 to 5, ascending
};

// Each played line (1 to lines) whose three cells show one symbol pays that
// symbol's amount at bet; lines above the number played are not looked at.
LineWins evaluateWindow(const Window& window, int bet, int lines);

}  // namespace games::slot
