#pragma once

#include <string>

#include "app/screen.h"

namespace app {

// The pictures of a table's help overlay: the backdrop, the page of rules
// that scrolls over it and the frame laid over both (all resource paths).
struct HelpPictures {
  std::string backdrop, page, frame;
};

// A table's help as an overlay: the page of rules scrolls vertically under
// its frame, with a close button; the close button (or "back") hides it.
class HelpOverlay : public Screen {
 public:
  // bottomMargin(h): the room left below the page on a content area h high.
  HelpOverlay(App& a, HelpPictures pictures, double (*bottomMargin)(double h))
      : Screen(a), pictures_(std::move(pictures)), bottomMargin_(bottomMargin) {}
  void create() override;

  static constexpr double kPageW = 670, kPageH = 1783;
  static constexpr double kScrollHeight = 1900;

 private:
  HelpPictures pictures_;
  double (*bottomMargin_)(double h);
};

}  // namespace app
