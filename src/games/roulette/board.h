#pragma once

// Where every field of the betting layout lies, in units from the layout's
// top-left corner (the top of the zero field). Header-only: the art of the
// layout and the screen's hit areas are placed by the same numbers.

namespace games::roulette::board {

inline constexpr double kCellW = 38, kCellH = 65;  // one number
inline constexpr double kZeroW = 35;               // the tall zero field
inline constexpr double kColumnW = 35;             // the "2 to 1" fields
inline constexpr double kDozenH = 40, kEvenH = 35;
inline constexpr double kGridW = 12 * kCellW, kGridH = 3 * kCellH;
inline constexpr double kWidth = kZeroW + kGridW + kColumnW;
inline constexpr double kHeight = kGridH + kDozenH + kEvenH;
inline constexpr double kGridLeft = kZeroW;
inline constexpr double kDozenW = 4 * kCellW, kEvenW = 2 * kCellW;

struct At {
  double x = 0, y = 0;
};

// The centre of number n's cell; column c (1 to 12) holds 3c - 2 at the
// bottom, 3c - 1 in the middle and 3c at the top. 0 is the zero field.
constexpr At cell(int n) {
  if (n <= 0) return {kZeroW / 2, kGridH / 2};
  const int column = (n - 1) / 3, row = 2 - (n - 1) % 3;  // row 0 at the top
  return {kGridLeft + (column + 0.5) * kCellW, (row + 0.5) * kCellH};
}
// Column spot 0 ends the top row (3, 6 ... 36), 2 the bottom one.
constexpr At column(int ordinal) {
  return {kGridLeft + kGridW + kColumnW / 2, (ordinal + 0.5) * kCellH};
}
constexpr At dozen(int ordinal) {
  return {kGridLeft + (ordinal + 0.5) * kDozenW, kGridH + kDozenH / 2};
}
// 1-18, even, black, red, odd, 19-36 from left to right.
constexpr At evenMoney(int ordinal) {
  return {kGridLeft + (ordinal + 0.5) * kEvenW, kGridH + kDozenH + kEvenH / 2};
}
// The trios sit on the zero field's edge, level with the border of the top
// and middle rows (0-2-3) or the middle and bottom rows (0-1-2).
constexpr At trio(int ordinal) {
  return {kGridLeft, (ordinal + 1) * kCellH};
}

}  // namespace games::roulette::board
