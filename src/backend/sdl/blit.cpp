/*
 * Draws textures and solid boxes through an affine transform, choosing the simplest SDL call that
 * can express it. Textures split three ways: sheared ones become triangles, upright ones a plain
 * copy, and turned or mirrored ones a rotated copy. Fills use a rectangle when upright and a mesh
 * otherwise. The caller's scratch mesh is filled and flushed within the same call.
 */
#include "backend/sdl/blit.h"

#include <cmath>
#include <numbers>

namespace backend::sdl {

namespace {

bool upright(const engine::Affine& m) {
  return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9 && m.a > 0 && m.d > 0;
}

}  // namespace

void drawTexture(SDL_Renderer* r, SDL_Texture* texture, const engine::Affine& m,
                 const engine::RectF& box, SDL_Color c, Mesh& scratch) {
  if (box.w <= 0 || box.h <= 0) return;
  const double norm = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
  // The dot product of the mapped axes is zero when they stay at right angles; scaling by norm
  // keeps the test independent of size. With a=1, b=0, c=0.5, d=1 it is 0.5, so triangles are
  // used.
  if (std::abs(m.a * m.c + m.b * m.d) > 1e-9 * norm) {
    scratch.tiledQuad(m, box, c);
    scratch.flush(r, texture);
    return;
  }
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  if (upright(m)) {
    const engine::Point p = m.apply({box.x, box.y});
    const SDL_FRect dst{static_cast<float>(p.x), static_cast<float>(p.y),
                        static_cast<float>(box.w * m.a), static_cast<float>(box.h * m.d)};
    SDL_RenderCopyF(r, texture, nullptr, &dst);
    return;
  }
  // m = rotate(angle) * scale(sx, sy); a mirror shows as a negative sy.
  const double sx = std::hypot(m.a, m.b);
  // A horizontal mirror (a=-1, d=1) gives sy=-1 and an angle of 180: a vertical flip plus a half
  // turn.
  const double sy = std::hypot(m.c, m.d) * (m.det() < 0 ? -1 : 1);
  const double angle = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
  // SDL turns the rectangle about its own centre, so the unrotated one is placed around the mapped
  // centre.
  const engine::Point centre = m.apply({box.x + box.w / 2, box.y + box.h / 2});
  const double w = box.w * sx, h = box.h * std::abs(sy);
  const SDL_FRect dst{static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2),
                      static_cast<float>(w), static_cast<float>(h)};
  SDL_RenderCopyExF(r, texture, nullptr, &dst, angle, nullptr,
                    sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void fillBox(SDL_Renderer* r, const engine::Affine& m, const engine::RectF& box, SDL_Color c,
             Mesh& scratch) {
  if (box.w <= 0 || box.h <= 0) return;
  if (!upright(m)) {
    scratch.quad(m, box, c);
    scratch.flush(r, nullptr);
    return;
  }
  const engine::Point p = m.apply({box.x, box.y});
  const SDL_FRect dst{static_cast<float>(p.x), static_cast<float>(p.y),
                      static_cast<float>(box.w * m.a), static_cast<float>(box.h * m.d)};
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(r, &dst);
}

}  // namespace backend::sdl
