// The Baccarat chips and buttons. The chip pictures keep the table's old
// file names: "10.png" is the 5 chip. Buttons come in both looks, "_off"
// idle and "_on" pressed.

#include <string>

#include "common/gen.h"
#include "common/style.h"

namespace assets::baccarat {

namespace {

constexpr double kChipSize = 84;

struct ChipArt {
  const char* file;
  int value;
};
const ChipArt kChips[] = {{"10", 5}, {"con-25", 25}, {"50", 50}};

struct ButtonArt {
  const char* name;
  const char* label;
  Colour colour;
  double w, h;
};
const ButtonArt kButtons[] = {
    {"deal", "DEAL", hex(0xC9961F), 130, 62},
    {"reset", "RESET", palette::kRed, 120, 62},
    {"clear", "NEXT HAND", palette::kGreen, 200, 62},
};

}  // namespace

ASSET_GENERATOR(baccaratChips) {
  for (const ChipArt& c : kChips) {
    chipPicture(std::string("Baccarat/gameImages/") + c.file + ".png", kChipSize, c.value);
  }
}

ASSET_GENERATOR(baccaratButtons) {
  for (const ButtonArt& b : kButtons) {
    const std::string base = std::string("Baccarat/gameImages/") + b.name + "_";
    button(base + "off.png", base + "on.png", b.w, b.h, b.label, b.colour, ButtonShape::Pill);
  }
}

}  // namespace assets::baccarat
