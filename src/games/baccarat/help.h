#pragma once

#include "app/screen.h"

namespace games::baccarat {

// The rules of the table as a page that scrolls under a frame, over the
// table (which the frame moves out of view). The close button or "back"
// hides it.
class HelpScreen final : public app::Screen {
 public:
  using Screen::Screen;
  void create() override;

  static constexpr double kPageW = 670, kPageH = 1783;
  static constexpr double kScrollHeight = 1900;
  // Room left below the page on the tall phones and on the others.
  static double bottomMargin(double h) { return h / 2 - (h >= 1136 ? 282 : 372); }
};

}  // namespace games::baccarat
