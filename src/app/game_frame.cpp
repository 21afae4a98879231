/*
 * Runs what game screens have in common, steered by their FrameRules. create() builds the game's
 * elements, turns them if sideways, counts the visit and starts the keys. The home button and, by
 * default, the back key meet in askQuit(), which reaches leave() directly or through the alert.
 */
#include "app/game_frame.h"

#include <algorithm>

#include "app/button.h"
#include "engine/stored_numbers.h"

namespace app {

void GameScreen::create() {
  build();
  // Turned before the advert is asked for, so that it is laid out for the
  // landscape frame the player will see.
  if (rules_.sideways) {
    ++app().sidewaysScreens;
    rt().sideways = true;
    rt().alerts.setRotation(-90);
    turnSideways();
    // Repeated on every frame so that elements added to the view later are turned too; a rotation
    // the game sets on a direct child is overwritten.
    scope().onFrame([this](engine::Ms) { turnSideways(); });
  }
  if (rules_.countTurnOnCreate) ++g().turns;
  if (rules_.askAdvertOnCreate) app().svc().adsLib.showFullscreenAd(g().turns);
  auto listen = [this] { scope().onKey([this](const auto& e) { return handleKey(e); }); };
  if (rules_.keyDelayMs > 0) {
    scope().after(rules_.keyDelayMs, listen);
  } else {
    listen();
  }
}

void GameScreen::turnSideways() {
  for (const auto& child : view().children()) child->rotation = -90;
}

void GameScreen::enter() {
  rt().scenes.removeHidden();
}

void GameScreen::exit() {
  // The scope cancels the timers, listeners and keys; the turn of sideways
  // tables ends with the screen.
  if (rules_.sideways && app().sidewaysScreens > 0 && --app().sidewaysScreens == 0) {
    // When a double-up opens from its deal screen the count goes 1, 2, then 1 as the deal screen
    // exits, so the frame stays sideways until the double-up goes too.
    app().endSideways();
  }
}

void GameScreen::overlayBegan(const std::string&) {
  // A relative move, so each begin needs its matching end: with 2000, x goes from 0 to 2000 and
  // back to 0.
  view().x += rules_.helpShift;
}
void GameScreen::overlayEnded(const std::string&) {
  view().x -= rules_.helpShift;
}

double GameScreen::balance() {
  return engine::getCredits(store(), "cs");
}

void GameScreen::setBalance(double v) {
  store().set("cs", v, true);
}

bool GameScreen::handleKey(const engine::KeyEvent& e) {
  if (e.name != "back" && e.name != "menu") return false;
  if (e.phase != engine::KeyPhase::Up) return true;
  // A help overlay takes "back" for itself: it closes and the game stays.
  if (e.name == "back" && rt().scenes.overlay()) {
    rt().scenes.hideOverlay();
    return true;
  }
  if (e.name == "back" || rules_.menuAsks) {
    if (rules_.backDelayMs > 0) {
      // Timed through the scope, so a question still pending is dropped when the screen is left.
      scope().after(rules_.backDelayMs, [this] { onBackKey(); });
    } else {
      onBackKey();
    }
  }
  return true;
}

void GameScreen::onBackKey() {
  askQuit();
}

void GameScreen::askQuit() {
  if (!shouldAsk()) {
    leave();
    return;
  }
  if (asking_) return;
  // Stops a second press from stacking another alert; whichever answer arrives clears it. With the
  // default buttons "Yes" is 1 and leaves, "No" is 2 and stays.
  asking_ = true;
  alert(rules_.quitTitle, rules_.quitText, rules_.quitButtons, [this](int i) {
    asking_ = false;
    if (i == rules_.confirmIndex) leave();
  });
}

void GameScreen::leave() {
  onLeave();
  rt().scenes.gotoScene(rules_.leaveTo, rules_.leaveTransition);
}

void GameScreen::openHelp(const std::string& overlay, engine::Transition t) {
  rt().scenes.showOverlay(overlay, t, true);
}

std::shared_ptr<engine::ImageButton> GameScreen::homeButton(const std::string& idle,
                                                            const std::string& pressed, double w,
                                                            double h, double x, double y) {
  auto b = createbutton2(view(), idle, pressed, w, h, x, y, "", [this](engine::TouchEvent&) {
    app().sounds.clickfn();
    askQuit();
  });
  b->name = "home";
  return b;
}

}  // namespace app
