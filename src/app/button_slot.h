#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/display.h"

namespace app {

// The slot machine's symbol pictures are 79 x 85 and sit 90 apart on a reel.
inline constexpr double kReelSymbolW = 79;
inline constexpr double kReelSymbolH = 85;
inline constexpr double kReelPitch = 90;

// The nine symbol images of one reel, in the order of its strip, from the
// top at (x, topY) down one pitch at a time. Each is named "reel<reel>_<symbol>".
std::array<std::shared_ptr<engine::Image>, 9> createarrayimages(engine::Group& parent, int theme,
                                                                int reel,
                                                                std::span<const int, 9> strip,
                                                                double x, double topY);

// The five pay-line overlays (408 x 227) centred at (x, y), named "line1" to
// "line5", all hidden.
std::array<std::shared_ptr<engine::Image>, 5> createlines(engine::Group& parent, int theme,
                                                          double x, double y);

}  // namespace app
