#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/sdl/font.h"
#include "backend/sdl/image_cache.h"
#include "backend/sdl/lru.h"
#include "backend/sdl/mesh.h"
#include "backend/sdl/sdl_handles.h"
#include "backend/sdl/shapes.h"
#include "engine/display.h"
#include "engine/look_key.h"
#include "engine/resources.h"

namespace backend::sdl {

// Draws a display tree onto one renderer. It keeps that renderer's picture
// and text textures, so it must not outlive the renderer.
class Painter {
 public:
  static constexpr std::size_t kTextCacheSize = 512;
  // The text textures' pixels at most: a few help pages' worth.
  static constexpr std::size_t kTextCacheBytes = 16u << 20;
  // Large pictures drawn scaled: the opaque ones' sized copies, a few
  // full-screen ones at most.
  static constexpr int kSizedFrom = 128 * 128;
  static constexpr std::size_t kSizedCopies = 8;
  static constexpr std::size_t kSizedCopyBytes = 12u << 20;

  Painter(SDL_Renderer* renderer, FontBook& fonts, const engine::Resources& resources);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Draws root and everything visible under it. contentToPixels maps content
  // units to the renderer's pixels; pixelScale is the pixels per content unit
  // that texts are rendered at. Nothing is drawn outside frame (pixels; the
  // whole output when not given).
  void draw(const engine::DisplayObject& root, const engine::Affine& contentToPixels,
            double pixelScale, const std::optional<SDL_Rect>& frame = std::nullopt);

  // As draw, onto a target that keeps the last frame drawn by drawChanges:
  // only the areas where objects changed since then are drawn again (a still
  // screen costs nothing, spinning reels their window). The whole output is
  // cleared and drawn when most of the frame changed, on the first frame and
  // when the output, the frame, the scale, the target or the pictures
  // changed. Returns the share of the frame drawn (0: nothing changed).
  double drawChanges(const engine::DisplayObject& root, const engine::Affine& contentToPixels,
                     double pixelScale, const SDL_Rect& frame);
  // The pixel areas the last drawChanges drew (the whole output when it drew
  // it whole; none when nothing changed): what a window must show anew.
  const std::vector<SDL_Rect>& drawnAreas() const { return drawnAreas_; }
  // The next drawChanges draws the whole output (its pixels were lost).
  void invalidate() { whole_ = true; }

  // The surface a software renderer draws into, so that translucent fills
  // can be blended there directly; null for any other renderer.
  void setTarget(SDL_Surface* target) { target_ = target; }

  void clearCaches();
  const ImageCache& images() const { return images_; }
  // Pictures about to be shown, read ahead (ImageCache::prefetch).
  void prefetch(const std::vector<std::string>& names) { images_.prefetch(names); }
  void adoptReadAhead(bool wait = false) { images_.adoptReadAhead(wait); }
  void holdReadAhead() { images_.holdReadAhead(); }
  void releaseReadAhead() { images_.releaseReadAhead(); }
  std::size_t cachedTexts() const { return texts_.size(); }

 private:
  void beginDrawing(const engine::DisplayObject& root);
  void drawVisits(const SDL_Rect& area, const std::vector<SDL_Rect>* boxes, std::size_t first,
                  std::size_t end);
  SDL_Rect boxOf(const engine::Visit& v);
  double reachOf(const std::string& name);
  void drawOne(const engine::Visit& v);
  bool coversFrame(const engine::Visit& v);
  void drawPicture(const engine::Visit& v, const std::string& name, SDL_Color c);
  bool drawCells(const engine::Visit& v, const Picture& p, SDL_Color c);
  std::optional<SDL_Rect> wholeStretch(const engine::Visit& v, const Picture& p) const;
  SDL_Texture* sizedCopy(const std::string& name, const Picture& p, const SDL_Rect& dst);
  bool stretchBlended(const Picture& p, const SDL_Rect& dst);
  bool blendCells(const Picture& p, int x0, int y0);
  bool blendWhole(SDL_Texture* t, const engine::Affine& m, const engine::RectF& box);
  bool drawTurned(const SDL_Surface& src, const engine::Affine& m, const engine::RectF& box,
                  SDL_Color c);
  void drawPlaceholder(const engine::Visit& v);
  void drawRect(const engine::Visit& v, const engine::Rect& r);
  void drawText(const engine::Visit& v, const engine::Text& t);
  bool applyClip(const std::optional<engine::RectF>& clip);

  SDL_Renderer* renderer_;
  FontBook& fonts_;
  const engine::Resources& resources_;
  ImageCache images_;
  Lru<TexturePtr> texts_{kTextCacheSize, kTextCacheBytes};
  Lru<TexturePtr> sized_{kSizedCopies, kSizedCopyBytes};  // by name and size
  std::vector<std::uint32_t> scratch_;                    // stretchBlended's picture
  std::unordered_map<std::string, SDL_Rect> lastSizes_;   // each one's last drawn size
  Mesh mesh_;
  Shapes shapes_;
  SDL_Surface* target_ = nullptr;
  std::string key_;  // reused text-cache key
  std::function<void(const engine::Visit&)> visitor_;
  std::vector<engine::Visit> visits_;  // this frame's, back-most first
  double pixelScale_ = 1;
  SDL_Rect frame_{};       // the area being drawn
  SDL_Rect wholeFrame_{};  // the frame it lies in
  SDL_Rect clip_{};        // the clip rect currently set
  // drawChanges: this frame's objects and where they may paint (pixels, one
  // per visit), the last frame's to compare with, and what the last was
  // drawn for.
  engine::ChangedAreas areas_;
  std::vector<SDL_Rect> boxes_;
  std::vector<SDL_Rect> drawnAreas_;
  bool whole_ = true;
  std::uint64_t setup_ = 0;
  // How far each turned picture's visible pixels reach from its centre, as
  // a share of its width (for the pictures at the current scale).
  std::unordered_map<std::string, double> reach_;
};

// An engine colour with an extra opacity, as SDL vertex colour.
SDL_Color toSdl(const engine::Color& c, double alpha);

}  // namespace backend::sdl
