#include "games/blackjack/help.h"

#include <algorithm>

#include "app/app.h"
#include "app/coach.h"

namespace games::blackjack {

void HelpScreen::create() {
  HelpOverlay::create();
  // In the middle of the footer's part on screen (short areas cut it),
  // below the page's last line.
  auto toggle = app::coachSwitch(app(), view());
  const double footerTop = g().h1 - 570 + kFooterTop;
  const double footerEnd = std::min(g().h1 + 570, g().h);
  toggle->x = g().w1;
  toggle->y = (footerTop + footerEnd) / 2;
}

}  // namespace games::blackjack
