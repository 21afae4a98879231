#pragma once

#include <array>
#include <cmath>

#include "engine/geometry.h"
#include "games/bingo/lines.h"

namespace games::bingo {

// Where everything lies, from the centre of the content area. Tall areas
// (more than 1024 units high) lift the header and the card and lower the
// betting row.
struct Layout {
  Layout(double w1, double h1, double h) : w1(w1), h1(h1), tall(h > 1024) {}

  double w1, h1;
  bool tall;

  engine::Point at(double dx, double dy) const { return {w1 + dx, h1 + dy}; }

  static constexpr double kCellW = 114, kCellH = 110;
  static constexpr std::array<double, 5> kColumnX = {-230, -116, -2, 112, 226};
  static constexpr std::array<double, 5> kRowY = {-123, -13, 97, 207, 317};
  static constexpr double kLineH = 16;

  engine::Point header() const { return at(0, tall ? -450 : -370); }
  engine::Point balance() const { return at(-254, tall ? -427 : -350); }
  engine::Point pot() const { return at(254, tall ? -427 : -350); }
  engine::Point clock() const { return at(40, tall ? -417 : -340); }
  engine::Point called() const { return at(0, tall ? -328 : -247); }
  engine::Point pause() const { return at(246, tall ? -326 : -242); }

  // The card and its lines sit 40 higher on tall areas.
  double cardLift() const { return tall ? -40 : 0; }
  engine::Point cell(int cell) const {
    return at(kColumnX[static_cast<std::size_t>(columnOf(cell) - 1)],
              kRowY[static_cast<std::size_t>(rowOf(cell) - 1)] + cardLift());
  }
  struct LinePlace {
    engine::Point at;
    double length, rotation;
  };
  LinePlace line(int line) const {
    static constexpr std::array<double, 5> rowY = {-130, 0, 105, 210, 310};
    static constexpr std::array<double, 5> columnX = {-230, -120, 0, 120, 230};
    switch (shapeOf(line)) {
      case LineShape::Row:
        return {at(0, rowY[static_cast<std::size_t>(line - 1)] + cardLift()), 570, 0};
      case LineShape::Column:
        return {at(columnX[static_cast<std::size_t>(line - 6)], 90 + cardLift()), 540, -90};
      case LineShape::Diagonal:
        break;
    }
    return {at(0, 100 + cardLift()), 650, line == 11 ? -135.0 : -45.0};
  }

  // The bottom row: home and help stay put; the pot's arrows and start go
  // lower on tall areas.
  engine::Point home() const { return at(-260, 433); }
  engine::Point help() const { return at(-160, 433); }
  double betRowY() const { return h1 + (tall ? 503 : 433); }
  static constexpr double kTakeBack5X = -74, kLabel5X = -51, kAdd5X = -30;
  static constexpr double kTakeBack10X = 26, kLabel10X = 50, kAdd10X = 70;
  static constexpr double kStartX = 231;

  // The result panel stands over the card, lifted with it on tall areas, so
  // that its title, amount and button keep clear of the won lines' places
  // (the pictures leave those bands empty).
  engine::Point resultPanel() const { return at(0, cardLift()); }
  engine::Point resultTitle() const { return at(0, -120 + cardLift()); }
  // Between the first two rows' lines, on the panel's solid band.
  engine::Point resultAmount() const { return at(0, -90 + cardLift()); }
  engine::Point newGame() const { return at(0, 150 + cardLift()); }
  // The pill drawn in the new-game picture: 320 by 72, from 29 above the
  // picture's centre (with a little room round it for the finger).
  bool onNewGameButton(engine::Point p) const {
    const engine::Point c = newGame();
    return std::abs(p.x - c.x) <= 170 && p.y >= c.y - 35 && p.y <= c.y + 49;
  }
  engine::Point helpClose() const { return at(260, -433); }
};

}  // namespace games::bingo
