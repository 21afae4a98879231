#include "app/amount.h"

#include <cmath>

#include "engine/number_text.h"

namespace app {

std::string formatAmount(double amount) {
  if (!std::isfinite(amount)) return "0";
  if (amount == 0) return "0";  // also folds -0
  // Fixed notation with the fewest digits that still read back the same value.
  return engine::shortestFixed(amount);
}

}  // namespace app
