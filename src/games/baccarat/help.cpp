/*
 * Stacks the help overlay from back to front: a backdrop that absorbs touches, a scroll view
 * holding the page, a frame over it and the close button on top.
 */
#include "games/baccarat/help.h"

#include <algorithm>

#include "app/button.h"
#include "engine/scroll_view.h"

namespace games::baccarat {

void HelpScreen::create() {
  const double w = g().w, h = g().h, w1 = g().w1, h1 = g().h1;
  // The frame pictures are drawn for 1140 units and centred.
  const double frameTop = h1 - 570;

  auto backdrop = engine::newImage(view(), "Baccarat/helpscreen_bg [1].png", 720, 1140, w1, h1);
  backdrop->name = "helpBackdrop";
  // The backdrop is opaque: touches stop here, never reaching the table.
  backdrop->onTouch = [](engine::TouchEvent&) { return true; };

  engine::ScrollOptions o;
  o.width = w, o.height = h;
  o.horizontal = false, o.vertical = true, o.bounce = false, o.scrollBar = false;
  auto scroll = engine::newScrollView(view(), rt().loop, o, w1, h1);
  scroll->name = "helpScroll";
  // The page starts at frameTop inside the content, so its height, that offset and the margin add
  // up to the scroll length, with kScrollHeight as the minimum.
  const double contentH = std::max(kScrollHeight, frameTop + kPageH + bottomMargin(h));
  // Centred at contentH / 2, this invisible rectangle spans the content from 0 to contentH, so the
  // scroll range includes the margin below the page.
  auto spacer =
      engine::newRect(scroll->content(), w1, contentH / 2, w, contentH, engine::Color{0, 0, 0, 0});
  spacer->hitTestable = false;
  auto page = engine::newImage(scroll->content(), "Baccarat/helpscreen_text [2].png", kPageW,
                               kPageH, w1, frameTop + kPageH / 2);
  page->name = "helpPage";
  page->hitTestable = false;

  auto frame = engine::newImage(view(), "Baccarat/helpscreen_bg_1 [1].png", 720, 1140, w1, h1);
  frame->name = "helpFrame";
  // The frame covers the page but is left out of hit testing, so the scroll view is what a touch
  // finds there.
  frame->hitTestable = false;

  auto close = app::createbutton2(view(), "close_off.png", "close_on.png", 76, 76, w1 + 255,
                                  frameTop + 148, "", [this](engine::TouchEvent&) {
                                    app().sounds.clickfn();
                                    rt().scenes.hideOverlay({engine::Effect::Fade, 200});
                                  });
  close->name = "helpClose";
}

}  // namespace games::baccarat
