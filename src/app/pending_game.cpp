#include "app/pending_game.h"

#include "app/amount.h"

namespace app {

void PendingGame::build() {
  const double w1 = g().w1, h1 = g().h1;
  const bool side = rules().sideways;
  engine::newImage(view(), "common/table_bg.png", 720, 1140, w1, h1)->name = "background";
  auto tile = engine::newImage(view(), "home/gameicon" + std::to_string(tile_) + ".png", 360, 360,
                               w1, h1 - 60);
  tile->name = "emblem";
  const engine::Color cream = engine::Color::hex(0xFFF6E0), gold = engine::Color::hex(0xE3B341);
  // Sideways tables read from the right edge of the portrait area.
  auto place = [&](double x, double y) {
    return side ? engine::Point{w1 + y, h1 - x} : engine::Point{w1 + x, h1 + y};
  };
  auto p = place(0, 200);
  auto note = engine::newText(view(), "Table opening soon", p.x, p.y,
                              engine::TextStyle{g().textfont, 40, gold});
  note->name = "note";
  p = place(0, 270);
  auto credits = engine::newText(view(), "Credits: " + formatAmount(balance()), p.x, p.y,
                                 engine::TextStyle{g().textfont, 34, cream});
  credits->name = "balance";
  // The top-left corner of the table as it is seen, portrait or sideways.
  const double halfW = side ? h1 : w1, halfH = side ? w1 : h1;
  p = place(-halfW + 70, -halfH + 70);
  homeButton("common/home_off.png", "common/home_on.png", 96, 96, p.x, p.y);
  (void)title_;
}

}  // namespace app
