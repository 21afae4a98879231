#pragma once

#include "engine/geometry.h"
#include "games/poker/cards.h"

namespace games::poker {

// Where everything lies on a sideways poker table. Offsets are landscape
// units from the centre (x to the right, y down, as the player holds the
// phone turned); at() gives the portrait point, so that with every element
// turned -90 degrees the table reads upright. The rows along the long edges
// follow the area's size; the card row stays in the middle.
struct Layout {
  Layout(double w, double h) : w1(w / 2), h1(h / 2), wide(h), high(w) {}

  double w1, h1;
  double wide, high;  // the landscape size

  engine::Point at(double x, double y) const { return {w1 + y, h1 - x}; }

  static constexpr double kCardW = 140, kCardH = 203;
  static constexpr double kCardStep = 165;
  static constexpr double kCardsY = -45;
  static constexpr double kHoldW = 120, kHoldH = 40;
  // Below the double-up offer, above the bottom rail.
  static constexpr double kCoachY = 207;
  // The coach's frame reaches this far beyond a card all round.
  static constexpr double kCoachMargin = 10;

  // Position p (0..4) of the card row; direction -1 runs it the other way.
  engine::Point card(int p, int direction = 1, double step = kCardStep, double y = kCardsY) const {
    return at(direction * (p - 2) * step, y);
  }
  engine::Point hold(int p, int direction = 1, double step = kCardStep, double y = kCardsY,
                     double cardH = kCardH) const {
    return at(direction * (p - 2) * step, y + cardH * 0.34);
  }

  double topRow() const { return -high / 2 + 52; }
  double bottomRow() const { return high / 2 - 58; }
  double leftEdge() const { return -wide / 2; }
  double rightEdge() const { return wide / 2; }

  engine::Point home() const { return at(leftEdge() + 58, topRow()); }
  engine::Point balance() const { return at(-215, topRow()); }
  engine::Point bet() const { return at(-20, topRow()); }
  engine::Point winPaid() const { return at(165, topRow()); }
  engine::Point payTableButton() const { return at(rightEdge() - 110, topRow()); }
  engine::Point msg() const { return at(0, -196); }
  static constexpr double kResultsY = 98;
  engine::Point result1(double y = kResultsY) const { return at(0, y); }
  engine::Point result2(double y = kResultsY) const { return at(0, y + 36); }
  engine::Point credits() const { return at(0, 172); }
  engine::Point coach(double y = kCoachY) const { return at(0, y); }
  engine::Point betButton() const { return at(-360, bottomRow()); }
  engine::Point betMaxButton() const { return at(-200, bottomRow()); }
  engine::Point dealButton() const { return at(330, bottomRow()); }
  engine::Point title() const { return at(62, bottomRow()); }
  // The offer lies under the cards; drop moves it further down.
  engine::Point offerBanner(double drop = 0) const { return at(0, 112 + drop); }
  engine::Point offerCaption(double drop = 0) const { return at(0, 170 + drop); }
  engine::Point yes(double drop = 0) const { return at(-340, 140 + drop); }
  engine::Point no(double drop = 0) const { return at(340, 140 + drop); }
  engine::Point centre() const { return at(0, 0); }
};

}  // namespace games::poker
