#pragma once

#include "app/help_overlay.h"

namespace games::baccarat {

// The rules of the table as a page that scrolls under a frame, over the
// table (which the frame moves out of view). The close button or "back"
// hides it.
class HelpScreen final : public app::HelpOverlay {
 public:
  explicit HelpScreen(app::App& a)
      : HelpOverlay(a,
                    {"Baccarat/helpscreen_bg [1].png", "Baccarat/helpscreen_text [2].png",
                     "Baccarat/helpscreen_bg_1 [1].png"},
                    &bottomMargin) {}

  // Room left below the page on the tall phones and on the others.
  static double bottomMargin(double h) { return h / 2 - (h >= 1136 ? 282 : 372); }
};

}  // namespace games::baccarat
