/*
 * Converts decimal text to doubles and doubles to their shortest fixed notation. Where the library
 * has floating-point charconv it does the work; elsewhere strtod and snprintf take over, with a
 * shape check in front and a read-back loop to find the shortest text. Text that cannot be parsed
 * whole gives an empty optional.
 */
#include "engine/number_text.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether text has the shape from_chars reads: -?digits[.digits][e[+-]digits].
bool decimalShape(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < t.size() && isDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
  }
  // Digits on one side of the point are enough: "5." and ".5" pass, "-" and "." do not.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exp = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == t.size();
}

}  // namespace

std::optional<double> parseDoubleByStrtod(std::string_view text) {
  // strtod alone would also take leading blanks, a '+', hexadecimal and "inf" or "nan", so the
  // shape is checked first.
  if (!decimalShape(text)) return std::nullopt;
  // strtod needs a terminating null, which a string_view does not promise.
  const std::string copy(text);
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

std::string shortestFixedBySnprintf(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  std::array<char, 400> buf{};
  // More digits after the point until the text reads back exactly.
  for (int digits = 0; digits < 340; ++digits) {
    // For 0.25, zero digits and one digit read back as other values, so the loop stops at two with
    // "0.25".
    const int n = std::snprintf(buf.data(), buf.size(), "%.*f", digits, value);
    if (n <= 0 || n >= static_cast<int>(buf.size())) break;
    if (std::strtod(buf.data(), nullptr) == value) return std::string(buf.data(), n);
  }
  // Reached only when no fixed text matched; 17 significant digits still identify the double,
  // though possibly with an exponent.
  std::snprintf(buf.data(), buf.size(), "%.17g", value);
  return buf.data();
}

// A discarded if-constexpr branch would still be compiled outside a template.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::optional<double> parseDouble(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars accepts "inf" and "nan" and stops quietly at trailing characters, as in "12px", so
  // both cases are rejected here.
  if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string shortestFixed(double value) {
  std::array<char, 400> buf{};
  const auto res =
      std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
  // to_chars writes no terminator, so the length comes from the returned pointer.
  return std::string(buf.data(), res.ptr);
}
#else
std::optional<double> parseDouble(std::string_view text) {
  return parseDoubleByStrtod(text);
}

std::string shortestFixed(double value) {
  return shortestFixedBySnprintf(value);
}
#endif

}  // namespace engine
