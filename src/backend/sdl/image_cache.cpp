#include "backend/sdl/image_cache.h"

#include <SDL_image.h>

#include <iostream>

namespace backend::sdl {

ImageCache::ImageCache(SDL_Renderer* renderer, const engine::Resources& resources,
                       std::size_t byteBudget)
    : renderer_(renderer),
      resources_(resources),
      budget_(byteBudget),
      version_(resources.version()) {}

void ImageCache::beginFrame() {
  ++frame_;
  // Replaced files are rare (a daily download); reading everything again is simpler
  // than tracking which texture came from which file.
  if (const auto v = resources_.version(); v != version_) {
    version_ = v;
    clear();
  }
}

void ImageCache::clear() {
  textures_.clear();
  order_.clear();
  paths_.clear();
  unreadable_.clear();
  bytes_ = 0;
}

// Resolving touches the file system, so found names are remembered for as
// long as the content scale stays. Missing ones are asked again each time:
// a downloaded picture may turn up later.
const std::string* ImageCache::resolved(const std::string& name) {
  if (resources_.contentScale() != scale_) {
    paths_.clear();
    scale_ = resources_.contentScale();
  }
  if (auto it = paths_.find(name); it != paths_.end()) return &it->second;
  std::string path = resources_.resolve(name);
  if (path.empty()) return nullptr;
  return &paths_.emplace(name, std::move(path)).first->second;
}

SDL_Texture* ImageCache::get(const std::string& name) {
  const std::string* path = resolved(name);
  if (!path) return nullptr;
  if (auto it = textures_.find(*path); it != textures_.end()) {
    order_.splice(order_.begin(), order_, it->second);
    it->second->lastFrame = frame_;
    return it->second->texture.get();
  }
  return load(*path);
}

SDL_Texture* ImageCache::load(const std::string& path) {
  if (unreadable_.count(path)) return nullptr;
  SurfacePtr surface(IMG_Load(path.c_str()));
  // Opaque pictures load as 24-bit RGB, which the software renderer blends
  // through its slowest generic path; in 32-bit ARGB they take the fast one.
  if (surface && !surface->format->Amask) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
  if (!texture) {
    std::cerr << "picture: cannot load " << path << ": " << SDL_GetError() << "\n";
    unreadable_.insert(path);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const std::size_t bytes = static_cast<std::size_t>(surface->w) * surface->h * 4;
  order_.push_front(Entry{path, std::move(texture), bytes, frame_});
  textures_.emplace(path, order_.begin());
  bytes_ += bytes;
  SDL_Texture* result = order_.front().texture.get();
  evict();
  return result;
}

void ImageCache::evict() {
  while (bytes_ > budget_ && !order_.empty() && order_.back().lastFrame != frame_) {
    bytes_ -= order_.back().bytes;
    textures_.erase(order_.back().path);
    order_.pop_back();
  }
}

}  // namespace backend::sdl
