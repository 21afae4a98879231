/*
 * Builds the game selector: a background, a strip of game tiles that scrolls sideways, and a row
 * of buttons over it. Taps on tiles lead to another scene, while the buttons reach the services,
 * the platform or the stored sound setting. That setting is the one source for which sound button
 * shows, so code that changes it must store first and refresh the buttons after.
 */
#include "app/homescreen.h"

#include "app/button.h"
#include "engine/scroll_view.h"
#include "engine/stored_numbers.h"

namespace app {

void HomeScreen::create() {
  // Upright from here: the sideways table being left goes only after this
  // screen is built, and the advert below is laid out for the frame.
  app().endSideways();
  auto& svc = app().svc();
  const double w1 = g().w1, h1 = g().h1;
  // The rating link's addresses, set each time the screen is built.
  svc.rateit.setiTunesURL(svc.settings.storeId);
  svc.rateit.setAndroidURL(g().gameId);

  // Raises the stored high score first, so that the leaderboard line below reads the raised value.
  app().sounds.updateScorefn();
  svc.networksLib.addScoreToLeaderboard(engine::getCredits(store(), "highscore"));

  engine::newImage(view(), "inapp_bg.png", 720, 1140, w1, h1)->name = "background";
  // Until kKeyDelayMs has passed this screen has no key handler, so an early back press opens no
  // quit question here.
  scope().after(kKeyDelayMs, [this] { scope().onKey([this](const auto& e) { return onKey(e); }); });

  // The strip of tiles: the whole content area, scrolling sideways only.
  engine::ScrollOptions o;
  o.width = g().w, o.height = g().h;
  o.horizontal = true, o.vertical = false, o.bounce = false, o.scrollBar = false;
  auto strip = engine::newScrollView(view(), rt().loop, o, w1, h1);
  strip->name = "strip";
  auto spacer = engine::newRect(strip->content(), w1, h1, 720, 1140, engine::Color{0, 0, 0, 0});
  spacer->hitTestable = false;
  for (int i = 1; i <= g().numgames; ++i) {
    // Tiles are numbered from 1 in pictures, labels and names alike. They are 441 wide and 460
    // apart, which leaves 19 between neighbours: tile 1 is placed at 300, tile 2 at 760.
    auto tile =
        createimage(strip->content(), "home/gameicon" + std::to_string(i) + ".png", 441, 441,
                    460.0 * i - 160, h1 + 20, std::to_string(i), [this, i](engine::TapEvent&) {
                      gameSelectfn(i);
                      return true;
                    });
    tile->name = "tile" + std::to_string(i);
  }

  const double row = h1 + 410;
  // Both sound buttons share one place. The one named for the present state is shown, and a tap on
  // it asks for the opposite state.
  soundOn_ = createbutton2(view(), "home/soundOn_off.png", "home/soundOn_on.png", 119, 118,
                           w1 - 260, row, "", [this](engine::TouchEvent&) { toggleSound(false); });
  soundOn_->name = "soundOn";
  soundOff_ = createbutton2(view(), "home/soundOff_off.png", "home/soundOff_on.png", 119, 118,
                            w1 - 260, row, "", [this](engine::TouchEvent&) { toggleSound(true); });
  soundOff_->name = "soundOff";
  showSoundButtons();

  createbutton2(view(), "home/video_off.png", "home/video_on.png", 119, 118, w1, row, "",
                [this](engine::TouchEvent&) { app().svc().vungleLib.callAddfromButton(); })
      ->name = "video";
  createbutton2(view(), "home/rate_off.png", "home/rate_on.png", 119, 118, w1 - 130, row, "",
                [this](engine::TouchEvent&) {
                  app().sounds.clickfn();
                  app().svc().rateit.openURL();
                })
      ->name = "rate";
  createbutton2(view(), "home/moreApp_off.png", "home/moreApp_on.png", 119, 118, w1 + 130, row, "",
                [this](engine::TouchEvent&) {
                  app().sounds.clickfn();
                  const auto& s = app().svc().settings;
                  rt().platform().openUrl(g().platformName == "Android" ? s.makerStoreAndroid
                                                                        : s.makerStoreIos);
                })
      ->name = "moreApps";
  createbutton2(view(), "home/leaderboard_off.png", "home/leaderboard_on.png", 119, 118, w1 + 260,
                row, "", [this](engine::TouchEvent&) { app().svc().networksLib.showLeaderboard(); })
      ->name = "leaderboard";

  ++g().turns;
  svc.adsLib.showFullscreenAd(g().turns);
}

// These paths must match the ones create() uses. The "_off" ending is a button's first picture,
// not the sound setting: with sound on, the visible button starts with soundOn_off.png.
std::vector<std::string> HomeScreen::firstPictures(bool soundOn) {
  return {"inapp_bg.png",         "home/gameicon1.png",
          "home/gameicon2.png",   soundOn ? "home/soundOn_off.png" : "home/soundOff_off.png",
          "home/video_off.png",   "home/rate_off.png",
          "home/moreApp_off.png", "home/leaderboard_off.png"};
}

void HomeScreen::enter() {
  rt().scenes.removeHidden();
}

void HomeScreen::showSoundButtons() {
  const bool on = app().sounds.on();
  soundOn_->visible = on;
  soundOff_->visible = !on;
}

void HomeScreen::toggleSound(bool turnOn) {
  if (turnOn) {
    // Stored before the two calls below, because both read the setting back through on().
    store().set("sounds", 1.0, true);
    showSoundButtons();
    app().sounds.homemusicfn();
  } else {
    store().set("sounds", 0.0, true);
    showSoundButtons();
    rt().audio().stopAll();
    // The remembered channel has just been stopped, so it is forgotten.
    g().currentaudio.reset();
  }
  // Last, so it is heard only when sound has just come on.
  app().sounds.clickfn();
}

void HomeScreen::gameSelectfn(int id) {
  app().sounds.clickfn();
  rt().scenes.gotoScene(sceneForTile(id));
}

bool HomeScreen::onKey(const engine::KeyEvent& e) {
  // Returning true consumes the key. Back and menu are both consumed in either phase, but only the
  // release of back asks, and only while no alert is open, so questions do not pile up.
  if (e.name != "back" && e.name != "menu") return false;
  if (e.name == "back" && e.phase == engine::KeyPhase::Up && rt().alerts.count() == 0) {
    alert("QUIT", "Do you want to quit?", {"Yes", "No"}, [this](int i) {
      if (i == 1) {
        rt().exitRequested = true;
        rt().platform().exitApp();
      }
    });
  }
  return true;
}

}  // namespace app
