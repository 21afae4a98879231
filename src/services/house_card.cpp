/*
 * Builds the card from back to front under one root group, so moving or removing the root takes
 * everything with it. The caller receives the root and the close button and decides when the card
 * goes.
 */
#include "services/house_card.h"

namespace services {

using namespace engine;

HouseCard buildHouseCard(Group& parent, double w, double h, double x, double y,
                         const HouseGame& game, const std::string& name,
                         std::function<void()> onClose) {
  HouseCard card;
  card.root = newGroup(parent);
  card.root->name = name;
  card.root->x = x, card.root->y = y;
  Group& g = *card.root;
  const double cx = w / 2, cy = h / 2;

  // Opaque black covers what the background picture leaves bare when the area is larger than 640
  // by 1136.
  auto veil = newRect(g, cx, cy, w, h, Color{0, 0, 0, 1});
  veil->onTouch = [](TouchEvent&) { return true; };
  veil->onTap = [](TapEvent&) { return true; };
  newImage(g, "ads/house_bg.png", 640, 1136, cx, cy)->hitTestable = false;

  // The background's header band sits 461 units above its centre; on short
  // screens keep the title inside the visible area.
  const double titleY = std::max(cy - 461, 70.0);
  // With a height of 1136 the title sits at 568 - 461 = 107; with 960 the difference is only 19,
  // so it stays at 70.
  auto title = newText(g, game.name, cx, titleY, TextStyle{"system-bold", 52, house::kGold});
  title->name = name + ".title";
  auto tile = newImage(g, tileImage(game), 441, 441, cx, cy - 40);
  tile->name = name + ".tile";
  auto line = newText(g, game.line, cx, cy + 230,
                      TextStyle{"system", 30, house::kCream, Align::Center, 520});
  line->name = name + ".line";

  // The button only calls onClose, so removing the card is up to that callback; an empty one is
  // allowed.
  card.close =
      newButton(g, "ads/close_off.png", "ads/close_on.png", house::kCloseSize, house::kCloseSize,
                w - 60, 60, [onClose = std::move(onClose)](TouchEvent&) {
                  if (onClose) onClose();
                });
  card.close->name = name + ".close";
  return card;
}

}  // namespace services
