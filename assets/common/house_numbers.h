#pragma once

// The returns the build worked out from the games' rules, for the help
// pages: the page and the rules cannot disagree.

#include <string>
#include <string_view>
#include <vector>

namespace assets {

struct HouseFigure {
  std::string bet;
  double rtp = 0;
  double hitFrequency = 0;
};

// The bets of one game in the order of its analysis; throws
// std::runtime_error when the build's table has none for it.
std::vector<HouseFigure> houseFigures(std::string_view game);
// One bet of a game by its name in the analysis; throws like houseFigures
// when it is not there, so a renamed bet fails the build, not the page.
HouseFigure houseFigure(std::string_view game, std::string_view bet);

// "97.30%".
std::string percentText(double fraction);

}  // namespace assets
