#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/display.h"
#include "services/house_games.h"

namespace services {

struct HouseCard {
  std::shared_ptr<engine::Group> root;
  std::shared_ptr<engine::ImageButton> close;
};

// A full-screen card for one game of the collection, placed in parent with
// its top-left corner at (x, y): a veil that takes every touch, the house
// background, the game's name, tile and line, and a close button.
HouseCard buildHouseCard(engine::Group& parent, double w, double h, double x, double y,
                         const HouseGame& game, const std::string& name,
                         std::function<void()> onClose);

}  // namespace services
