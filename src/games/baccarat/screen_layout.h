#pragma once

#include <algorithm>

#include "engine/geometry.h"
#include "games/baccarat/rules.h"

namespace games::baccarat {

// Where everything lies on the table, relative to the middle of the content
// area; the rail keeps to the top edge and the chip row to the bottom.
struct Layout {
  Layout(double w1, double h1, double h) : w1(w1), h1(h1), top(h1 - h / 2), bottom(h1 + h / 2) {}

  double w1, h1, top, bottom;

  engine::Point at(double dx, double dy) const { return {w1 + dx, h1 + dy}; }

  // A released chip is staked on the first of these squares holding its
  // centre, tested player, banker, tie; it settles 20 units below the centre.
  static constexpr double kDropSquare = 160;
  engine::Point square(Spot s) const {
    switch (s) {
      case Spot::Player:
        return at(-150, 210);
      case Spot::Banker:
        return at(0, 150);
      case Spot::Tie:
        break;
    }
    return at(150, 210);
  }
  engine::Point settle(Spot s) const { return {square(s).x, square(s).y + 20}; }
  engine::Point stakeText(Spot s) const { return {square(s).x, square(s).y - 96}; }
  static constexpr double kSpotW = 140, kSpotH = 150;

  // The rail: home, the balance, the bet and help.
  double railY() const { return top + 52; }
  engine::Point home() const { return {w1 - 266, railY()}; }
  engine::Point help() const { return {w1 + 266, railY()}; }
  engine::Point balance() const { return {w1 - 95, railY()}; }
  engine::Point bet() const { return {w1 + 95, railY()}; }
  static constexpr double kRailButton = 66;
  static constexpr double kCaptionW = 120, kCaptionH = 30, kBoxW = 170, kBoxH = 46;
  // The widths the meters' and the spots' figures shrink to.
  static constexpr double kBoxRoom = 150, kStakeRoom = 120;

  // The two hands: a row of two cards each, the third card below the pair.
  static constexpr double kCardW = 100, kCardH = 150;
  engine::Point playerCard(int i) const {
    return i < 2 ? at(i == 0 ? -235 : -130, -205) : at(-182.5, -45);
  }
  engine::Point bankerCard(int i) const {
    return i < 2 ? at(i == 0 ? 130 : 235, -205) : at(182.5, -45);
  }
  // Cards come in from the top-left corner of the content area.
  engine::Point cardSource() const { return {0, top}; }
  engine::Point playerLabel() const { return at(-200, -322); }
  engine::Point bankerLabel() const { return at(200, -322); }
  engine::Point playerTotal() const { return at(-88, -322); }
  engine::Point bankerTotal() const { return at(88, -322); }
  static constexpr double kLabelW = 150, kLabelH = 48;

  // The result between the two hands, the notice in the middle.
  engine::Point result() const { return at(0, -125); }
  static constexpr double kResultSize = 160;
  engine::Point notice() const { return at(0, 0); }

  // The bottom row: the three chip stacks, then deal and reset (or next).
  double rowY() const { return std::min(h1 + 420, bottom - 60); }
  engine::Point stack(int i) const { return {w1 - 250 + 95.0 * i, rowY()}; }
  static constexpr double kChip = 84;
  engine::Point deal() const { return {w1 + 105, rowY()}; }
  engine::Point reset() const { return {w1 + 238, rowY()}; }
  engine::Point next() const { return {w1 + 170, rowY()}; }
  static constexpr double kDealW = 130, kResetW = 120, kButtonH = 62, kNextW = 200;
};

}  // namespace games::baccarat
