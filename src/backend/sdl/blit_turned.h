#pragma once

#include <SDL.h>

#include <cstdint>

namespace backend::sdl {

// One row of a picture drawn at any angle: from target pixel `left` up to
// `right`, each pixel samples the picture (premultiplied ARGB8888)
// bilinearly at (u, w) and is blended over the row; u and w are source
// pixels with 16 fractional bits, stepping by du and dw a pixel. mod is
// the opacity (1..256), c the tint. The result does not depend on the
// machine: the vector path computes exactly what the plain one does.
struct TurnedRow {
  const SDL_Surface* src;
  const SDL_PixelFormat* format;  // of the target
  std::uint32_t* row;             // the target row
  int left, right;
  std::int64_t u, w, du, dw;
  std::uint32_t mod;
  SDL_Color c;
};
void blendTurnedRow(const TurnedRow& r);

}  // namespace backend::sdl
