#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decimal texts and doubles, the same on every standard library: some lack
// std::from_chars and std::to_chars for floating point.

// A whole text in from_chars' general format ("-12.5", "3e4"); nothing for
// junk, a leading '+', blanks, "inf"/"nan", or a value out of range.
std::optional<double> parseDouble(std::string_view text);
// Fixed notation with the fewest digits that read back as the same value.
std::string shortestFixed(double value);

// The same through strtod and snprintf, used where the library lacks the
// floating-point charconv; built everywhere so that tests compare the two.
std::optional<double> parseDoubleByStrtod(std::string_view text);
std::string shortestFixedBySnprintf(double value);

}  // namespace engine
