#pragma once

#include <array>

#include "engine/loop.h"

namespace games::slot::layout {

// Offsets from the centre of the content area, in content units.
inline constexpr std::array<double, 3> kReelX = {-130, 0, 130};
// Strip position 1 at build; the others follow one pitch lower each.
inline constexpr double kStripTop = -500;
// A symbol that reaches this line goes back to the top of the strip.
inline constexpr double kWrapAt = 310;
// Window rows: top, middle, bottom.
inline constexpr std::array<double, 3> kRowY = {-140, -50, 40};
// The window bg.png leaves open over the reels; the rest of each strip is
// behind the face and is neither drawn nor touched.
inline constexpr double kWindowX = -210, kWindowY = -187, kWindowW = 420, kWindowH = 274;

inline constexpr double kRaised = -40;  // frame.png and theme.png
inline constexpr double kLinesY = -50;

inline constexpr double kButtonRow = 340;
inline constexpr double kButtonSize = 111;
inline constexpr double kLinesX = -180, kBetOneX = -60, kBetMaxX = 60, kSpinX = 180;

inline constexpr double kCloseX = 280, kCloseY = -450, kCloseSize = 60;
inline constexpr double kSideX = 210, kInfoY = 190, kHomeY = 245;
inline constexpr double kSideW = 60, kSideH = 42;

// Each figure stands centred in the well the face draws for it, and
// shrinks to the well's inner width when it is too long for it.
struct MeterBox {
  double centreX, width;
};
inline constexpr double kMeterY = 214;
inline constexpr MeterBox kLastWinBox{-142.5, 103}, kStakeBox{-24, 100}, kBalanceBox{103.5, 125};
inline constexpr double kChoiceY = 260;
inline constexpr MeterBox kLinesBox{-182, 30}, kBetBox{-66, 30};
inline constexpr double kTextSize = 30;

inline constexpr engine::Ms kFreeSpinFrameMs = 80;

}  // namespace games::slot::layout
