/*
 * Draws a strip for the next house game along the bottom edge, scaled as a whole by one factor.
 * The promotion layer owns the strip, and the weak reference to it tells whether it is shown.
 */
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
  // Tested before a game is taken, so a refused call does not use up a turn.
  if (position != "bottom" || shown()) return;
  const HouseGame& game = nextHouseGame();
  auto g = newGroup(promotionLayer(rt_.stage));
  g->name = "houseBanner";
  g->hitTestable = false;
  // Short areas get the smaller banner, as phones' banners follow the
  // screen's height: the games' bottom rows stay clear of it.
  const double height = heightFor(rt_.h), k = height / kHeight;
  const double y = rt_.h - height / 2;
  auto band = newRect(*g, rt_.w / 2, y, rt_.w, height, house::kDark);
  band->name = "houseBanner.band";
  band->stroke = house::kGold;
  band->strokeWidth = 2;
  newImage(*g, tileImage(game), 80 * k, 80 * k, 12 + 40 * k, y);
  // At full height k is 1: the tile spans 12 to 92 and the text starts at 104, leaving a gap of
  // 12.
  const double textX = 24 + 80 * k;
  newText(*g, std::string(game.name) + " - free to play", textX, y - 16 * k,
          TextStyle{"system-bold", 28 * k, house::kGold})
      ->anchorX = 0;
  newText(*g, game.line, textX, y + 20 * k, TextStyle{"system", 22 * k, house::kCream})->anchorX =
      0;
  view_ = g;
}

void HouseBanner::remove() {
  if (auto v = view_.lock()) v->removeSelf();
}

}  // namespace services
