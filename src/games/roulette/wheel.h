#pragma once

// The single-zero wheel as plain data: the pocket order, the colours and
// where each pocket lies on the wheel picture. Header-only and free of the
// runtime, so the art generator draws the very wheel the rules spin.

#include <array>

namespace games::roulette {

inline constexpr int kPockets = 37;

// Pocket index 1 to 37 (kWheel[index - 1]) to its number: the European
// wheel read counter-clockwise, starting with the pocket after 14.
inline constexpr std::array<int, kPockets> kWheel{
    20, 1, 33, 16, 24, 5, 10, 23, 8,  30, 11, 36, 13, 27, 6,  34, 17, 25, 2,
    21, 4, 19, 15, 32, 0, 26, 3,  35, 12, 28, 7,  29, 18, 22, 9,  31, 14};

inline constexpr std::array<int, 18> kRedNumbers{1,  3,  5,  7,  9,  12, 14, 16, 18,
                                                 19, 21, 23, 25, 27, 30, 32, 34, 36};
inline constexpr std::array<int, 18> kBlackNumbers{2,  4,  6,  8,  10, 11, 13, 15, 17,
                                                   20, 22, 24, 26, 28, 29, 31, 33, 35};

// The number in pocket `index`, or -1 outside 1 to 37.
constexpr int numberAt(int index) {
  return index >= 1 && index <= kPockets ? kWheel[index - 1] : -1;
}

// The pocket index that holds `number`, or 0 for a number not on the wheel.
constexpr int indexOf(int number) {
  for (int i = 0; i < kPockets; ++i)
    if (kWheel[i] == number) return i + 1;
  return 0;
}

enum class PocketColour { Green, Red, Black };

constexpr PocketColour colourOf(int number) {
  for (int n : kRedNumbers)
    if (n == number) return PocketColour::Red;
  for (int n : kBlackNumbers)
    if (n == number) return PocketColour::Black;
  return PocketColour::Green;
}

// Where pocket `index` lies on the wheel picture at rest, in degrees
// clockwise from the top: pocket 37 (number 14) at the top, the others
// following counter-clockwise one 37th of a turn apart.
constexpr double pocketAngle(int index) {
  return -360.0 * (index % kPockets) / kPockets;
}

// How far from the wheel's centre the ball lies in its pocket, in units of
// the 380-unit wheel picture.
inline constexpr double kBallOrbit = 109;
// Where the ball runs its laps: the track inside the rim.
inline constexpr double kBallTrack = 159;

// The spin: the wheel turns three whole turns clockwise, so it stops as it
// started; the ball, drawn at the top, runs two laps the other way and then
// turns on to the drawn pocket.
inline constexpr double kWheelTurn = 1080;
inline constexpr double kBallLaps = -720;
// The ball's extra turn after its laps to come to rest in pocket `index`.
constexpr double restAngle(int index) {
  return pocketAngle(index);
}
// The ball's final rotation, relative to the wheel's final rotation, is the
// pocket's own angle on the picture (modulo whole turns).
constexpr double ballFinalAngle(int index) {
  return kBallLaps + restAngle(index);
}

}  // namespace games::roulette
