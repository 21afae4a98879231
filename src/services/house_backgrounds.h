#pragma once

#include <array>
#include <cmath>
#include <string>

namespace services {

// The house advert's background is drawn for each frame an advert can cover
// (every content area, upright and turned), so that its header band and
// frame are never cut and no edge is left bare. The asset build draws these.
struct HouseFrame {
  int w, h;
};
inline constexpr std::array<HouseFrame, 8> kHouseFrames{{
    {640, 960},
    {720, 960},
    {640, 1024},
    {640, 1136},
    {960, 640},
    {960, 720},
    {1024, 640},
    {1136, 640},
}};

inline std::string houseBackgroundName(const HouseFrame& f) {
  return "ads/house_bg_" + std::to_string(f.w) + "x" + std::to_string(f.h) + ".jpg";
}

// The drawn frame closest in shape to w x h (the 1140-high area takes the
// 1136-high picture, a unit wider than it needs).
inline const HouseFrame& houseFrameFor(double w, double h) {
  const HouseFrame* best = &kHouseFrames[0];
  double bestMiss = 1e9;
  for (const auto& f : kHouseFrames) {
    const double miss = std::abs(std::log((f.w / w) / (f.h / h))) + std::abs(std::log(f.h / h));
    if (miss < bestMiss) best = &f, bestMiss = miss;
  }
  return *best;
}

}  // namespace services
