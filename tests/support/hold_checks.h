#pragma once

#include <gtest/gtest.h>

#include "games/poker/hold_analysis.h"
#include "games/poker/odds.h"

namespace testing_support {

// The coach's count of every hold of a hand against the tables' valuation:
// the same holds, in the same order, with the same values.
inline void expectSameHolds(const games::poker::PokerRules& rules,
                            const games::poker::DrawTables& tables,
                            const games::poker::Hand& hand) {
  const auto fast = games::poker::analyseHolds(rules, hand);
  const auto exact = tables.holds(hand);
  ASSERT_EQ(fast.size(), exact.size());
  for (std::size_t i = 0; i < fast.size(); ++i) {
    EXPECT_EQ(fast[i].held, exact[i].held) << "hold " << i;
    EXPECT_DOUBLE_EQ(fast[i].value, exact[i].value) << "hold " << i;
    EXPECT_DOUBLE_EQ(fast[i].hit, exact[i].hit) << "hold " << i;
  }
}

}  // namespace testing_support
