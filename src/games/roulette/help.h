#pragma once

#include <algorithm>

#include "app/help_overlay.h"

namespace games::roulette {

// The rules and payouts as one scrolling page between a backdrop and a
// frame; the table waits out of sight to the right. The close button (or
// "back") closes it.
class HelpScreen final : public app::HelpOverlay {
 public:
  explicit HelpScreen(app::App& a)
      : HelpOverlay(a,
                    {"Roulette/img/helpscreen_bg.png", "Roulette/img/helpscreen_text.png",
                     "Roulette/img/helpscreen_bg_1.png"},
                    &bottomSpace, placement()) {}

  // The page's centre lies this far below the screen's.
  static constexpr double kPageOffset = 400;
  // The room left below the page on a content area h units high: negative
  // on every content area this app knows, so the scroll height decides.
  static double bottomSpace(double h) { return std::max(0.0, h / 2 - (h >= 1136 ? 852 : 942)); }

 private:
  // A full-width page, and the close button kept on the shortest areas.
  static app::HelpPlacement placement() {
    app::HelpPlacement p;
    p.pageW = 720;
    p.pageTop = 570 + kPageOffset - kPageH / 2;
    p.closeRight = 250, p.closeDown = 128, p.closeMinY = 44;
    return p;
  }
};

}  // namespace games::roulette
