#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "backend/sdl/sdl_handles.h"
#include "engine/resources.h"

namespace backend::sdl {

// A static texture of these pixels in their own format where the renderer
// takes it; blending only when asked, since opaque copies are much faster.
TexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface& pixels, bool blend);

// Picture textures of one renderer, keyed by the file they were loaded from.
// Past the byte budget the least recently drawn are dropped, never one drawn
// in the current frame.
class ImageCache {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{256} << 20;

  ImageCache(SDL_Renderer* renderer, const engine::Resources& resources,
             std::size_t byteBudget = kDefaultBudget);

  // The texture for a resource name; null when the picture is missing or
  // cannot be read (the caller draws the placeholder).
  SDL_Texture* get(const std::string& name);
  // Starts a frame; a file replaced on disk since the last one empties the cache.
  void beginFrame();
  void clear();
  std::size_t size() const { return textures_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string path;
    TexturePtr texture;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };
  const std::string* resolved(const std::string& name);
  SDL_Texture* load(const std::string& path);
  void evict();

  SDL_Renderer* renderer_;
  const engine::Resources& resources_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  Uint32 nativeFormat_;
  std::uint64_t frame_ = 1;
  double scale_ = 0;           // content scale the resolved names were found at
  std::uint64_t version_ = 0;  // of the resources, when last read
  std::unordered_map<std::string, std::string> paths_;
  std::list<Entry> order_;  // most recently drawn first
  std::unordered_map<std::string, std::list<Entry>::iterator> textures_;
  std::unordered_set<std::string> unreadable_;
};

}  // namespace backend::sdl
