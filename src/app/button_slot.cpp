/*
 * Builds the slot machine's pictures for a theme, taking file paths from the theme number and
 * names from the reel, symbol or line number.
 */
#include "app/button_slot.h"

#include <string>

namespace app {

namespace {

std::string themeFolder(int theme) {
  return "Slot/theme" + std::to_string(theme) + "/";
}

}  // namespace

std::array<std::shared_ptr<engine::Image>, 9> createarrayimages(engine::Group& parent, int theme,
                                                                int reel,
                                                                std::span<const int, 9> strip,
                                                                double x, double topY) {
  std::array<std::shared_ptr<engine::Image>, 9> images;
  const std::string folder = themeFolder(theme) + "icons/";
  for (std::size_t i = 0; i < strip.size(); ++i) {
    const std::string symbol = std::to_string(strip[i]);
    // Only y changes along the strip: with topY 100 the images sit at 100, 190 and so on to 820.
    images[i] = engine::newImage(parent, folder + symbol + ".png", kReelSymbolW, kReelSymbolH, x,
                                 topY + kReelPitch * static_cast<double>(i));
    // The name carries the symbol, not the position, so a symbol that occurs twice in a strip
    // gives two images the same name.
    images[i]->name = "reel" + std::to_string(reel) + "_" + symbol;
  }
  return images;
}

std::array<std::shared_ptr<engine::Image>, 5> createlines(engine::Group& parent, int theme,
                                                          double x, double y) {
  std::array<std::shared_ptr<engine::Image>, 5> lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Files and names count from 1 but the array from 0, so lines[0] is "line1".
    const std::string n = std::to_string(i + 1);
    lines[i] = engine::newImage(parent, themeFolder(theme) + "line" + n + ".png", 408, 227, x, y);
    lines[i]->name = "line" + n;
    lines[i]->visible = false;
    // Set apart from visible, so a line shown later still stays out of hit testing.
    lines[i]->hitTestable = false;
  }
  return lines;
}

}  // namespace app
