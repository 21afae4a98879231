#pragma once

#include <string>

#include "app/screen.h"

namespace app {

// The pictures of a table's help overlay: the backdrop, the page of rules
// that scrolls over it and the frame laid over both (all resource paths).
struct HelpPictures {
  std::string backdrop, page, frame;
};

// Where a help overlay's page and close button sit, from the frame's top
// (570 above the screen's centre, as the frame pictures are 1140 high).
struct HelpPlacement {
  double pageW = 670;
  // The page's top edge below the frame's top.
  double pageTop = 0;
  // The close button's centre: right of the screen's centre, below the
  // frame's top, and never higher than closeMinY (short areas cut the top).
  double closeRight = 255, closeDown = 148, closeMinY = 0;
};

// A table's help as an overlay: the page of rules scrolls vertically under
// its frame, with a close button; the close button (or "back") hides it.
class HelpOverlay : public Screen {
 public:
  // bottomMargin(h): the room left below the page on a content area h high.
  HelpOverlay(App& a, HelpPictures pictures, double (*bottomMargin)(double h),
              HelpPlacement placement = {})
      : Screen(a),
        pictures_(std::move(pictures)),
        bottomMargin_(bottomMargin),
        placement_(placement) {}
  void create() override;

  static constexpr double kPageH = 1783;
  static constexpr double kScrollHeight = 1900;

 private:
  HelpPictures pictures_;
  double (*bottomMargin_)(double h);
  HelpPlacement placement_;
};

}  // namespace app
