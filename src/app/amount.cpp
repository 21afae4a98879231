#include "app/amount.h"

#include <array>
#include <charconv>
#include <cmath>

namespace app {

std::string formatAmount(double amount) {
  if (!std::isfinite(amount)) return "0";
  if (amount == 0) return "0";  // also folds -0
  // Fixed notation with the fewest digits that still read back the same value.
  std::array<char, 400> buf{};
  const auto res =
      std::to_chars(buf.data(), buf.data() + buf.size(), amount, std::chars_format::fixed);
  return std::string(buf.data(), res.ptr);
}

}  // namespace app
