#include "games/craps/help.h"

#include <algorithm>

#include "app/button.h"
#include "games/craps/layout.h"

namespace games::craps {

// What this table plays, as the rules resolve it.
const char* const HelpScreen::kPages[2] = {
    "Tap a bet's area to put the selected chip (1, 5, 25 or 100, bottom left) on it; tap a chip "
    "on the table to take that value back off. Tap the dice to roll. The first roll of a series "
    "is the come-out roll: 4, 5, 6, 8, 9 or 10 becomes the point, marked ON. The series ends "
    "when the point comes again or a 7 is rolled.\n\n"
    "a) Pass: on the come-out 7 or 11 wins and 2, 3 or 12 loses; then the point wins and 7 "
    "loses. A win pays even money and the bet stays on the line.\n\n"
    "b) Don't pass: on the come-out 2, 3 and 12 win and 7 or 11 loses; then 7 wins and the "
    "point loses. A win returns the bet and as much again, and the bet comes down. Pass and "
    "Don't pass are placed and taken down on the come-out only.\n\n"
    "c) Come and Don't come: placed once there is a point. On the next roll Come wins on 7 or 11 "
    "and loses on 2, 3 or 12, Don't come the other way round. On 4, 5, 6, 8, 9 or 10 the chip "
    "travels onto that number: a come point then wins when its number comes again and loses on "
    "a 7, a don't-come point wins on a 7 and loses on its number. Wins return the bet and as "
    "much again. Right after a chip travels, the boxes' chips stay put.\n\n"
    "d) Place: on a number once there is a point. It pays even money each time the number is "
    "rolled, stays up, and loses on a 7. It rests on the come-out roll.",
    "e) Lay: the opposite of Place. A 7 before its number returns the bet and as much again; "
    "the number loses it. It rests on the come-out roll.\n\n"
    "f) Field: one roll. 3, 4, 9, 10 and 11 pay even money, 2 and 12 pay double; 5, 6, 7 and 8 "
    "lose. A winning Field bet stays.\n\n"
    "g) Any seven: one roll; a 7 pays 5 to 1.\n"
    "h) Any craps: one roll; 2, 3 or 12 pays 8 to 1.\n\n"
    "i) Horn: one roll on the dice themselves: 1-1 pays 30 to 1, 1-2 and 5-6 pay 15 to 1, 6-6 "
    "pays 5 to 1.\n\n"
    "j) Hard ways: 2-2 and 5-5 pay 5 to 1, 3-3 and 4-4 pay 10 to 1. A hard way loses on a 7 or "
    "when its total comes the easy way. Hard ways work on every roll, come-out too.\n\n"
    "k) Big 6 and Big 8: even money when the number comes before a 7.\n\n"
    "Winning bets stay up, except Don't pass, Come, Don't come and Lay, which come down with "
    "their win. Come, Don't come, Place, Lay and Big bets are placed only once the come-out roll "
    "has set a point, and Place, Lay and Big work only then; Field, one-roll and hard-way bets "
    "take chips at any time.",
};

void HelpScreen::create() {
  // Built in landscape, like the table, and turned once.
  auto root = engine::newGroup(view());
  root->x = g().w1, root->y = g().h1;
  root->rotation = -90;
  const double k = std::min({1.0, g().h / layout::kPlayW, g().w / layout::kPlayH});
  root->xScale = root->yScale = k;
  engine::Group& r = *root;

  // Taller screens see felt beyond the backdrop's edges.
  const double screenW = g().h / k + 8, screenH = g().w / k + 8;
  auto felt = engine::newImage(r, "Craps/bg_1140by720.png", std::max(1140.0, screenW),
                               std::max(720.0, screenH), 0, 0);
  felt->hitTestable = false;
  engine::newRect(r, 0, 0, felt->width(), felt->height(), engine::Color{0, 0, 0, 0.5})
      ->hitTestable = false;
  auto backdrop = engine::newImage(r, "Craps/img/craps_homescreen_bg.png", 1140, 720, 0, 0);
  backdrop->name = "helpBackdrop";
  // Opaque: touches stop here, never reaching the table.
  backdrop->onTouch = [](engine::TouchEvent&) { return true; };
  auto title = engine::newText(r, "How to play", 0, -280,
                               engine::TextStyle{"system-bold", 36, engine::Color{1, 1, 1, 1}});
  title->name = "helpTitle";
  engine::TextStyle body{"Helvetica", 20, engine::Color{1, 1, 1, 1}, engine::Align::Left, 700};
  page_ = engine::newText(r, "", 0, -224, body);
  page_->anchorY = 0;  // the text area hangs from its top edge
  page_->name = "helpPage";
  page_->hitTestable = false;

  auto click = [this](auto fn) {
    return [this, fn](engine::TouchEvent&) {
      app().sounds.clickfn();
      fn();
    };
  };
  forward_ = app::createbutton2(r, "Craps/img/helpscreen/forwardbutton.png",
                                "Craps/img/helpscreen/forwardbutton_on.png", 111, 126, 492, 0, "",
                                click([this] { showPage(1); }));
  forward_->name = "helpForward";
  backward_ = app::createbutton2(r, "Craps/img/helpscreen/backwardbutton.png",
                                 "Craps/img/helpscreen/backwardbutton_on.png", 111, 126, -492, 0,
                                 "", click([this] { showPage(0); }));
  backward_->name = "helpBackward";
  auto closeButton = app::createbutton2(r, "Craps/img/helpback.png", "Craps/img/helpback_on.png",
                                        80, 80, -510, -270, "", [this](engine::TouchEvent&) {
                                          app().sounds.clickfn();
                                          close();
                                        });
  closeButton->name = "helpClose";
  showPage(0);
}

void HelpScreen::showPage(int page) {
  page_->setText(kPages[page]);
  forward_->visible = page == 0;
  backward_->visible = page == 1;
}

void HelpScreen::close() {
  // The Keno screen loads the button-off sound; once it has, it plays here too.
  if (g().sound1 > 0 && app().sounds.on()) rt().audio().play(g().sound1, 0);
  rt().scenes.hideOverlay({engine::Effect::Fade, 200});
}

}  // namespace games::craps
