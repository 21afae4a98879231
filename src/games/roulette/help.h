#pragma once

#include "app/screen.h"

namespace games::roulette {

// The rules and payouts as one scrolling page between a backdrop and a
// frame; the table waits out of sight to the right. The close button (or
// "back") closes it.
class HelpScreen final : public app::Screen {
 public:
  using Screen::Screen;
  void create() override;

  static constexpr double kPageW = 720, kPageH = 1783;
  static constexpr double kScrollHeight = 1900;
  // The page's centre lies this far below the screen's.
  static constexpr double kPageOffset = 400;
  // The room left below the page on a content area h units high.
  static double bottomSpace(double h);
};

}  // namespace games::roulette
