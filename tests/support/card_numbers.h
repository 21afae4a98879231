#pragma once

// Card numbers by suit and rank (1 ace, 11 jack, 12 queen, 13 king), in the
// table's order: spades, hearts, clubs, diamonds.
constexpr int S(int rank) {
  return rank;
}
constexpr int H(int rank) {
  return 13 + rank;
}
constexpr int C(int rank) {
  return 26 + rank;
}
constexpr int D(int rank) {
  return 39 + rank;
}
