#pragma once

#include <SDL.h>

#include <cstdint>

namespace backend::sdl {

// n ARGB8888 picture pixels blended over a row of the target, bit for bit as
// SDL's software renderer copies a blended picture with no colour or alpha
// change: each channel (s * a >> 8) + (d * (255 - a) >> 8), the target's
// alpha as if the picture's channel were 255; clear pixels leave the target
// as it was and opaque ones replace it. Eight at a time where the processor
// can.
void blendRow(const std::uint32_t* src, std::uint32_t* dst, int n);

// Whether blendRow serves a target of this format (red, green and blue at
// the bytes ARGB8888 has them, with or without alpha).
bool blendsInto(const SDL_PixelFormat& f);

}  // namespace backend::sdl
