#pragma once

// Where the slot machine's pictures meet. The screen places the reels at
// fixed columns and rows; these are the same places in the local units of
// the 720 x 1140 face pictures, so the face's window, the reel housing and
// the line overlays all line up with the symbols.

#include <array>
#include <numbers>

#include "common/style.h"
#include "games/slot/model_types.h"

namespace slot {

constexpr double kPi = std::numbers::pi;

constexpr double kFaceW = 720;
constexpr double kFaceH = 1140;
// "bg.png" is centred on the content; "frame.png" and "theme.png" sit 40
// units higher. Content y relative to the centre -> local y of each.
constexpr double bgY(double rel) {
  return kFaceH / 2 + rel;
}
constexpr double raisedY(double rel) {
  return kFaceH / 2 + 40 + rel;
}
// Content x relative to the centre -> local x (all three are centred).
constexpr double faceX(double rel) {
  return kFaceW / 2 + rel;
}

// Reel columns and window rows, relative to the content centre.
constexpr std::array<double, 3> kColumns = {-130, 0, 130};
constexpr std::array<double, 3> kRows = {-140, -50, 40};  // top, middle, bottom
constexpr double kSymbolW = 79;
constexpr double kSymbolH = 85;

// The window the face leaves open, relative to the centre.
constexpr double kWindowLeft = -210;
constexpr double kWindowRight = 210;
constexpr double kWindowTop = -187;
constexpr double kWindowBottom = 87;
constexpr double kWindowRadius = 14;
// Each reel drum, centred on its column.
constexpr double kDrumW = 94;

// Line overlays: 408 x 227, centred 50 units above the centre.
constexpr double kLineW = 408;
constexpr double kLineH = 227;
constexpr double lineX(double rel) {
  return kLineW / 2 + rel;
}
constexpr double lineY(double rel) {
  return kLineH / 2 + 50 + rel;
}

// Rows (0 top, 1 middle, 2 bottom) each line runs through on reels 1 to 3.
constexpr std::array<std::array<int, 3>, 5> kLineRows = {{
    {1, 1, 1},
    {0, 0, 0},
    {2, 2, 2},
    {0, 1, 2},
    {2, 1, 0},
}};
// Height of each line's number badge at the left and right window edges,
// stacked so that badges of different lines never cover each other.
constexpr std::array<double, 5> kBadgeLeft = {-50, -140, 40, -108, 8};
constexpr std::array<double, 5> kBadgeRight = {-50, -140, 40, 8, -108};
constexpr double kBadgeInset = 15;  // from the line picture's edge
constexpr double kBadgeRadius = 13;

inline const std::array<assets::Colour, 5> kLineColours = {
    assets::hex(0xE53935), assets::hex(0xFFC61A), assets::hex(0x35C759), assets::hex(0x2E8BFF),
    assets::hex(0xD24DFF)};

// Pay of one winning line by bet index (0..2) and symbol (1..9): the very
// table the machine pays by, so the picture cannot drift from the game.
constexpr int linePay(int betIndex, int symbol) {
  return games::slot::linePay(symbol, betIndex + 1);
}

// A badge's centre relative to the content centre; side -1 left, +1 right.
constexpr double badgeX(int side) {
  return side * (kLineW / 2 - kBadgeInset);
}

// Moves the origin of a face picture to the content centre, so drawing can
// use the screen's own offsets.
inline void originAtCentre(cairo_t* cr, bool raised) {
  cairo_translate(cr, kFaceW / 2, kFaceH / 2 + (raised ? 40 : 0));
}

// The machine's own colours around the house palette.
inline const assets::Colour kCabinet = assets::hex(0x5A0E1E);
inline const assets::Colour kCabinetDark = assets::hex(0x2A0610);
inline const assets::Colour kPanel = assets::hex(0x14101C);

}  // namespace slot
