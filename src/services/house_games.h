#pragma once

#include <string>

#include "engine/geometry.h"

namespace services {

// The games of this collection that the house adverts promote.
struct HouseGame {
  int tile;  // "home/gameicon<tile>.png"
  const char* name;
  const char* line;
};

// The games in turn, so successive adverts promote different ones.
const HouseGame& nextHouseGame();
// The game nextHouseGame gives next, without moving on.
const HouseGame& upcomingHouseGame();
std::string tileImage(const HouseGame& g);

namespace house {
inline const engine::Color kGold = engine::Color::hex(0xE3B341);
inline const engine::Color kCream = engine::Color::hex(0xFFF6E0);
inline const engine::Color kDark = engine::Color::hex(0x1F2428);
inline const engine::Color kRed = engine::Color::hex(0xC62828);
constexpr double kCloseSize = 72;
}  // namespace house

}  // namespace services
