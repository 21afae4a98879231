// The Blackjack chips and buttons. Every button is written in both looks,
// "_off" idle and "_on" pressed.

#include <string>

#include "common/gen.h"
#include "common/style.h"

namespace assets::blackjack {

namespace {

constexpr double kChipSize = 100;

struct ButtonArt {
  const char* name;
  const char* label;
  Colour colour;
  double w, h;
};

// Action buttons share one size so that the row under a hand lines up; the
// screen shows them at 0.6 after a split, so the labels stay large.
constexpr double kActionW = 140, kActionH = 64;
const ButtonArt kButtons[] = {
    {"deal", "DEAL", hex(0xC9961F), 200, 76},
    {"hit", "HIT", palette::kGreen, kActionW, kActionH},
    {"stand", "STAND", palette::kRed, kActionW, kActionH},
    {"double", "DOUBLE", palette::kBlue, kActionW, kActionH},
    {"split", "SPLIT", palette::kPurple, kActionW, kActionH},
    {"yes", "YES", palette::kGreen, 150, 62},
    {"no", "NO", palette::kRed, 150, 62},
};

}  // namespace

ASSET_GENERATOR(blackjackChips) {
  for (int value : {10, 25, 50}) {
    chipPicture("Blackjack/bjbuttons/money" + std::to_string(value) + ".png", kChipSize, value);
  }
}

ASSET_GENERATOR(blackjackButtons) {
  for (const ButtonArt& b : kButtons) {
    const std::string base = std::string("Blackjack/bjbuttons/") + b.name + "_button_";
    button(base + "off.png", base + "on.png", b.w, b.h, b.label, b.colour, ButtonShape::Pill);
  }
}

}  // namespace assets::blackjack
