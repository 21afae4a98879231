#include "app/splash.h"

#include "app/homescreen.h"

namespace app {

void Splash::create() {
  app().sounds.homemusicfn();
  engine::newImage(view(), "splash_screen.jpg", 720, 1140, g().w1, g().h1)->name = "splash";
  // Decoded while the splash is up, so that the slide to them does not wait.
  rt().resources.expect(HomeScreen::firstPictures(app().sounds.on()));
  auto& audio = rt().audio();
  g().paylinesound = audio.load("sounds/payline.mp3");
  g().spinsound = audio.load("sounds/spinsound.mp3");
  g().winsound = audio.load("sounds/sswin.mp3");
  g().stopsound = audio.load("sounds/stop.mp3");
  scope().after(1000, [this] {
    rt().scenes.gotoScene("homescreen", {engine::Effect::SlideLeft, 500});
  });
}

void Splash::enter() {
  rt().scenes.removeHidden();
}

}  // namespace app
