/*
 * Plays the app's cues when the stored setting allows it, remembers the channel of music and of
 * win and lose cues in the shared globals, and raises the stored high score.
 */
#include "app/sounds.h"
#include "engine/stored_numbers.h"

#include <iostream>

namespace app {

bool Sounds::on() const {
  return engine::getNumber(rt_.store(), "sounds") == 1;
}

void Sounds::updateScorefn() {
  auto& s = rt_.store();
  const double high = engine::getCredits(s, "highscore");
  const double cs = engine::getCredits(s, "cs");
  if (high >= cs) return;
  try {
    s.set("highscore", cs, true);
  } catch (const std::exception& e) {
    // Nothing is lost: the raise comes again from cs at the next arrival home.
    std::cerr << "highscore: " << e.what() << '\n';
  }
}

void Sounds::homemusicfn() {
  if (!on()) return;
  const int ch = rt_.audio().play(g_.homemusic, -1);
  // Zero or less leaves the channel remembered before.
  if (ch > 0) g_.currentaudio = ch;
}

void Sounds::clickfn() {
  // A replacement runs without the on() test, so it must check the setting itself.
  if (click_) {
    click_();
    return;
  }
  if (on()) rt_.audio().play(g_.btnclick, 0);
}

void Sounds::levelwinsoundfn() {
  if (!on()) return;
  const int ch = rt_.audio().play(g_.levelwin1, 0);
  if (ch > 0) g_.currentaudio = ch;
}

void Sounds::levellosesoundfn() {
  if (!on()) return;
  const int ch = rt_.audio().play(g_.levellose1, 0);
  if (ch > 0) g_.currentaudio = ch;
}

}  // namespace app
