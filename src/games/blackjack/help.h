#pragma once

#include "app/screen.h"

namespace games::blackjack {

// The rules of the table as a scrolling page under a frame, over the table,
// which stays where it is beneath. The close button (or "back") hides it.
class HelpScreen final : public app::Screen {
 public:
  using Screen::Screen;
  void create() override;

  static constexpr double kPageW = 670, kPageH = 1783;
  static constexpr double kScrollHeight = 1900;
  // Room left below the page, so its end can be scrolled up clear of the
  // frame's footer.
  static double bottomMargin(double h);
};

}  // namespace games::blackjack
