/*
 * Runs the same tables through two parsers and two writers, so that a number is read and written
 * alike whichever pair a build uses. The expected results are spelled out, so both agreeing on a
 * wrong answer fails too.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The strtod path stands in where the library has no floating-point
// charconv (the browser build); both must read and write alike.
TEST(NumberText, BothParsersAgree) {
  // The whole text must be a plain decimal number. strtod by itself would take " 1", "+1", "0x10"
  // and "inf", so that path has to refuse them; 1e999 is too large for a double and gives no
  // value.
  const struct {
    const char* text;
    std::optional<double> want;
  } cases[] = {
      {"0", 0.0},
      {"-12.5", -12.5},
      {"5000", 5000.0},
      {".5", 0.5},
      {"7.", 7.0},
      {"3e4", 30000.0},
      {"2.5E-1", 0.25},
      {"", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1x", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1e999", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::parseDouble(c.text), c.want) << '"' << c.text << '"';
    EXPECT_EQ(engine::parseDoubleByStrtod(c.text), c.want) << '"' << c.text << '"';
  }
}

TEST(NumberText, BothWritersGiveTheShortestFixedText) {
  // Fixed means no exponent, even for 1e22; shortest means just the digits needed to read the same
  // double back, 16 of them for 1/3.
  const struct {
    double value;
    const char* want;
  } cases[] = {{5000, "5000"},
               {0.1, "0.1"},
               {-2.5, "-2.5"},
               {123.456, "123.456"},
               {1e22, "10000000000000000000000"},
               {0.000125, "0.000125"},
               {1.0 / 3, "0.3333333333333333"}};
  for (const auto& c : cases) {
    EXPECT_EQ(engine::shortestFixed(c.value), c.want);
    EXPECT_EQ(engine::shortestFixedBySnprintf(c.value), c.want);
  }
}

}  // namespace
