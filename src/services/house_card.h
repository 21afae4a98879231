#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/display.h"
#include "services/house_games.h"
#include "services/overlay_frame.h"

namespace engine {
class Runtime;
}

namespace services {

struct HouseCard {
  std::shared_ptr<engine::Group> root;
  std::shared_ptr<engine::ImageButton> close;
  // The frame it covers, in the root's own units.
  OverlayFrame frame{};
  // Where a video card puts its progress bar: the centre and the width that
  // keeps it clear of the picture's chip stacks.
  engine::Point barAt{};
  double barW = 0;
};

// A full-screen card for one game of the collection, laid out for the frame
// the player sees now (every content area, upright or on a sideways table):
// a veil that takes every touch, the house background drawn for that frame,
// the game's name, tile and line, and a close button.
HouseCard buildHouseCard(engine::Group& parent, const engine::Runtime& rt, const HouseGame& game,
                         const std::string& name, std::function<void()> onClose);

// The pictures buildHouseCard shows for that game on the frame the player
// sees now.
std::vector<std::string> houseCardPictures(const engine::Runtime& rt, const HouseGame& game);

}  // namespace services
