#pragma once

#include "engine/geometry.h"
#include "games/roulette/board.h"
#include "games/roulette/spots.h"

namespace games::roulette {

// Where everything lies on the table, for any content height: the rail at
// the top, the controls along the bottom, the betting layout above them and
// the wheel centred in the room that is left.
struct Layout {
  Layout(double w1, double h) : w1(w1), h(h) {}

  double w1, h;

  static constexpr double kWheelW = 380, kWheelH = 382;
  static constexpr double kChip = 48, kChipButton = 53;
  static constexpr double kPopupW = 314, kPopupH = 116;
  // The layout's picture reaches this far beyond its fields on every side.
  static constexpr double kBoardMargin = 10;
  // The rail's amount boxes, and the width their figures shrink to.
  static constexpr double kAmountBoxW = 190, kAmountBoxH = 62, kAmountRoom = 166;

  // The rail: balance left, help in the middle, stake right.
  double railY() const { return 46; }
  engine::Point balance() const { return {w1 - 215, railY()}; }
  engine::Point help() const { return {w1, railY()}; }
  engine::Point stake() const { return {w1 + 215, railY()}; }

  // The controls: home, the chips 100, 50 and 10, undo and spin.
  double controlsY() const { return h - 50; }
  engine::Point home() const { return {w1 - 262, controlsY()}; }
  engine::Point chipButton(int value) const {
    return {w1 + (value == 100 ? -180 : value == 50 ? -116 : -52), controlsY()};
  }
  engine::Point undo() const { return {w1 + 66, controlsY()}; }
  engine::Point spin() const { return {w1 + 202, controlsY()}; }

  // The betting layout and what lies on it.
  double boardLeft() const { return w1 - board::kWidth / 2; }
  double boardTop() const { return h - 100 - board::kHeight; }
  engine::Point boardCentre() const {
    return {boardLeft() + board::kWidth / 2, boardTop() + board::kHeight / 2};
  }
  engine::Point onBoard(board::At a) const { return {boardLeft() + a.x, boardTop() + a.y}; }
  engine::Point cell(int n) const { return onBoard(board::cell(n)); }
  engine::Point spot(const Spot& s) const;
  static engine::Size hitArea(SpotKind kind);

  engine::Point prompt() const { return {w1, boardTop() - 30}; }
  engine::Point wheel() const { return {w1, (railY() + 32 + boardTop() - 56) / 2}; }
  // Over the betting layout, 200 below the middle of the screen.
  engine::Point popup() const { return {w1, h / 2 + 200}; }
};

}  // namespace games::roulette
