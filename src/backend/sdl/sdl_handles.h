/*
 * Lets unique_ptr own SDL surfaces, textures, renderers and windows, the pointer's type picking
 * the matching destroy call. SDL frees a renderer's textures along with it, so texture handles
 * must go before their renderer.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace backend::sdl {

// Owning handles for the SDL objects we create.
struct SdlDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;

}  // namespace backend::sdl
