#include "backend/sdl/lru.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using backend::sdl::Lru;

TEST(Lru, DropsTheLeastRecentlyUsedPastItsCount) {
  Lru<int> lru(2);
  lru.put("a", 1);
  lru.put("b", 2);
  ASSERT_NE(lru.find("a"), nullptr);  // a is now the most recent
  lru.put("c", 3);
  EXPECT_EQ(lru.find("b"), nullptr);
  EXPECT_EQ(*lru.find("a"), 1);
  EXPECT_EQ(*lru.find("c"), 3);
  EXPECT_EQ(lru.size(), 2u);
}

TEST(Lru, KeepsItsBytesWithinTheBudget) {
  Lru<int> lru(100, 1000);
  lru.put("a", 1, 400);
  lru.put("b", 2, 400);
  EXPECT_EQ(lru.bytes(), 800u);
  lru.put("c", 3, 400);  // over: a goes
  EXPECT_EQ(lru.find("a"), nullptr);
  EXPECT_EQ(lru.bytes(), 800u);
  lru.put("b", 5, 100);  // a replaced entry counts its new size
  EXPECT_EQ(lru.bytes(), 500u);
  EXPECT_EQ(*lru.find("b"), 5);
  // One larger than the whole budget stays, alone, until the next put.
  lru.put("huge", 4, 5000);
  EXPECT_EQ(lru.size(), 1u);
  EXPECT_EQ(*lru.find("huge"), 4);
  lru.put("d", 6, 10);
  EXPECT_EQ(lru.find("huge"), nullptr);
  EXPECT_EQ(lru.bytes(), 10u);
  lru.clear();
  EXPECT_EQ(lru.bytes(), 0u);
  EXPECT_EQ(lru.size(), 0u);
}

}  // namespace
