#pragma once

// Where the Baccarat screen lays its cards and spots, in the 720 x 1140
// pictures that are centred on the content area, so that the print on the
// felt lines up with them on every device.

namespace assets::baccarat {

inline constexpr double kW = 720, kH = 1140;
inline constexpr double kCx = kW / 2, kCy = kH / 2;
inline constexpr double kCardW = 100, kCardH = 150;
// Card centres, right of and below the middle: the pair, then the third card.
inline constexpr double kPairX[] = {235, 130};
inline constexpr double kPairY = -205;
inline constexpr double kThirdX = 182.5, kThirdY = -45;
// The spots' pictures and the chip that settles 20 units below their centre.
inline constexpr double kSpotW = 140, kSpotH = 150;
inline constexpr double kChipDrop = 20;

}  // namespace assets::baccarat
