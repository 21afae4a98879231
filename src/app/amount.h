#pragma once

#include <string>

namespace app {

// The shortest decimal form of a balance or stake: 5000, 62.5, 12. Amounts
// that are not finite numbers read "0" rather than leaking "nan" on screen.
std::string formatAmount(double amount);

}  // namespace app
