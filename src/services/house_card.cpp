#include "services/house_card.h"

#include <algorithm>

#include "engine/runtime.h"
#include "services/house_backgrounds.h"

namespace services {

using namespace engine;

namespace {
// The background's header band runs from 32 to 182 units below its top edge;
// its chip stacks stand in the bottom corners.
constexpr double kHeaderMid = 107, kHeaderBottom = 182;
constexpr double kTileMax = 441, kBarMax = 440;
}  // namespace

HouseCard buildHouseCard(Group& parent, const Runtime& rt, const HouseGame& game,
                         const std::string& name, std::function<void()> onClose) {
  HouseCard card;
  card.root = newGroup(parent);
  card.root->name = name;
  card.frame = placeOnFrame(*card.root, rt);
  Group& g = *card.root;
  const double w = card.frame.w, h = card.frame.h;
  const double cx = w / 2, cy = h / 2;

  auto veil = newRect(g, cx, cy, w, h, Color{0, 0, 0, 1});
  veil->onTouch = [](TouchEvent&) { return true; };
  veil->onTap = [](TapEvent&) { return true; };
  // The picture drawn for this frame covers it exactly (the 1140-high area
  // takes the 1136-high one, scaled by a hair).
  const HouseFrame& drawn = houseFrameFor(w, h);
  const double k = std::max(w / drawn.w, h / drawn.h);
  newImage(g, houseBackgroundName(drawn), drawn.w * k, drawn.h * k, cx, cy)->hitTestable = false;

  auto title =
      newText(g, game.name, cx, kHeaderMid * k, TextStyle{"system-bold", 52, house::kGold});
  title->name = name + ".title";
  const double top = kHeaderBottom * k;
  double tileSize, lineW;
  Point tileAt, lineAt;
  if (card.frame.landscape()) {
    // The tile on the left, clear of the chip stack below it; its line and
    // the progress bar in the room to its right.
    tileSize = std::min({kTileMax, h - top - 150, w * 0.40});
    tileAt = {std::max(w * 0.30, 160 + tileSize / 2), (top + h - 130) / 2};
    const double right = tileAt.x + tileSize / 2 + 60;
    lineW = std::min(520.0, w - 40 - right);
    lineAt = {(right + w - 40) / 2, tileAt.y - 50};
    card.barAt = {lineAt.x, tileAt.y + 50};
    card.barW = std::min(kBarMax, lineW);
  } else {
    // Tile, line and bar in one column, centred between header and footer.
    tileSize = std::min(kTileMax, h - 560);
    const double block = tileSize + 230;
    // Kept above the chip stacks in the bottom corners.
    const double blockTop = (top + h - 110) / 2 - block / 2;
    tileAt = {cx, blockTop + tileSize / 2};
    lineW = 520;
    lineAt = {cx, blockTop + tileSize + 85};
    card.barAt = {cx, lineAt.y + 90};
    card.barW = std::min(kBarMax, w - 320);
  }
  auto tile = newImage(g, tileImage(game), tileSize, tileSize, tileAt.x, tileAt.y);
  tile->name = name + ".tile";
  auto line = newText(g, game.line, lineAt.x, lineAt.y,
                      TextStyle{"system", 30, house::kCream, Align::Center, lineW});
  line->name = name + ".line";

  card.close =
      newButton(g, "ads/close_off.png", "ads/close_on.png", house::kCloseSize, house::kCloseSize,
                w - 60, 60, [onClose = std::move(onClose)](TouchEvent&) {
                  if (onClose) onClose();
                });
  card.close->name = name + ".close";
  return card;
}

std::vector<std::string> houseCardPictures(const Runtime& rt, const HouseGame& game) {
  const double w = rt.sideways ? rt.h : rt.w, h = rt.sideways ? rt.w : rt.h;
  return {houseBackgroundName(houseFrameFor(w, h)), tileImage(game), "ads/close_off.png",
          "ads/close_on.png"};
}

}  // namespace services
