#pragma once

#include <SDL.h>

#include "backend/sdl/mesh.h"
#include "engine/geometry.h"

namespace backend::sdl {

// A texture drawn over a box mapped through m, tinted by c. Transforms that
// are a rotation of a scale (nearly all of them) go through SDL_RenderCopyEx,
// which every renderer does fast; a sheared one through triangles.
void drawTexture(SDL_Renderer* r, SDL_Texture* texture, const engine::Affine& m,
                 const engine::RectF& box, SDL_Color c, Mesh& scratch);

// A plain fill of the box; upright boxes take the fast rectangle path.
void fillBox(SDL_Renderer* r, const engine::Affine& m, const engine::RectF& box, SDL_Color c,
             Mesh& scratch);

}  // namespace backend::sdl
