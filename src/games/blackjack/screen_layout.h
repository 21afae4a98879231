#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace games::blackjack {

// Where everything lies on the table. Offsets are drawn for the 1140-unit
// area and squeezed vertically on shorter ones, so the rows never meet.
struct Layout {
  Layout(double w1, double h1, double h)
      : w1(w1), h1(h1), top(h1 - h / 2), k(std::min(1.0, h / 1140)) {}

  double w1, h1, top, k;

  double y(double offset) const { return h1 + offset * k; }
  engine::Point at(double dx, double dy) const { return {w1 + dx, y(dy)}; }

  static constexpr double kCardW = 140, kCardH = 203;
  // Each further card of a hand lies this far right of the one before.
  static constexpr double kCardStep = 35;
  // After a split the hands lie this far apart; the buttons follow.
  static constexpr double kHandGap = 280;
  static constexpr double kSmallButton = 0.6;

  // The rail along the top: home, balance, bet and help. Its picture is this
  // high with the shadow it casts; the rail itself ends at kRailEdge.
  static constexpr double kRailH = 110, kRailEdge = 70;
  double railY() const { return top + 38; }
  engine::Point home() const { return {w1 - 272, railY()}; }
  engine::Point help() const { return {w1 + 272, railY()}; }
  // The balance and the bet shrink to this width between home, the rail's
  // middle ornament and help.
  static constexpr double kRailFigureRoom = 176;
  engine::Point balance() const { return {w1 - 105, railY()}; }
  engine::Point bet() const { return {w1 + 105, railY()}; }
  engine::Point insurance() const { return {w1, top + 108}; }

  // Cards: the first card of each hand; the others follow to the right.
  engine::Point shoe() const { return at(235, -380); }
  engine::Point dealerCards() const { return at(-40, -285); }
  engine::Point playerCards() const { return at(-40, 150); }
  engine::Point splitCards(int hand) const { return at(hand == 1 ? -190 : -190 + kHandGap, 150); }
  engine::Point dealerTotal() const { return at(-170, -285); }
  engine::Point playerTotal() const { return at(-170, 150); }
  // Split totals sit under their hands, the small buttons below them.
  engine::Point splitTotal(int hand) const {
    return {splitCards(hand).x + kCardStep / 2, y(150) + kCardH / 2 + 36};
  }
  double smallButtonsY() const { return splitTotal(1).y + 62; }
  // The middle of hand `hand`'s row of small buttons.
  double smallButtonsX(int hand) const { return splitCards(hand).x + kCardStep / 2; }

  // The betting area and the rows below the player's cards.
  engine::Point prompt() const { return at(0, 150); }
  engine::Point pile() const { return at(0, 150); }
  engine::Point deal() const { return at(0, 320); }
  double actionsY() const { return y(320); }
  double chipsY() const { return y(455); }
  // The coach's line, where the chips lay before the deal: below every
  // button, clear of the split hands' small ones.
  engine::Point coach() const { return {w1, std::max(y(430), smallButtonsY() + 52)}; }

  // Messages in the middle of the table.
  // Every result picture shows at this size: as wide as the felt's printed
  // arc, so that none of its words peek out around a result.
  static constexpr double kResultW = 600, kResultH = 170;
  engine::Point result() const { return at(0, -72); }
  engine::Point insuranceOffer() const { return at(0, -60); }
};

}  // namespace games::blackjack
