/*
 * Builds the help overlay in layers, back to front: an opaque backdrop, a vertical scroll view
 * holding the page, a frame over the page's edges, and the close button on top. The frame takes no
 * touches, so a drag that starts on it still reaches the scroll view below.
 */
#include "games/roulette/help.h"

#include <algorithm>

#include "app/button.h"
#include "engine/scroll_view.h"

namespace games::roulette {

double HelpScreen::bottomSpace(double h) {
  // Negative on every content area this app knows: the 1900 of the page
  // then decide alone.
  return std::max(0.0, h / 2 - (h >= 1136 ? 852 : 942));
}

void HelpScreen::create() {
  const double w = g().w, h = g().h, w1 = g().w1, h1 = g().h1;
  auto backdrop = engine::newImage(view(), "Roulette/img/helpscreen_bg.png", 720, 1140, w1, h1);
  backdrop->name = "helpBackdrop";
  // Opaque: no touch reaches the table.
  backdrop->onTouch = [](engine::TouchEvent&) { return true; };

  engine::ScrollOptions o;
  o.width = w, o.height = h;
  o.horizontal = false, o.vertical = true, o.bounce = false, o.scrollBar = false;
  auto scroll = engine::newScrollView(view(), rt().loop, o, w1, h1);
  scroll->name = "helpScroll";
  const double pageY = h1 + kPageOffset;
  // With h1 at 570 the page ends at 570 + 400 + 891.5 = 1861.5, so the minimum of 1900 wins.
  const double contentH = std::max(kScrollHeight, pageY + kPageH / 2 + bottomSpace(h));
  auto spacer =
      engine::newRect(scroll->content(), w1, contentH / 2, w, contentH, engine::Color{0, 0, 0, 0});
  spacer->hitTestable = false;
  auto page = engine::newImage(scroll->content(), "Roulette/img/helpscreen_text.png", kPageW,
                               kPageH, w1, pageY);
  page->name = "helpPage";
  page->hitTestable = false;

  auto frame = engine::newImage(view(), "Roulette/img/helpscreen_bg_1.png", 720, 1140, w1, h1);
  frame->name = "helpFrame";
  frame->hitTestable = false;

  const auto playfn = [this](engine::TouchEvent&) {
    app().sounds.clickfn();
    rt().scenes.hideOverlay({engine::Effect::Fade, 200});
  };
  // The button keeps its place on the 1140-high art, 128 below its top edge; when h1 falls below
  // 486, the floor of 44 holds instead.
  auto close = app::createbutton2(view(), "close_off.png", "close_on.png", 76, 76, w1 + 250,
                                  std::max(44.0, h1 - 570 + 128), "", playfn);
  close->name = "helpClose";
}

}  // namespace games::roulette
