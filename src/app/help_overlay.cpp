#include "app/help_overlay.h"

#include <algorithm>

#include "app/button.h"
#include "engine/scroll_view.h"

namespace app {

void HelpOverlay::create() {
  const double w = g().w, h = g().h, w1 = g().w1, h1 = g().h1;
  // The frame pictures are drawn for 1140 units and centred; the page starts
  // where the frame's top does, so its first lines clear the header.
  const double frameTop = h1 - 570;

  auto backdrop = engine::newImage(view(), pictures_.backdrop, 720, 1140, w1, h1);
  backdrop->name = "helpBackdrop";
  // The backdrop is opaque: touches stop here, never reaching the table.
  backdrop->onTouch = [](engine::TouchEvent&) { return true; };

  engine::ScrollOptions o;
  o.width = w, o.height = h;
  o.horizontal = false, o.vertical = true, o.bounce = false, o.scrollBar = false;
  auto scroll = engine::newScrollView(view(), rt().loop, o, w1, h1);
  scroll->name = "helpScroll";
  const HelpPlacement& at = placement_;
  const double pageTop = frameTop + at.pageTop;
  const double contentH = std::max(kScrollHeight, pageTop + kPageH + bottomMargin_(h));
  auto spacer =
      engine::newRect(scroll->content(), w1, contentH / 2, w, contentH, engine::Color{0, 0, 0, 0});
  spacer->hitTestable = false;
  auto page = engine::newImage(scroll->content(), pictures_.page, at.pageW, kPageH, w1,
                               pageTop + kPageH / 2);
  page->name = "helpPage";
  page->hitTestable = false;

  auto frame = engine::newImage(view(), pictures_.frame, 720, 1140, w1, h1);
  frame->name = "helpFrame";
  frame->hitTestable = false;

  auto close = createbutton2(view(), "close_off.png", "close_on.png", 76, 76, w1 + at.closeRight,
                             std::max(at.closeMinY, frameTop + at.closeDown), "",
                             [this](engine::TouchEvent&) {
                               app().sounds.clickfn();
                               rt().scenes.hideOverlay({engine::Effect::Fade, 200});
                             });
  close->name = "helpClose";
}

}  // namespace app
