#include "backend/sdl/image_cache.h"

#include "backend/sdl/image_library.h"

#include <chrono>
#include <cmath>
#include <iostream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace backend::sdl {

namespace {

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The format the renderer copies fastest: the window's own for the
// software renderer (its target is the window surface), else 32-bit ARGB,
// which every renderer here takes.
Uint32 nativeFormatOf(SDL_Renderer* renderer) {
  if (isSoftware(renderer)) {
    if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
      const Uint32 f = SDL_GetWindowPixelFormat(window);
      if (SDL_BITSPERPIXEL(f) == 32 && !SDL_ISPIXELFORMAT_FOURCC(f)) return f;
    }
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

// Needs ARGB8888 pixels, where alpha is the top byte. Rows are stepped by pitch because a surface
// may pad them.
bool opaque(const SDL_Surface& argb) {
  for (int y = 0; y < argb.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * argb.pitch);
    for (int x = 0; x < argb.w; ++x) {
      if ((row[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

// Scales each colour by its alpha, rounding down: red 200 at alpha 128 becomes 200 * 128 / 255 =
// 100. Running it twice on the same pixels would darken them again.
void premultiply(SDL_Surface& argb) {
  for (int y = 0; y < argb.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * argb.pitch);
    for (int x = 0; x < argb.w; ++x) {
      const Uint32 p = row[x], a = p >> 24;
      const Uint32 r = ((p >> 16) & 0xFF) * a / 255, g = ((p >> 8) & 0xFF) * a / 255,
                   b = (p & 0xFF) * a / 255;
      row[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
}

// Worth it only where a picture covers a good part of the screen.
constexpr int kCellsFrom = 128 * 128;

// Reads the pixels as ARGB8888. An opaque picture may already be in the window's format, so
// p.opaque must be set before this call; the early return then keeps those pixels from being
// misread.
void classifyCells(const SDL_Surface& argb, Picture& p) {
  if (p.opaque || argb.w * argb.h < kCellsFrom) return;
  // Rounded up, so a partial cell at the edge counts: a width of 200 gives 7 columns, the last
  // only 8 pixels wide.
  p.cols = (argb.w + Picture::kCell - 1) / Picture::kCell;
  p.rows = (argb.h + Picture::kCell - 1) / Picture::kCell;
  p.cells.assign(static_cast<size_t>(p.cols) * p.rows, Picture::Empty);
  std::vector<bool> seenClear(p.cells.size(), false), seenSolid(p.cells.size(), false);
  for (int y = 0; y < argb.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * argb.pitch);
    const size_t base = static_cast<size_t>(y / Picture::kCell) * p.cols;
    for (int x = 0; x < argb.w; ++x) {
      const Uint32 a = row[x] >> 24;
      const size_t cell = base + x / Picture::kCell;
      if (a == 0xFF) {
        seenSolid[cell] = true;
      } else if (a == 0) {
        seenClear[cell] = true;
      } else {
        p.cells[cell] = Picture::Mixed;
      }
    }
  }
  // Translucent pixels have already made their cell Mixed. A cell with both clear and solid pixels
  // becomes Mixed too, one with solid pixels alone Opaque, and one with only clear pixels stays
  // Empty.
  for (size_t i = 0; i < p.cells.size(); ++i) {
    if (p.cells[i] == Picture::Mixed) continue;
    if (seenSolid[i]) p.cells[i] = seenClear[i] ? Picture::Mixed : Picture::Opaque;
  }
}

// The picture's file as 32-bit ARGB, which every use here starts from.
SurfacePtr readArgb(const std::string& path) {
  SurfacePtr loaded = loadPicture(path);
  return SurfacePtr(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                           : nullptr);
}

// The pixels a texture is made from: read, shrunk by shrink (below 1) and,
// when opaque, in the renderer's format. On any thread.
SurfacePtr decodePixels(const std::string& path, double shrink, Uint32 nativeFormat, bool& solid) {
  // Pictures come as 24-bit RGB or as RGBA in byte order, which match none of
  // the renderers' fast copies; one conversion here saves it on every frame.
  SurfacePtr pixels = readArgb(path);
  if (pixels && shrink < 0.999) {
    // SDL's own linear stretch: a copy of the shrunk picture at its size shows
    // what a scaled copy of the whole one showed, for a quarter of the memory.
    // Whole pixels as the renderer cuts a copy's size.
    const int w = std::max(1, static_cast<int>(static_cast<float>(pixels->w * shrink) + 1e-4f));
    const int h = std::max(1, static_cast<int>(static_cast<float>(pixels->h * shrink) + 1e-4f));
    SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (small && SDL_SoftStretchLinear(pixels.get(), nullptr, small.get(), nullptr) == 0)
      pixels = std::move(small);
  }
  solid = pixels && opaque(*pixels);
  if (solid && nativeFormat != SDL_PIXELFORMAT_ARGB8888) {
    if (SurfacePtr native{SDL_ConvertSurfaceFormat(pixels.get(), nativeFormat, 0)})
      pixels = std::move(native);
  }
  return pixels;
}

// The pixels a picture file holds per content unit: 2 for "a@2x.png".
double variantScale(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || dot < 3 || path[dot - 1] != 'x' || path[dot - 3] != '@') return 1;
  const char n = path[dot - 2];
  return n == '2' ? 2 : n == '4' ? 4 : 1;
}

// Freed pictures are large blocks in the middle of the heap; without this the
// memory of a screen that was left stays with the process.
void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void collectNames(const engine::DisplayObject& o, std::unordered_set<std::string>& names) {
  switch (o.kind()) {
    case engine::Kind::Image:
      names.insert(static_cast<const engine::Image&>(o).path);
      break;
    case engine::Kind::Sprite:
      for (const auto& f : static_cast<const engine::Sprite&>(o).frames) names.insert(f);
      break;
    case engine::Kind::Group:
      for (const auto& c : static_cast<const engine::Group&>(o).children()) collectNames(*c, names);
      break;
    default:
      break;
  }
}

// The stage's layers and the screens in them: what changes when a screen is
// left or an overlay opens or closes.
void screensOf(const engine::DisplayObject& root, std::vector<const engine::DisplayObject*>& out) {
  out.clear();
  if (root.kind() != engine::Kind::Group) return;
  for (const auto& layer : static_cast<const engine::Group&>(root).children()) {
    out.push_back(layer.get());
    if (layer->kind() != engine::Kind::Group) continue;
    for (const auto& view : static_cast<const engine::Group&>(*layer).children())
      out.push_back(view.get());
  }
}

}  // namespace

const SDL_Surface* TurnPixels::get() const {
  if (tried_ || path_.empty()) return pixels_.get();
  tried_ = true;
  SurfacePtr argb = readArgb(path_);
  if (!argb || argb->w * argb->h > ImageCache::kKeptPixels) return nullptr;
  premultiply(*argb);
  const std::size_t bytes = static_cast<std::size_t>(argb->w) * argb->h * 4;
  pixels_.reset(argb.release(), SDL_FreeSurface);
  if (entryBytes_) *entryBytes_ += bytes;
  if (cacheBytes_) *cacheBytes_ += bytes;
  return pixels_.get();
}

ImageCache::ImageCache(SDL_Renderer* renderer, const engine::Resources& resources,
                       std::size_t byteBudget)
    : renderer_(renderer),
      resources_(resources),
      budget_(byteBudget),
      nativeFormat_(nativeFormatOf(renderer)),
      software_(isSoftware(renderer)),
      version_(resources.version()) {}

void ImageCache::beginFrame(const engine::DisplayObject& root) {
  beginFrame();
  if (const auto v = resources_.awaitedVersion(); v != awaitedVersion_) {
    awaitedVersion_ = v;
    awaited_ = resources_.awaited();
    for (const auto& name : awaited_) picture(name);
  }
  std::vector<const engine::DisplayObject*> now;
  screensOf(root, now);
  if (now == screens_) return;
  const bool first = screens_.empty();
  screens_ = std::move(now);
  if (!first) keepOnly(root);
}

void ImageCache::keepOnly(const engine::DisplayObject& root) {
  std::unordered_set<std::string> names(awaited_.begin(), awaited_.end());
  collectNames(root, names);
  std::unordered_set<std::string> kept(adopted_.begin(), adopted_.end());
  for (const auto& n : names) {
    if (auto it = paths_.find(n); it != paths_.end()) kept.insert(it->second);
  }
  bool freed = false;
  for (auto it = order_.begin(); it != order_.end();) {
    if (kept.count(it->path) || it->lastFrame == frame_) {
      ++it;
      continue;
    }
    bytes_ -= it->bytes;
    textures_.erase(it->path);
    it = order_.erase(it);
    freed = true;
  }
  if (freed) returnFreedMemory();
}

// Call it before the frame's first lookup: clearing here frees every texture, and with them the
// Picture pointers handed out earlier.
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
  ahead_.clear();  // what is still being read is dropped when done
  adopted_.clear();
  awaitedVersion_ = 0;  // the awaited ones are read again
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
  // Only the names are dropped on a scale change. Textures are keyed by file, so they stay valid
  // and age out through the budget.
  if (resources_.contentScale() != scale_) {
    paths_.clear();
    scale_ = resources_.contentScale();
  }
  if (auto it = paths_.find(name); it != paths_.end()) return &it->second;
  std::string path = resources_.resolve(name);
  if (path.empty()) return nullptr;
  return &paths_.emplace(name, std::move(path)).first->second;
}

const Picture* ImageCache::picture(const std::string& name) {
  const std::string* path = resolved(name);
  if (!path) return nullptr;
  if (auto it = textures_.find(*path); it != textures_.end()) {
    if (!adopted_.empty()) adopted_.erase(*path);
    order_.splice(order_.begin(), order_, it->second);
    it->second->lastFrame = frame_;
    return &it->second->picture;
  }
  return load(*path);
}

void ImageCache::prefetch(const std::vector<std::string>& names) {
  std::size_t queued = 0;
  for (const auto& name : names) {
    const std::string* path = resolved(name);
    if (!path || textures_.count(*path) || ahead_.count(*path) || unreadable_.count(*path)) {
      continue;
    }
    AheadJob job{*path, shrinkFor(*path), {}};
    ahead_.emplace(*path, Ahead{job.shrink, job.done.get_future()});
    std::lock_guard lock(aheadMutex_);
    aheadJobs_.push_back(std::move(job));
    ++queued;
  }
  if (queued == 0) return;
  if (!aheadThread_.joinable()) {
    aheadThread_ = std::jthread([this](std::stop_token stop) { readAhead(stop); });
  }
  aheadQueued_.notify_one();
}

void ImageCache::holdReadAhead() {
  std::lock_guard lock(aheadMutex_);
  held_ = true;
}

void ImageCache::releaseReadAhead() {
  {
    std::lock_guard lock(aheadMutex_);
    if (!held_) return;
    held_ = false;
  }
  aheadQueued_.notify_one();
}

void ImageCache::adoptReadAhead(bool wait) {
  if (ahead_.empty()) return;
  if (wait) releaseReadAhead();
  std::vector<std::string> ready;
  for (auto& [path, ahead] : ahead_) {
    if (wait || ahead.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      ready.push_back(path);
    }
  }
  for (const auto& path : ready) {
    if (load(path)) adopted_.insert(path);
  }
}

void ImageCache::readAhead(const std::stop_token& stop) {
  // SDL keeps an error message per thread, freed here: it only frees its
  // own threads' by itself.
  struct Cleanup {
    ~Cleanup() { SDL_TLSCleanup(); }
  } cleanup;
  for (;;) {
    AheadJob job;
    {
      std::unique_lock lock(aheadMutex_);
      // Held until the first frame is shown: opening SDL_image holds up the
      // loader, which the first frame still needs.
      if (!aheadQueued_.wait(lock, stop, [this] { return !aheadJobs_.empty() && !held_; })) return;
      job = std::move(aheadJobs_.front());
      aheadJobs_.pop_front();
    }
    Decoded d;
    d.pixels = decodePixels(job.path, job.shrink, nativeFormat_, d.solid);
    job.done.set_value(std::move(d));
  }
}

TexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface& pixels, bool blend, bool readable) {
  TexturePtr texture(SDL_CreateTexture(
      renderer, pixels.format->format,
      readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h));
  if (texture && SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch) != 0)
    texture.reset();
  if (!texture) texture.reset(SDL_CreateTextureFromSurface(renderer, &pixels));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// Below 1, the share of its pixels a picture shows at the content scale in
// use. Only the build's own pictures, whose pixels per content unit their
// names say; a downloaded one is shown at whatever size it came.
double ImageCache::shrinkFor(const std::string& path) const {
  const std::string root = resources_.root().string();
  if (root.empty() || path.compare(0, root.size(), root) != 0) return 1;
  return std::min(1.0, resources_.contentScale() / variantScale(path));
}

const Picture* ImageCache::load(const std::string& path) {
  if (unreadable_.count(path)) return nullptr;
  const double shrink = shrinkFor(path);
  SurfacePtr pixels;
  bool solid = false;
  if (auto it = ahead_.find(path); it != ahead_.end()) {
    Ahead ahead = std::move(it->second);
    ahead_.erase(it);
    if (ahead.shrink == shrink) {
      releaseReadAhead();  // wanted now, before the first frame is shown
      Decoded d = ahead.pixels.get();
      pixels = std::move(d.pixels);
      solid = d.solid;
    }
  }
  if (!pixels) pixels = decodePixels(path, shrink, nativeFormat_, solid);
  // The software renderer's see-through pictures are blended by the painter
  // itself, from the texture's pixels.
  const bool readable =
      pixels && software_ && !solid && pixels->format->format == SDL_PIXELFORMAT_ARGB8888;
  TexturePtr texture = pixels ? makeTexture(renderer_, *pixels, !solid, readable) : nullptr;
  if (!texture) {
    // Without SDL_image, which was said once, every picture would repeat it.
    if (pixels || !imageLibraryAsked() || imageLibrary())
      std::cerr << "picture: cannot load " << path << ": " << SDL_GetError() << "\n";
    unreadable_.insert(path);
    return nullptr;
  }
  const std::size_t bytes = static_cast<std::size_t>(pixels->w) * pixels->h * 4;
  order_.push_front(Entry{path, std::move(texture), Picture{}, bytes, frame_});
  Entry& entry = order_.front();
  Picture& picture = entry.picture;
  if (software_) picture.pixels = TurnPixels(path, &entry.bytes, &bytes_);
  picture.texture = entry.texture.get();
  picture.w = pixels->w, picture.h = pixels->h;
  picture.opaque = solid;
  classifyCells(*pixels, picture);
  int access = SDL_TEXTUREACCESS_STATIC;
  SDL_QueryTexture(picture.texture, nullptr, &access, nullptr, nullptr);
  picture.readable = readable && access == SDL_TEXTUREACCESS_STREAMING;
  textures_.emplace(path, order_.begin());
  bytes_ += bytes;
  pixels.reset();
  evict();
  return &picture;
}

void ImageCache::evict() {
  bool freed = false;
  while (bytes_ > budget_ && !order_.empty() && order_.back().lastFrame != frame_) {
    bytes_ -= order_.back().bytes;
    textures_.erase(order_.back().path);
    order_.pop_back();
    freed = true;
  }
  if (freed) returnFreedMemory();
}

}  // namespace backend::sdl
