/*
 * Hands out a fixed table of games in rotation. A single index is shared by every caller, so any
 * advert that takes a game moves the turn on for the others as well.
 */
#include "services/house_games.h"

#include <array>
#include <cstddef>

namespace services {

namespace {
const std::array<HouseGame, 9> kGames = {{
    {1, "Bingo", "Beat the clock to a full line and take the pot!"},
    {2, "Baccarat", "Player, Banker or Tie: back your hunch."},
    {3, "Blackjack", "Beat the dealer to 21. Double, split, win!"},
    {4, "Roulette", "Place your chips and watch the wheel spin."},
    {5, "Slot Machine", "Line up the sevens for the top prize!"},
    {6, "Video Poker", "Jacks or Better: hold, draw and double up."},
    {7, "Deuces Wild", "Every deuce is wild. Chase the royal flush!"},
    {8, "Craps", "Roll the dice and ride the point."},
    {9, "Keno", "Pick your lucky spots and watch the draw."},
}};
std::size_t next = 0;
}  // namespace

const HouseGame& nextHouseGame() {
  const HouseGame& g = kGames[next];
  // Wraps at the table's size: after Keno at index 8, (8 + 1) % 9 gives 0 and Bingo comes round
  // again.
  next = (next + 1) % kGames.size();
  return g;
}

const HouseGame& upcomingHouseGame() {
  return kGames[next];
}

std::string tileImage(const HouseGame& g) {
  return "home/gameicon" + std::to_string(g.tile) + ".png";
}

}  // namespace services
