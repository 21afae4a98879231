#pragma once

#include <SDL.h>

#include "backend/sdl/lru.h"
#include "backend/sdl/sdl_handles.h"

namespace backend::sdl {

// Upright boxes, rounded boxes and their outlines drawn with the renderer's
// quick paths: opaque parts as plain fills, only the corners blended from
// small cached pictures, and translucent fills blended straight into the
// target's pixels when the renderer draws into a surface we can reach.
// Triangles would be blended pixel by pixel by the software renderer.
class Shapes {
 public:
  explicit Shapes(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The surface the renderer draws into, when it is a software one; null
  // keeps every fill on the renderer. clip limits the direct fills.
  void setTarget(SDL_Surface* target, const SDL_Rect& clip) {
    target_ = target;
    clip_ = clip;
  }

  void fill(const SDL_Rect& box, SDL_Color c);
  void roundedBox(const SDL_Rect& box, int radius, SDL_Color c);
  // An outline of the given width inside box, its outer corners of radius.
  void roundedRing(const SDL_Rect& box, int radius, int width, SDL_Color c);

 private:
  SDL_Texture* corners(int radius, int width, SDL_Color c);
  void drawCorners(SDL_Texture* t, const SDL_Rect& box, int radius);

  SDL_Renderer* renderer_;
  SDL_Surface* target_ = nullptr;
  SDL_Rect clip_{};
  Lru<TexturePtr> corners_{128};
  std::string key_;
};

// dst = c over dst, for 32-bit surfaces with 8-bit channels.
void blendFill(SDL_Surface& surface, const SDL_Rect& area, SDL_Color c);

}  // namespace backend::sdl
