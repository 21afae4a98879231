#pragma once

// Where the Keno table's elements lie in its landscape reading, in units
// from the middle of a 960 x 640 design area (x right, y down). Plain
// numbers, so the art is drawn to the same places the screen puts things.

namespace games::keno::layout {

inline constexpr double kDesignW = 960, kDesignH = 640;
inline constexpr double kBackW = 1140, kBackH = 720;

// The board: eight rows of ten cells, 1 to 10 on the top row.
inline constexpr double kCell = 48;
inline constexpr double kCellPitch = 52;
inline constexpr double kBorder = 46;
// The ring laid round a catch: as wide as a cell's pitch.
inline constexpr double kCatchRing = 52;
inline constexpr double kBoardX = -20, kBoardY = -25;
inline constexpr int kColumns = 10, kRows = 8;
inline constexpr double kBoardW = kColumns * kCellPitch, kBoardH = kRows * kCellPitch;
constexpr double cellX(int number) {
  return kBoardX + ((number - 1) % kColumns - (kColumns - 1) / 2.0) * kCellPitch;
}
constexpr double cellY(int number) {
  return kBoardY + ((number - 1) / kColumns - (kRows - 1) / 2.0) * kCellPitch;
}

// The figures along the top, left to right: win, credits, bet.
inline constexpr double kFigureY = -270;
inline constexpr double kCaptionY = -300;
inline constexpr double kPanelTop = -314, kPanelH = 66;
inline constexpr double kWinX = -300, kWinPanelW = 230;
inline constexpr double kCreditsX = -20, kCreditsPanelW = 250;
inline constexpr double kCreditsRight = kCreditsX + kCreditsPanelW / 2 - 18;
inline constexpr double kBetX = 210, kBetPanelW = 140;
// The figures shrink to their panels less this margin.
inline constexpr double kFigureMargin = 36;

// The tube of drawn balls along the right edge; two balls to a level.
inline constexpr double kTubeX = 400, kTubeY = -20;
inline constexpr double kTubeW = 129, kTubeH = 552;
inline constexpr double kBallW = 50, kBallH = 53;
inline constexpr double kBallColumnGap = 52;
// The centre of the lowest place, and where a falling ball sets out.
inline constexpr double kLowestPlaceY = kTubeY - kTubeH / 2 + 540 - kBallH / 2;
// A ball starts just above the top edge of the area it shows on (whose half
// height is given) and falls into the tube.
constexpr double ballStartY(double halfHeight) {
  return -halfHeight - kBallH;
}
// The balls show only inside the glass, from the middle of its rim down: on a
// tall area the screen's top edge lies well above the tube, and a ball on its
// way down must not be seen over the table.
inline constexpr double kTubeRimDepth = 10;
inline constexpr double kBallsClipTop = kTubeY - kTubeH / 2 + kTubeRimDepth;
constexpr double placeX(int index) {
  return kTubeX + (index % 2 == 0 ? -kBallColumnGap / 2 : kBallColumnGap / 2);
}
constexpr double placeY(int index) {
  return kLowestPlaceY - (index / 2) * kBallH;
}

// The pay table on the left.
inline constexpr double kPayX = -385, kPayW = 170;
inline constexpr double kPayTop = kBoardY - kBoardH / 2, kPayH = kBoardH;
inline constexpr double kPayTitleY = kPayTop + 24, kPayHeadY = kPayTop + 60;
inline constexpr double kPayFirstRowY = kPayTop + 100, kPayRowPitch = 40;
inline constexpr double kPayCatchX = kPayX - 45, kPayAmountRight = kPayX + 72;

// Below the board: the spots count, the prompt and the catch count.
inline constexpr double kInfoY = 214;
inline constexpr double kSpotsX = -390, kPromptX = -62, kCatchX = 258;
// Each count's panel: its caption on the left, the number on the right.
inline constexpr double kInfoPanelW = 124, kInfoPanelH = 44, kInfoValueDx = 34;

// The buttons along the bottom, left to right.
inline constexpr double kButtonY = 282;
inline constexpr double kWideW = 164, kWideH = 48;
inline constexpr double kRoundW = 54, kRoundH = 57;
inline constexpr double kHelpX = -440, kHomeX = -380;
inline constexpr double kQuickPickX = -255, kEraseX = -80, kBetButtonX = 95, kStartX = 270;

// The help page.
inline constexpr double kBackButtonW = 78, kBackButtonH = 83;
inline constexpr double kBackButtonX = -420, kBackButtonY = -250;

}  // namespace games::keno::layout
