#pragma once

#include <optional>
#include <string>

namespace app {

// The shared state every screen reads, under its documented names.
struct Globals {
  int numgames = 9;
  int turns = 0;  // screen visits and some plays of this run; never stored
  int numlines = 5;
  int numobj = 9;
  int numthemes = 1;
  double w = 640, h = 1140, w1 = 320, h1 = 570;
  std::string platformName;
  std::string gameId;
  std::string textfont;
  // Sound handles.
  int homemusic = 0, btnclick = 0, levelwin1 = 0, levellose1 = 0;
  int paylinesound = 0, spinsound = 0, winsound = 0, stopsound = 0;
  // "sounds/Button Off.mp3", once the Keno screen has loaded it.
  int sound1 = 0;
  // The channel of the sound an audio cue last started.
  std::optional<int> currentaudio;
};

}  // namespace app
