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
  // Where the frame's footer begins, in the frame picture's own units.
  static constexpr double kFooterTop = 1000;
  // Room left below the page so that its end scrolls up clear of the
  // frame's footer: the footer's height on screen.
  static double bottomMargin(double h);
};

}  // namespace games::blackjack
