// The one rule for stored numbers the game could never have written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/stored_numbers.h"

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(StoredNumbers, CreditsReadAsTheNearestSaneAmount) {
  struct Case {
    double stored, read;
  };
  // Amounts keep two decimals, so 12.3456789 reads as 12.35 and the tiny 4.9e-324 as 0. Negatives
  // and NaN become 0, while 1e308 and infinity stop at kMaxCredits. 2147483648 passes unchanged,
  // so credits may exceed a 32-bit int.
  for (const Case& c :
       {Case{5000, 5000}, Case{62.5, 62.5}, Case{0.95, 0.95}, Case{0, 0}, Case{-5, 0},
        Case{-kInf, 0}, Case{kNaN, 0}, Case{4.9e-324, 0}, Case{1e308, kMaxCredits},
        Case{kInf, kMaxCredits}, Case{12.3456789, 12.35}, Case{2147483648.0, 2147483648.0}}) {
    EXPECT_EQ(saneCredits(c.stored), c.read) << c.stored;
  }
  MemoryStore s;
  EXPECT_EQ(getCredits(s, "cs"), 0) << "absent";
  // Text holding a number is parsed first and then held to the same floor, so "-5" gives 0.
  s.set("cs", Value{std::string("-5")});
  EXPECT_EQ(getCredits(s, "cs"), 0);
  s.set("cs", Value{true});
  EXPECT_EQ(getCredits(s, "cs"), 1);
}

TEST(StoredNumbers, WholeNumbersAreBroughtIntoTheirRangeBeforeTheyAreCast) {
  struct Case {
    double stored;
    long long read;
  };
  // The range is 0 to 100 and the fallback 3 is for NaN alone; infinity still clamps to 100.
  // Fractions are cut, not rounded: 7.9 gives 7.
  for (const Case& c :
       {Case{7, 7}, Case{7.9, 7}, Case{-1, 0}, Case{-1e308, 0}, Case{1e308, 100}, Case{kInf, 100},
        Case{kNaN, 3}, Case{2147483647.0, 100}, Case{-2147483648.0, 0}, Case{4.9e-324, 0}}) {
    EXPECT_EQ(saneWhole(c.stored, 0, 100, 3), c.read) << c.stored;
  }
  MemoryStore s;
  s.set("n", Value{std::string("text")});
  EXPECT_EQ(getWhole(s, "n", 1, 5, 1), 1);
}

}  // namespace
}  // namespace engine
