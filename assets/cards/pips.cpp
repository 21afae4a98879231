/*
 * Keeps one constant table of pip positions per rank and hands out a view of it, chosen by rank.
 * The tables last as long as the program, so a returned span stays valid and nothing is copied.
 */
#include "cards/pips.h"

namespace assets::cards {

namespace {

// Nines and tens have four rows in the outer columns, at 0, 1/3, 2/3 and 1.
constexpr double kThird = 1.0 / 3.0;

constexpr std::array<Pip, 1> kAce{{{0.5, 0.5}}};
constexpr std::array<Pip, 2> kTwo{{{0.5, 0}, {0.5, 1}}};
constexpr std::array<Pip, 3> kThree{{{0.5, 0}, {0.5, 0.5}, {0.5, 1}}};
constexpr std::array<Pip, 4> kFour{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr std::array<Pip, 5> kFive{{{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}}};
constexpr std::array<Pip, 6> kSix{{{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}}};
// The single middle pip lies halfway between the top two rows, so a seven looks different upside
// down; the eight adds its mirror at 0.75.
constexpr std::array<Pip, 7> kSeven{
    {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}}};
constexpr std::array<Pip, 8> kEight{
    {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}}};
constexpr std::array<Pip, 9> kNine{{{0, 0},
                                    {1, 0},
                                    {0, kThird},
                                    {1, kThird},
                                    {0.5, 0.5},
                                    {0, 2 * kThird},
                                    {1, 2 * kThird},
                                    {0, 1},
                                    {1, 1}}};
// The middle pips sit at 1/6 and 5/6, halfway between the outer rows on either side.
constexpr std::array<Pip, 10> kTen{{{0, 0},
                                    {1, 0},
                                    {0.5, kThird / 2},
                                    {0, kThird},
                                    {1, kThird},
                                    {0, 2 * kThird},
                                    {1, 2 * kThird},
                                    {0.5, 1 - kThird / 2},
                                    {0, 1},
                                    {1, 1}}};

}  // namespace

std::span<const Pip> pipLayout(int rank) {
  switch (rank) {
    case 1:
      return kAce;
    case 2:
      return kTwo;
    case 3:
      return kThree;
    case 4:
      return kFour;
    case 5:
      return kFive;
    case 6:
      return kSix;
    case 7:
      return kSeven;
    case 8:
      return kEight;
    case 9:
      return kNine;
    case 10:
      return kTen;
    // Court ranks and anything out of range get an empty span, so a loop over it draws nothing.
    default:
      return {};
  }
}

}  // namespace assets::cards
