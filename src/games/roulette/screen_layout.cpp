#include "games/roulette/screen_layout.h"

namespace games::roulette {

engine::Point Layout::spot(const Spot& s) const {
  switch (s.kind) {
    case SpotKind::Trio:
      return onBoard(board::trio(s.ordinal));
    case SpotKind::Column:
      return onBoard(board::column(s.ordinal));
    case SpotKind::Dozen:
      return onBoard(board::dozen(s.ordinal));
    case SpotKind::EvenMoney:
      return onBoard(board::evenMoney(s.ordinal));
    default:
      break;
  }
  // A number, a split or a corner lies in the middle of its numbers' cells:
  // on the cell, on the border between two, or on the crossing of four.
  engine::Point sum;
  for (int n : s.numbers) {
    const engine::Point c = cell(n);
    sum.x += c.x, sum.y += c.y;
  }
  const double k = static_cast<double>(s.numbers.size());
  return {sum.x / k, sum.y / k};
}

engine::Size Layout::hitArea(SpotKind kind) {
  switch (kind) {
    case SpotKind::Zero:
      return {35, 220};
    case SpotKind::Straight:
    case SpotKind::RowSplit:
      return {20, 30};
    case SpotKind::StreetSplit:
    case SpotKind::Trio:
    case SpotKind::Corner:
      return {20, 20};
    case SpotKind::Column:
      return {35, 65};
    case SpotKind::Dozen:
      return {160, 40};
    case SpotKind::EvenMoney:
      return {75, 35};
  }
  return {20, 20};
}

}  // namespace games::roulette
