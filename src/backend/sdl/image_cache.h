#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backend/sdl/sdl_handles.h"
#include "engine/display.h"
#include "engine/resources.h"

namespace backend::sdl {

// A static texture of these pixels in their own format where the renderer
// takes it; blending only when asked, since opaque copies are much faster.
// A readable one is a streaming texture, whose pixels SDL_LockTexture gives
// (on the software renderer, its own, not a copy).
TexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface& pixels, bool blend,
                       bool readable = false);

// A picture's ARGB pixels, premultiplied, read from its file the first time a
// turned copy asks (most pictures are never drawn turned, and a second copy
// of every picture doubled the memory). Tested like a pointer: false when the
// picture is too large to keep or cannot be read.
class TurnPixels {
 public:
  TurnPixels() = default;
  TurnPixels(std::string path, std::size_t* entryBytes, std::size_t* cacheBytes)
      : path_(std::move(path)), entryBytes_(entryBytes), cacheBytes_(cacheBytes) {}
  explicit operator bool() const { return get() != nullptr; }
  const SDL_Surface& operator*() const { return *get(); }
  const SDL_Surface* operator->() const { return get(); }
  const SDL_Surface* get() const;

 private:
  std::string path_;  // empty: never kept
  std::size_t* entryBytes_ = nullptr;
  std::size_t* cacheBytes_ = nullptr;
  mutable std::shared_ptr<SDL_Surface> pixels_;
  mutable bool tried_ = false;
};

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
  // Whether the texture's ARGB8888 pixels can be read (SDL_LockTexture):
  // a software renderer's see-through pictures.
  bool readable = false;
  // For a software renderer: the picture's ARGB pixels, premultiplied,
  // which a turned copy samples directly.
  TurnPixels pixels;
};

// Picture textures of one renderer, keyed by the file they were loaded from.
// A screen's pictures are let go when it is left: when the screens or overlays
// on the stage change, every picture that no object on the stage names goes
// (it comes back from disk when shown again). Past the byte budget the least
// recently drawn are dropped, never one drawn in the current frame. Below one
// pixel per picture pixel, a picture is decoded shrunk to the size it is shown
// at, with the same filter a scaled copy uses.
class ImageCache {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{64} << 20;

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
  // Starts reading these pictures on the cache's own thread; the frame that
  // first shows one takes its pixels from there (waiting if need be) instead
  // of reading the file itself.
  void prefetch(const std::vector<std::string>& names);
  // Makes textures of the pictures read ahead so far (all of them, waiting,
  // with wait), while the screen before them is still up; each is kept
  // until first shown.
  void adoptReadAhead(bool wait = false);
  // The read-ahead waits from holdReadAhead until releaseReadAhead (or until
  // a frame wants what it reads): the desktop holds it until its first frame.
  void holdReadAhead();
  void releaseReadAhead();
  // Starts a frame of the tree under root; a file replaced on disk since the
  // last one empties the cache, other screens on the stage let go of the
  // pictures the stage no longer names, and newly awaited pictures are read.
  void beginFrame(const engine::DisplayObject& root);
  void beginFrame();
  void clear();
  std::size_t size() const { return textures_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  // A picture's pixels as they become a texture.
  struct Decoded {
    SurfacePtr pixels;
    bool solid = false;
  };
  struct Ahead {
    double shrink = 1;  // the size it is read at, which must still hold when it is shown
    std::future<Decoded> pixels;
  };
  struct AheadJob {
    std::string path;
    double shrink = 1;
    std::promise<Decoded> done;
  };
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
  void keepOnly(const engine::DisplayObject& root);
  double shrinkFor(const std::string& path) const;
  void readAhead(const std::stop_token& stop);

  SDL_Renderer* renderer_;
  const engine::Resources& resources_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  Uint32 nativeFormat_;
  bool software_;
  std::uint64_t frame_ = 1;
  double scale_ = 0;           // content scale the resolved names were found at
  std::uint64_t version_ = 0;  // of the resources, when last read
  std::vector<const engine::DisplayObject*> screens_;  // the stage's layers and screens
  std::unordered_map<std::string, std::string> paths_;
  std::list<Entry> order_;  // most recently drawn first
  std::unordered_map<std::string, std::list<Entry>::iterator> textures_;
  std::unordered_set<std::string> unreadable_;
  std::vector<std::string> awaited_;  // kept as if the stage named them
  std::uint64_t awaitedVersion_ = 0;
  std::unordered_map<std::string, Ahead> ahead_;  // by path
  std::unordered_set<std::string> adopted_;       // paths made textures ahead, not yet shown
  std::mutex aheadMutex_;                         // guards the jobs
  std::condition_variable_any aheadQueued_;
  bool held_ = false;  // guarded by aheadMutex_
  std::deque<AheadJob> aheadJobs_;
  std::jthread aheadThread_;  // started by the first prefetch; last, so it stops first
};

}  // namespace backend::sdl
