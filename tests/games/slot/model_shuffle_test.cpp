/*
 * Checks the shuffle, which draws a 1-based position among the elements left and moves that
 * element to the result until the source list is empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shuffle.h"
#include "engine/random.h"

namespace {

TEST(Shuffle, EachDrawPicksAmongTheElementsStillLeft) {
  // 3 of {a,b,c,d} -> c; 1 of {a,b,d} -> a; 2 of {b,d} -> d; then b.
  engine::ScriptedRandom random{3, 1, 2, 1};
  std::vector<std::string> list{"a", "b", "c", "d"};
  EXPECT_EQ(app::shuffle(list, random), (std::vector<std::string>{"c", "a", "d", "b"}));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(random.pending(), 0u);
}

TEST(Shuffle, EmptyAndSingleLists) {
  engine::ScriptedRandom random{5};
  std::vector<int> none;
  EXPECT_TRUE(app::shuffle(none, random).empty());
  EXPECT_EQ(random.pending(), 1u);  // nothing drawn for an empty list
  // The scripted 5 lies past the end of a one-element list and is held to position 1.
  std::vector<int> one{7};
  EXPECT_EQ(app::shuffle(one, random), std::vector<int>{7});
  EXPECT_TRUE(one.empty());
}

TEST(Shuffle, KeepsEveryElementWithTheSharedGenerator) {
  engine::SharedRandom random(1234);
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<int> result = app::shuffle(list, random);
  // Sorting removes the generator's order, so the test asks just that nothing is lost or doubled.
  std::sort(result.begin(), result.end());
  EXPECT_EQ(result, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
