#pragma once

// The Bingo hall's own colours and the pieces several of its pictures
// share: the night-blue glass of the card and header, and the column balls.

#include <array>
#include <string>

#include "common/style.h"

namespace assets::bingo {

inline constexpr Colour kNightTop = hex(0x22397E);
inline constexpr Colour kNightBottom = hex(0x0B173E);
inline constexpr Colour kDauber = hex(0xE0344C);

// B, I, N, G and O, each column's ball colour.
inline constexpr std::array<Colour, 5> kColumnColours = {
    palette::kBlue, palette::kRed, palette::kTeal, palette::kOrange, palette::kPurple};

// A panel of night-blue glass in a gold frame, with a soft shadow.
void nightPanel(cairo_t* cr, const Box& b, double radius, double trim);

// Gold capitals with a dark outline and a soft shadow, shrunk to maxWidth.
void goldWords(cairo_t* cr, const std::string& words, double size, double cx, double cy,
               double maxWidth);

}  // namespace assets::bingo
