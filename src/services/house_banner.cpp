#include "services/house_networks.h"

#include "engine/runtime.h"
#include "services/house_games.h"
#include "services/promotion_layer.h"

namespace services {

using namespace engine;

HouseBanner::HouseBanner(Runtime& rt) : rt_(rt) {}

HouseBanner::~HouseBanner() {
  remove();
}

void HouseBanner::show(const std::string& position) {
  if (position != "bottom" || shown()) return;
  const HouseGame& game = nextHouseGame();
  auto g = newGroup(promotionLayer(rt_.stage));
  g->name = "houseBanner";
  g->hitTestable = false;
  const double y = rt_.h - kHeight / 2;
  auto band = newRect(*g, rt_.w / 2, y, rt_.w, kHeight, house::kDark);
  band->stroke = house::kGold;
  band->strokeWidth = 2;
  newImage(*g, tileImage(game), 80, 80, 52, y);
  newText(*g, std::string(game.name) + " - free to play", 104, y - 16,
          TextStyle{"system-bold", 28, house::kGold})
      ->anchorX = 0;
  newText(*g, game.line, 104, y + 20, TextStyle{"system", 22, house::kCream})->anchorX = 0;
  view_ = g;
}

void HouseBanner::remove() {
  if (auto v = view_.lock()) v->removeSelf();
}

}  // namespace services
