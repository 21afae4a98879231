#pragma once

// Where every part of the craps layout lies, shared by the table art and the
// screen so that each bet's hit area is exactly where the art prints it.
// Landscape units as the player sees the turned phone: the origin at the
// centre of the table, x to the right, y down. The art is 1140 x 720; what
// matters lies within the 1140 x 640 that every phone shows.

#include <array>
#include <string_view>

#include "games/craps/bets.h"

namespace games::craps::layout {

struct Area {
  double x0, y0, w, h;
  constexpr double cx() const { return x0 + w / 2; }
  constexpr double cy() const { return y0 + h / 2; }
  constexpr double x1() const { return x0 + w; }
  constexpr double y1() const { return y0 + h; }
};

inline constexpr double kArtW = 1140, kArtH = 720;
// The part of the table laid out for play; the rest is felt.
inline constexpr double kPlayW = 1140, kPlayH = 640;

// --- the proposition block and the meters, on the left -------------------
inline constexpr double kPropX0 = -562, kPropW = 212;
inline constexpr Area kMeters{kPropX0, -314, kPropW, 78};
// The figures right of the meters' captions ("BALANCE", "ON TABLE") shrink to
// this width, so that they never reach the caption.
inline constexpr double kMeterRoom = kPropW - 92;
inline constexpr double kPairW = (kPropW - 6) / 2, kPairH = 58;
inline constexpr double pairY0(int row) {
  return -170 + row * (kPairH + 6);
}
inline constexpr Area kAnySeven{kPropX0, -226, kPropW, 50};
inline constexpr Area kAnyCraps{kPropX0, pairY0(4), kPropW, 50};
// Row 0: Hard 4, Hard 10; 1: Hard 6, Hard 8; 2: Horn 1-1, Horn 6-6;
// 3: Horn 1-2, Horn 5-6.
inline constexpr Area pairArea(int row, int column) {
  return {kPropX0 + column * (kPairW + 6), pairY0(row), kPairW, kPairH};
}

// --- the number boxes with their lay and place strips, along the top ------
inline constexpr double kBoxX0 = -336, kBoxPitch = 90, kBoxW = 86;
inline constexpr double kLayY0 = -314, kStripH = 38, kBoxH = 80;
inline constexpr Area numberBox(int i) {
  return {kBoxX0 + i * kBoxPitch, kLayY0 + kStripH, kBoxW, kBoxH};
}
inline constexpr Area layStrip(int i) {
  return {kBoxX0 + i * kBoxPitch, kLayY0, kBoxW, kStripH};
}
inline constexpr Area placeStrip(int i) {
  return {kBoxX0 + i * kBoxPitch, kLayY0 + kStripH + kBoxH, kBoxW, kStripH};
}
// The box of a point number (4, 5, 6, 8, 9, 10).
inline constexpr int boxIndex(int number) {
  return number < 7 ? number - 4 : number - 5;
}

inline constexpr Area kDontCome{208, kLayY0, 80, 2 * kStripH + kBoxH};
inline constexpr Area kCome{-336, -150, 624, 50};
inline constexpr Area kField{-336, -92, 624, 112};
inline constexpr Area kDontPassLong{-336, 28, 688, 52};
inline constexpr Area kDontPassSide{296, -150, 56, 178};
inline constexpr Area kPassLong{-336, 88, 756, 54};
inline constexpr Area kPassSide{360, -150, 60, 238};
inline constexpr Area kBig6{428, 82, 62, 66};
inline constexpr Area kBig8{496, 82, 62, 66};

// --- the controls -------------------------------------------------------------
inline constexpr double kBackX = 505, kBackY = -262;
inline constexpr double kInfoX = 512, kInfoY = 268, kInfoSize = 80;
inline constexpr double kChipButtonY = 282, kChipButtonX0 = -526, kChipButtonPitch = 64;
inline constexpr double kDie1X = -222, kDie2X = -144, kDiceY = 212;
inline constexpr double kWonY = 262;  // "You won:", the amount below it

// The hit area of each fixed position (the side strips are extra areas of
// Pass and Don't pass).
inline constexpr Area areaOf(Bet b) {
  if (isPlace(b)) return placeStrip(boxIndex(numberOf(b)));
  if (isLay(b)) return layStrip(boxIndex(numberOf(b)));
  switch (b) {
    case Bet::Pass:
      return kPassLong;
    case Bet::DontPass:
      return kDontPassLong;
    case Bet::Come:
      return kCome;
    case Bet::DontCome:
      return kDontCome;
    case Bet::Field:
      return kField;
    case Bet::Big6:
      return kBig6;
    case Bet::Big8:
      return kBig8;
    case Bet::AnySeven:
      return kAnySeven;
    case Bet::AnyCraps:
      return kAnyCraps;
    case Bet::Hard4:
      return pairArea(0, 0);
    case Bet::Hard10:
      return pairArea(0, 1);
    case Bet::Hard6:
      return pairArea(1, 0);
    case Bet::Hard8:
      return pairArea(1, 1);
    case Bet::Horn11:
      return pairArea(2, 0);
    case Bet::Horn66:
      return pairArea(2, 1);
    case Bet::Horn12:
      return pairArea(3, 0);
    default:
      return pairArea(3, 1);  // Horn 5-6
  }
}

struct Spot {
  double x, y, size;
};
// Where a bet's chip lies, clear of the words printed on its area and at
// least 4 units inside its borders, so that no chip straddles two areas.
inline constexpr Spot chipSpot(Bet b) {
  const Area a = areaOf(b);
  if (isPlace(b) || isLay(b)) return {a.x0 + 19, a.cy(), 30};
  if (isProposition(b)) return {a.x1() - 26, a.cy(), 42};
  switch (b) {
    case Bet::Pass:
      return {250, a.cy(), 46};
    case Bet::DontPass:
      return {210, a.cy(), 44};
    case Bet::Come:
      return {200, a.cy(), 42};
    case Bet::DontCome:
      return {a.cx(), a.y1() - 32, 50};
    case Bet::Field:
      return {232, a.cy() + 8, 53};
    default:
      return {a.cx(), a.cy() + 4, 50};  // Big 6, Big 8
  }
}
// In a number box: the come-point chip below and left, the don't-come-point
// chip above and left, the ON puck in the top right corner, and the numeral
// in the bottom right corner, where none of them covers it.
inline constexpr double kPointChip = 32;
inline constexpr Spot comePointSpot(int number) {
  const Area a = numberBox(boxIndex(number));
  return {a.x0 + 19, a.y1() - 19, kPointChip};
}
inline constexpr Spot dontComePointSpot(int number) {
  const Area a = numberBox(boxIndex(number));
  return {a.x0 + 19, a.y0 + 19, kPointChip};
}
inline constexpr Spot numeralSpot(int number) {
  const Area a = numberBox(boxIndex(number));
  return {a.x1() - 25, a.y1() - 19, 28};
}
inline constexpr Spot puckSpot(int number) {
  const Area a = numberBox(boxIndex(number));
  return {a.x1() - 24, a.y0 + 24, 45};
}

// A name for each position without spaces, for the screen's objects.
inline constexpr std::string_view betKey(Bet b) {
  constexpr std::array<std::string_view, kBetCount> keys{
      "pass",   "dontpass", "come",    "dontcome", "field",   "place4", "place5", "place6",
      "place8", "place9",   "place10", "lay4",     "lay5",    "lay6",   "lay8",   "lay9",
      "lay10",  "big6",     "big8",    "anyseven", "hard4",   "hard10", "hard6",  "hard8",
      "horn11", "horn66",   "horn12",  "horn56",   "anycraps"};
  return keys[static_cast<std::size_t>(index(b))];
}

}  // namespace games::craps::layout
