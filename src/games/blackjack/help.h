#pragma once

#include "app/help_overlay.h"

namespace games::blackjack {

// The rules of the table as a scrolling page under a frame, over the table,
// which stays where it is beneath. The close button (or "back") hides it.
// The coach's switch sits in the frame's footer.
class HelpScreen final : public app::HelpOverlay {
 public:
  explicit HelpScreen(app::App& a)
      : HelpOverlay(a,
                    {"Blackjack/helpscreen_bg [1].png", "Blackjack/helpscreen_text [2].png",
                     "Blackjack/helpscreen_bg_1 [1].png"},
                    &bottomMargin) {}
  void create() override;

  // Where the frame's footer begins, in the frame picture's own units.
  static constexpr double kFooterTop = 1000;
  // Room left below the page so that its end scrolls up clear of the
  // frame's footer: the footer's height on screen.
  static double bottomMargin(double h) { return h - (h / 2 - 570 + kFooterTop); }
};

}  // namespace games::blackjack
