#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backend/sdl/sdl_handles.h"
#include "engine/resources.h"

namespace backend::sdl {

// A static texture of these pixels in their own format where the renderer
// takes it; blending only when asked, since opaque copies are much faster.
TexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface& pixels, bool blend);

// A loaded picture. Large pictures with transparency also know, for each
// cell of kCell pixels, whether it is empty, opaque or mixed, so that an
// unscaled copy can skip the empty cells and copy the opaque ones without
// blending.
struct Picture {
  static constexpr int kCell = 32;
  enum Cell : std::uint8_t { Empty, Opaque, Mixed };
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  bool opaque = false;
  int cols = 0, rows = 0;
  std::vector<std::uint8_t> cells;  // row by row; empty when not worth it
  // For a software renderer: the picture's ARGB pixels, premultiplied,
  // which a turned copy samples directly.
  std::shared_ptr<SDL_Surface> pixels;
};

// Picture textures of one renderer, keyed by the file they were loaded from.
// Past the byte budget the least recently drawn are dropped, never one drawn
// in the current frame.
class ImageCache {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{256} << 20;

  ImageCache(SDL_Renderer* renderer, const engine::Resources& resources,
             std::size_t byteBudget = kDefaultBudget);
  static constexpr int kKeptPixels = 1024 * 1024;  // the largest picture kept as pixels

  // The texture for a resource name; null when the picture is missing or
  // cannot be read (the caller draws the placeholder).
  SDL_Texture* get(const std::string& name) {
    const Picture* p = picture(name);
    return p ? p->texture : nullptr;
  }
  const Picture* picture(const std::string& name);
  // Starts a frame; a file replaced on disk since the last one empties the cache.
  void beginFrame();
  void clear();
  std::size_t size() const { return textures_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string path;
    TexturePtr texture;
    Picture picture;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };
  const std::string* resolved(const std::string& name);
  const Picture* load(const std::string& path);
  void evict();

  SDL_Renderer* renderer_;
  const engine::Resources& resources_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  Uint32 nativeFormat_;
  bool software_;
  std::uint64_t frame_ = 1;
  double scale_ = 0;           // content scale the resolved names were found at
  std::uint64_t version_ = 0;  // of the resources, when last read
  std::unordered_map<std::string, std::string> paths_;
  std::list<Entry> order_;  // most recently drawn first
  std::unordered_map<std::string, std::list<Entry>::iterator> textures_;
  std::unordered_set<std::string> unreadable_;
};

}  // namespace backend::sdl
