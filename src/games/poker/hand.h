#pragma once

#include <array>

#include "games/poker/cards.h"

namespace games::poker {

// One counter per position: the first card of each rank value (in position
// order) counts the cards of that value in the hand; every other counter is 1.
using RankCounts = std::array<int, kHandSize>;
RankCounts countRanks(const Hand& hand);

// The five values sorted ascending (s1 .. s5).
std::array<int, kHandSize> sortedValues(const Hand& hand);
// Sorted values s1 .. s5 with s(k) = s1 + k - 1.
bool consecutive(const std::array<int, kHandSize>& sorted);
// All five cards of one suit.
bool sameSuit(const Hand& hand);

// How many counters equal n / are at least n.
int countsEqual(const RankCounts& counts, int n);
bool anyAtLeast(const RankCounts& counts, int n);
// Some counter is at least big and a counter at another position at least small.
bool groupWithAnother(const RankCounts& counts, int big, int small);

}  // namespace games::poker
