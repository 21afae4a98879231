/*
 * Draws filled and outlined boxes, square or rounded, by cutting them into plain rectangles for
 * Shapes::fill plus four corner quarters copied from one cached texture. With a target set, fill
 * blends translucent colours into its pixels through blendFill; otherwise it queues a renderer
 * rectangle. The pieces of one shape must not overlap, since a translucent colour blended twice
 * would show as a denser seam.
 */
#include "backend/sdl/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace backend::sdl {

void blendFill(SDL_Surface& s, const SDL_Rect& area, SDL_Color c) {
  const SDL_PixelFormat& f = *s.format;
  if (f.BytesPerPixel != 4 || c.a == 0) return;
  SDL_Rect r{};
  const SDL_Rect bounds{0, 0, s.w, s.h};
  if (!SDL_IntersectRect(&area, &bounds, &r)) return;
  // Per byte of the row: out = (colour * a + dst * (255 - a)) / 255, rounded,
  // which fits 16 bits and vectorises. The colour part is laid out once per
  // call in the surface's byte order.
  const std::uint16_t a = c.a, na = static_cast<std::uint16_t>(255 - a);
  std::uint16_t pixel[4] = {0, 0, 0, 0};
  auto place = [&](Uint32 mask, Uint8 shift, Uint8 value) {
    if (!mask) return;
    // Looking at the shifted 0xFF as bytes in memory finds the channel's offset on either
    // endianness. The 128 added below is the rounding term of the later division.
    std::uint32_t probe = 0xFFu << shift;
    unsigned char bytes[4];
    std::memcpy(bytes, &probe, 4);
    for (int i = 0; i < 4; ++i) {
      if (bytes[i]) pixel[i] = static_cast<std::uint16_t>(value * a + 128);
    }
  };
  place(f.Rmask, f.Rshift, c.r);
  place(f.Gmask, f.Gshift, c.g);
  place(f.Bmask, f.Bshift, c.b);
  // Source alpha counts as 255, so an opaque target stays opaque.
  place(f.Amask, f.Ashift, 255);
  std::vector<std::uint16_t> base(static_cast<size_t>(r.w) * 4);
  for (size_t i = 0; i < base.size(); ++i) base[i] = pixel[i & 3];
  const bool locked = SDL_MUSTLOCK(&s) && SDL_LockSurface(&s) == 0;
  const std::size_t n = base.size();
  const std::uint16_t* pre = base.data();
  for (int y = r.y; y < r.y + r.h; ++y) {
    std::uint8_t* row = static_cast<std::uint8_t*>(s.pixels) +
                        static_cast<std::ptrdiff_t>(y) * s.pitch +
                        static_cast<std::ptrdiff_t>(r.x) * 4;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint16_t t = static_cast<std::uint16_t>(pre[i] + row[i] * na);
      // Divides by 255 using shifts. Colour 200, a 128 and dst 100 give t = 25728 + 12700 = 38428,
      // and (38428 + 150) >> 8 = 150. The largest t is 255 * 255 + 128 = 65153.
      row[i] = static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
    }
  }
  if (locked) SDL_UnlockSurface(&s);
}

void Shapes::fill(const SDL_Rect& box, SDL_Color c) {
  if (box.w <= 0 || box.h <= 0 || c.a == 0) return;
  if (c.a < 255 && target_) {
    SDL_Rect inside{};
    // Direct writes bypass the renderer's own clipping, so the stored clip is applied here.
    if (!SDL_IntersectRect(&box, &clip_, &inside)) return;
    SDL_RenderFlush(renderer_);  // what is queued lies below
    blendFill(*target_, inside, c);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &box);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// A disc (width 0) or a ring of the given radius, 2r pixels square, with
// coverage at its edges; drawn a quarter at each corner.
SDL_Texture* Shapes::corners(int radius, int width, SDL_Color c) {
  // Colour and alpha are baked into the pixels, so they belong to the key along with the sizes.
  key_ = std::to_string(radius) + ' ' + std::to_string(width) + ' ' +
         std::to_string(static_cast<std::uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a);
  if (auto* hit = corners_.find(key_)) return hit->get();
  const int side = 2 * radius;
  std::vector<std::uint32_t> px(static_cast<size_t>(side) * side);
  // For a disc the inner radius is so far below zero that only the outer edge limits the coverage.
  const double outer = radius, inner = width > 0 ? radius - width : -1e9;
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) {
      const double d = std::hypot(i + 0.5 - radius, j + 0.5 - radius);
      // Distance from the pixel's centre to the nearer edge, plus a half. With radius 10 and width
      // 3, d = 9.8 gives 0.7 and d = 8.5 is clamped to 1.
      const double cover = std::clamp(std::min(outer - d, d - inner) + 0.5, 0.0, 1.0);
      const auto alpha = static_cast<std::uint32_t>(std::lround(cover * c.a));
      // The colour is not multiplied by alpha, as SDL_BLENDMODE_BLEND does that itself.
      px[static_cast<size_t>(j) * side + i] = alpha << 24 | c.r << 16 | c.g << 8 | c.b;
    }
  }
  TexturePtr t(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side));
  if (t) {
    SDL_UpdateTexture(t.get(), nullptr, px.data(), side * 4);
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  }
  return corners_.put(key_, std::move(t)).get();
}

void Shapes::drawCorners(SDL_Texture* t, const SDL_Rect& b, int r) {
  // Null means the texture could not be created; the straight parts are still drawn.
  if (!t) return;
  const SDL_Rect quarters[4][2] = {{{0, 0, r, r}, {b.x, b.y, r, r}},
                                   {{r, 0, r, r}, {b.x + b.w - r, b.y, r, r}},
                                   {{0, r, r, r}, {b.x, b.y + b.h - r, r, r}},
                                   {{r, r, r, r}, {b.x + b.w - r, b.y + b.h - r, r, r}}};
  for (const auto& q : quarters) SDL_RenderCopy(renderer_, t, &q[0], &q[1]);
}

void Shapes::roundedBox(const SDL_Rect& b, int radius, SDL_Color c) {
  // At most half the shorter side, so the corner quarters cannot overlap: a 100 x 40 box with
  // radius 30 gets 20, and its side strips, now 0 high, are skipped by fill.
  const int r = std::clamp(radius, 0, std::min(b.w, b.h) / 2);
  if (r == 0) return fill(b, c);
  fill({b.x + r, b.y, b.w - 2 * r, b.h}, c);
  fill({b.x, b.y + r, r, b.h - 2 * r}, c);
  fill({b.x + b.w - r, b.y + r, r, b.h - 2 * r}, c);
  drawCorners(corners(r, 0, c), b, r);
}

void Shapes::roundedRing(const SDL_Rect& b, int radius, int width, SDL_Color c) {
  if (width <= 0 || b.w <= 0 || b.h <= 0) return;
  // Borders this wide leave no hole, so the outline is a filled box.
  if (2 * width >= std::min(b.w, b.h)) return roundedBox(b, radius, c);
  int r = std::clamp(radius, 0, std::min(b.w, b.h) / 2);
  if (r == 0) {
    fill({b.x, b.y, b.w, width}, c);
    fill({b.x, b.y + b.h - width, b.w, width}, c);
    // The sides leave out the rows that the top and bottom bars cover.
    fill({b.x, b.y + width, width, b.h - 2 * width}, c);
    fill({b.x + b.w - width, b.y + width, width, b.h - 2 * width}, c);
    return;
  }
  // Radius 3 with width 5 becomes 5, an inner radius of 0. It still fits, as 2 * width is below
  // the shorter side here.
  r = std::max(r, width);  // the straight edges meet the corner pictures
  fill({b.x + r, b.y, b.w - 2 * r, width}, c);
  fill({b.x + r, b.y + b.h - width, b.w - 2 * r, width}, c);
  fill({b.x, b.y + r, width, b.h - 2 * r}, c);
  fill({b.x + b.w - width, b.y + r, width, b.h - 2 * r}, c);
  drawCorners(corners(r, width, c), b, r);
}

}  // namespace backend::sdl
