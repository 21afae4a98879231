/*
 * Shows the craps rules as two pages of text, with each bet's average return filled in. page()
 * builds both texts once by running withFigures() over kPageText, which hands each braced list of
 * bet names to figures() for lookup in the build's odds table. create() lays out the felt, the
 * backdrop, one text object and the buttons, and showPage() swaps the text and decides which arrow
 * is visible. close() hides the overlay again.
 */
#include "games/craps/help.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/button.h"
#include "games/craps/layout.h"
#include "games/odds.h"

namespace games::craps {

namespace {

// What this table plays, as the rules resolve it. A bet's name in braces
// stands for its return as the build worked it out ("{Pass}" reads
// "98.59%"); names joined by "|" share one figure when theirs agree.
const char* const kPageText[2] = {
    "Tap a bet's area to put the selected chip (1, 5, 25 or 100, bottom left) on it; tap a chip "
    "on the table to take that value back off. Tap the dice to roll. The first roll of a series "
    "is the come-out roll: 4, 5, 6, 8, 9 or 10 becomes the point, marked ON. The series ends "
    "when the point comes again or a 7 is rolled. In brackets: what a bet pays back on average, "
    "stake included. A figure above 100% is no misprint: on those bets "
    "this table pays more than the odds would ask.\n\n"
    "a) Pass ({Pass}): on the come-out 7 or 11 wins and 2, 3 or 12 loses; then the point wins "
    "and 7 loses. A win pays even money and the bet stays on the line.\n\n"
    "b) Don't pass ({Don't pass}): on the come-out 2, 3 and 12 win and 7 or 11 loses; then 7 "
    "wins and the point loses. A win pays even money and the bet comes down. Pass and Don't "
    "pass are placed and taken down on the come-out only.\n\n"
    "c) Come ({Come}) and Don't come ({Don't come}): placed once there is a point. On the next "
    "roll Come wins on 7 or 11 and loses on 2, 3 or 12, Don't come the other way round. On 4, "
    "5, 6, 8, 9 or 10 the chip travels onto that number: a come point wins if its number comes "
    "before a 7, a don't-come point if the 7 does. Wins pay even money. Right after "
    "a chip travels, the boxes' chips stay put.\n\n"
    "d) Place (4 and 10 {Place 4|Place 10}, 5 and 9 {Place 5|Place 9}, 6 and 8 "
    "{Place 6|Place 8}): on a number once there is a point. It pays even money each time it is "
    "rolled and loses on a 7.",
    "e) Lay (4 and 10 {Lay 4|Lay 10}, 5 and 9 {Lay 5|Lay 9}, 6 and 8 {Lay 6|Lay 8}): Place's "
    "opposite: a 7 before the number pays even money, the number loses.\n\n"
    "f) Field ({Field}): one roll. 3, 4, 9, 10 and 11 pay even money, 2 and 12 pay double; 5, "
    "6, 7 and 8 lose. A winning Field bet stays.\n\n"
    "g) Any seven ({Any seven}): one roll; a 7 pays 5 to 1.\n"
    "h) Any craps ({Any craps}): one roll; 2, 3 or 12 pays 8 to 1.\n\n"
    "i) Horn: one roll on the dice themselves: 1-1 pays 30 to 1 ({Horn 1-1}), 1-2 and 5-6 pay "
    "15 to 1 ({Horn 1-2|Horn 5-6}), 6-6 pays 5 to 1 ({Horn 6-6}).\n\n"
    "j) Hard ways: 2-2 and 5-5 pay 5 to 1 ({Hard 4|Hard 10}), 3-3 and 4-4 pay 10 to 1 "
    "({Hard 6|Hard 8}). They lose on a 7 or the easy way, and work on the "
    "come-out too.\n\n"
    "k) Big 6 and Big 8 ({Big 6|Big 8}): even money when the number comes before a 7.\n\n"
    "Winning bets stay up, except Don't pass, Come, Don't come and Lay. Come, Don't come, Place, "
    "Lay and Big bets are placed only once the come-out roll has set a point, and Place, Lay and "
    "Big work only then; Field, one-roll and hard-way bets take chips at any time.",
};

// "{Place 4|Place 10}" as one figure, or each bet's own when they differ;
// a bet the build's table lacks reads "-".
std::string figures(std::string_view names) {
  // One text per name, in the order given, so that differing figures read in the same order as the
  // names in the braces.
  std::vector<std::string> each;
  while (true) {
    // Without a further bar find() returns npos, and the minimum turns that into the end of the
    // text, so the last name needs no case of its own. For "Place 4|Place 10" bar is 7 first, then
    // 8, the size of what is left.
    const std::size_t bar = std::min(names.find('|'), names.size());
    const auto rtp = odds::builtReturn("craps", names.substr(0, bar));
    each.push_back(rtp ? odds::percent(*rtp) : "-");
    // Leaving before the cut matters: after the last name bar + 1 would exceed the length, which
    // remove_prefix() does not allow.
    if (bar == names.size()) break;
    names.remove_prefix(bar + 1);
  }
  // The formatted texts are compared, not the returns behind them, so two returns that round to
  // the same percentage share one figure. The list is never empty here, as the loop adds an entry
  // before it can break.
  if (std::all_of(each.begin(), each.end(), [&](const std::string& f) { return f == each[0]; }))
    return each[0];
  std::string joined;
  for (const std::string& f : each) joined += (joined.empty() ? "" : " / ") + f;
  return joined;
}

// Replaces each braced list by its figures, consuming the view from the front: "Pass ({Pass}):"
// gives "Pass (", then the figure, then "):" as the tail. Every opening brace must have its
// closing one, since the position found for it is used unchecked.
std::string withFigures(std::string_view text) {
  std::string out;
  for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
    const std::size_t close = text.find('}', open);
    out += text.substr(0, open);
    out += figures(text.substr(open + 1, close - open - 1));
    text.remove_prefix(close + 1);
  }
  // What follows the last closing brace, or the whole text when it has no braces.
  return out += text;
}

}  // namespace

// The static array is filled on the first call and kept, so the lookups run once and the reference
// stays valid afterwards. The index is not checked: only 0 and 1 are pages.
const std::string& HelpScreen::page(int n) {
  static const std::string pages[2] = {withFigures(kPageText[0]), withFigures(kPageText[1])};
  return pages[n];
}

void HelpScreen::create() {
  // Built in landscape, like the table, and turned once.
  auto root = engine::newGroup(view());
  root->x = g().w1, root->y = g().h1;
  root->rotation = -90;
  // After the quarter turn the layout's width runs along the screen's height, hence h against
  // kPlayW and w against kPlayH. The scale only ever shrinks: h = 1026 and w = 640 give min(1,
  // 0.9, 1) = 0.9.
  const double k = std::min({1.0, g().h / layout::kPlayW, g().w / layout::kPlayH});
  root->xScale = root->yScale = k;
  engine::Group& r = *root;

  // Taller screens see felt beyond the backdrop's edges.
  const double screenW = g().h / k + 8, screenH = g().w / k + 8;
  // Sizes here are in the scaled group's units, so dividing the screen by k cancels the scale:
  // 1026 / 0.9 = 1140, plus 8 to spare. The maximum keeps the felt from being smaller than 1140 x
  // 720.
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

  // Wraps a page change as a button handler that plays the click first. fn is captured by value,
  // because the handler outlives this local lambda.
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
  // Comes last, because showPage() uses the text and both arrows. It fills page_, which was
  // created empty.
  showPage(0);
}

// Exactly one arrow is visible: forward on page 0, backward on page 1. The class name in the call
// below is needed because the parameter hides the member function page().
void HelpScreen::showPage(int page) {
  page_->setText(HelpScreen::page(page));
  forward_->visible = page == 0;
  backward_->visible = page == 1;
}

void HelpScreen::close() {
  // The Keno screen loads the button-off sound; once it has, it plays here too.
  if (g().sound1 > 0 && app().sounds.on()) rt().audio().play(g().sound1, 0);
  rt().scenes.hideOverlay({engine::Effect::Fade, 200});
}

}  // namespace games::craps
