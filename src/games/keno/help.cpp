/*
 * Shows the help page as an overlay turned sideways. create builds a rotated group with a
 * backdrop, the page picture and a back button; the button and the "back" key both end in close,
 * which fades the overlay out.
 */
#include "games/keno/help.h"

#include "app/button.h"
#include "engine/keys.h"
#include "games/keno/screen_layout.h"

namespace games::keno {

void HelpScreen::create() {
  using namespace layout;
  // The group is turned by 90 degrees, so the centre's coordinates swap: h1 serves as x and w1 as
  // y.
  const double cx = g().h1, cy = g().w1;
  auto root = engine::newGroup(view());
  root->name = "helpTable";
  root->y = g().h;
  root->rotation = -90;
  auto back = engine::newImage(*root, "Keno/imgkeno/1/bg1.png", kBackW, kBackH, cx, cy);
  back->name = "helpBackground";
  // Opaque: touches stop here and never reach the table below.
  back->onTouch = [](engine::TouchEvent&) { return true; };
  auto page = engine::newImage(*root, "Keno/imgkeno/keno_helpscreen_contents.png", kDesignW,
                               kDesignH, cx, cy);
  page->name = "helpPage";
  page->hitTestable = false;
  auto backButton =
      app::createbutton2(*root, "Keno/imgkeno/1/backwardbutton.png",
                         "Keno/imgkeno/1/backwardbutton_on.png", kBackButtonW, kBackButtonH,
                         cx + kBackButtonX, cy + kBackButtonY, "", [this](engine::TouchEvent&) {
                           app().sounds.clickfn();
                           close();
                         });
  backButton->name = "helpBack";
  scope().onKey([this](const engine::KeyEvent& e) {
    if (e.name != "back") return false;
    // Both phases of the key are claimed, but only the release closes.
    if (e.phase == engine::KeyPhase::Up) scope().after(kBackKeyDelayMs, [this] { close(); });
    return true;
  });
}

void HelpScreen::close() {
  // The button and the delayed key can both get here; the overlay must be hidden only once.
  if (closing_) return;
  closing_ = true;
  // The page fades out with the overlay, which takes its elements with it.
  rt().scenes.hideOverlay({engine::Effect::Fade, kCloseFadeMs});
}

}  // namespace games::keno
