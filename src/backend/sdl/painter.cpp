#include "backend/sdl/painter.h"

#include "backend/sdl/blit.h"
#include "backend/sdl/blit_blend.h"
#include "backend/sdl/blit_turned.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace backend::sdl {

namespace {

Uint8 channel(double v) {
  // Clamped before the cast, because Uint8 would wrap: 1.2 * 255 = 306 would come out as 50.
  // Rounding makes 0.5 into 128.
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// White glyphs on clear ARGB8888 given the colour, keeping their coverage.
void recolour(SDL_Surface& s, SDL_Color c) {
  // Only the alpha byte of each pixel survives: 0x80FFFFFF recoloured to pure red becomes
  // 0x80FF0000.
  const Uint32 rgb = static_cast<Uint32>(c.r) << 16 | c.g << 8 | c.b;
  for (int y = 0; y < s.h; ++y) {
    // Rows are stepped by pitch, which is in bytes and can exceed w * 4.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * s.pitch);
    for (int x = 0; x < s.w; ++x) row[x] = (row[x] & 0xFF000000u) | rgb;
  }
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

SDL_Color toSdl(const engine::Color& c, double alpha) {
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

Painter::Painter(SDL_Renderer* renderer, FontBook& fonts, const engine::Resources& resources)
    : renderer_(renderer),
      fonts_(fonts),
      resources_(resources),
      images_(renderer, resources),
      shapes_(renderer) {
  visitor_ = [this](const engine::Visit& v) { visits_.push_back(v); };
}

void Painter::clearCaches() {
  images_.clear();
  texts_.clear();
  sized_.clear();
  lastSizes_.clear();
}

// root: the stage, whose screens decide which pictures stay loaded.
void Painter::beginDrawing(const engine::DisplayObject& root) {
  images_.beginFrame(root);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Draws this frame's objects from first up to end that may paint in area
// (every one when boxes is null), clipped to it.
void Painter::drawVisits(const SDL_Rect& area, const std::vector<SDL_Rect>* boxes,
                         std::size_t first, std::size_t end) {
  frame_ = area;
  clip_ = area;
  SDL_RenderSetClipRect(renderer_, &clip_);
  shapes_.setTarget(target_, clip_);
  end = std::min(end, visits_.size());
  const auto inArea = [&](std::size_t i) {
    return !boxes || SDL_HasIntersection(&(*boxes)[i], &area) == SDL_TRUE;
  };
  // What lies under an opaque picture covering the whole area (a help
  // page's backdrop, an advert) cannot show: start from the front-most one.
  for (std::size_t i = end; i-- > first;) {
    if (inArea(i) && coversFrame(visits_[i])) {
      first = i;
      break;
    }
  }
  for (std::size_t i = first; i < end; ++i) {
    if (inArea(i)) drawOne(visits_[i]);
  }
}

void Painter::draw(const engine::DisplayObject& root, const engine::Affine& contentToPixels,
                   double pixelScale, const std::optional<SDL_Rect>& frame) {
  pixelScale_ = pixelScale > 0 ? pixelScale : 1;
  SDL_Rect whole{0, 0, 0, 0};
  if (frame) {
    whole = *frame;
  } else {
    SDL_GetRendererOutputSize(renderer_, &whole.w, &whole.h);
  }
  beginDrawing(root);
  wholeFrame_ = whole;
  visits_.clear();
  engine::walkVisible(root, contentToPixels, visitor_);
  drawVisits(whole, nullptr, 0, visits_.size());
  visits_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  whole_ = true;  // drawChanges no longer knows what the target shows
}

namespace {

std::uint64_t fold(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}
std::uint64_t fold(std::uint64_t h, double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return fold(h, bits);
}

}  // namespace

double Painter::drawChanges(const engine::DisplayObject& root,
                            const engine::Affine& contentToPixels, double pixelScale,
                            const SDL_Rect& frame) {
  pixelScale_ = pixelScale > 0 ? pixelScale : 1;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  std::uint64_t setup = 0;
  for (const int v : {outW, outH, frame.x, frame.y, frame.w, frame.h}) {
    setup = fold(setup, static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
  }
  setup = fold(setup, pixelScale_);
  setup = fold(setup, resources_.contentScale());
  setup = fold(setup, resources_.version());
  setup = fold(setup, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target_)));
  if (setup != setup_) {
    setup_ = setup;
    whole_ = true;
    reach_.clear();
    sized_.clear();
    lastSizes_.clear();
  }
  beginDrawing(root);
  wholeFrame_ = frame;
  visits_.clear();
  boxes_.clear();
  areas_.begin();
  engine::walkVisible(root, contentToPixels, [this, &frame](const engine::Visit& v) {
    const SDL_Rect box = boxOf(v);
    if (SDL_HasIntersection(&box, &frame) != SDL_TRUE) return;
    visits_.push_back(v);
    boxes_.push_back(box);
    areas_.add(engine::lookKey(v), {box.x, box.y, box.w, box.h});
  });
  const double frameArea = static_cast<double>(frame.w) * frame.h;
  std::vector<SDL_Rect> dirty;
  double drawn = 0;
  std::size_t addedFrom = 0, addedTo = 0;
  const bool over = !whole_ && areas_.addedInFront(addedFrom, addedTo);
  if (!whole_) {
    for (const engine::PixelArea& a : areas_.changed()) {
      const SDL_Rect r{a.x, a.y, a.w, a.h};
      SDL_Rect cut{};
      if (SDL_IntersectRect(&r, &frame, &cut) != SDL_TRUE) continue;
      dirty.push_back(cut);
      drawn += static_cast<double>(cut.w) * cut.h;
    }
    // Past half the frame, one pass over it is cheaper than the areas
    // (objects put up in front are drawn alone, however large).
    if (drawn * 2 > frameArea && !over) whole_ = true;
  }
  drawnAreas_.clear();
  if (over) {
    // What lies beneath is as the last frame left it: each added object is
    // drawn once over it, as a whole frame would draw it after the others
    // (areas may overlap, and a veil must not be blended twice).
    drawnAreas_ = dirty;
    drawVisits(frame, nullptr, addedFrom, addedTo);
    drawn = std::min(drawn, frameArea);
  } else if (whole_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawVisits(frame, nullptr, 0, visits_.size());
    drawn = frameArea;
    whole_ = false;
    drawnAreas_.push_back({0, 0, outW, outH});
  } else {
    drawnAreas_ = dirty;
    for (const SDL_Rect& area : dirty) {
      // The area starts black, as a whole frame does.
      SDL_RenderSetClipRect(renderer_, &area);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderFillRect(renderer_, &area);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      drawVisits(area, &boxes_, 0, visits_.size());
    }
  }
  visits_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  return frameArea > 0 ? drawn / frameArea : 0;
}

// Where an object may paint, in pixels: its box through its transform,
// widened for smoothed edges, strokes and glyphs that reach past their box,
// and cut to its clip.
SDL_Rect Painter::boxOf(const engine::Visit& v) {
  const engine::RectF b = v.obj.localBounds();
  const engine::Affine& m = v.world;
  const engine::Point pts[4] = {m.apply({b.x, b.y}), m.apply({b.x + b.w, b.y}),
                                m.apply({b.x, b.y + b.h}), m.apply({b.x + b.w, b.y + b.h})};
  double x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (const auto& p : pts) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  double pad = 2;
  const double unit = std::sqrt(std::abs(m.det()));
  // A picture turned at a slant (a wheel) reaches no further than its
  // visible pixels do from its centre, whichever way it is turned.
  const bool slanted = std::abs(m.a) > 1e-9 && std::abs(m.b) > 1e-9;
  const bool similar = std::abs(m.a - m.d) <= 1e-9 * unit && std::abs(m.b + m.c) <= 1e-9 * unit;
  const std::string* path = v.obj.kind() == engine::Kind::Image
                                ? &static_cast<const engine::Image&>(v.obj).path
                            : v.obj.kind() == engine::Kind::Sprite
                                ? &static_cast<const engine::Sprite&>(v.obj).currentPath()
                                : nullptr;
  if (slanted && similar && b.w > 0 && path && !path->empty()) {
    if (const double reach = reachOf(*path); reach >= 0) {
      const engine::Point c = m.apply({b.x + b.w / 2, b.y + b.h / 2});
      const double r = reach * b.w * unit;
      x0 = std::max(x0, c.x - r), x1 = std::min(x1, c.x + r);
      y0 = std::max(y0, c.y - r), y1 = std::min(y1, c.y + r);
    }
  }
  if (v.obj.kind() == engine::Kind::Text) {
    pad += static_cast<const engine::Text&>(v.obj).style().size * unit * 0.5;
  } else if (v.obj.kind() == engine::Kind::Rect) {
    pad += static_cast<const engine::Rect&>(v.obj).strokeWidth * unit;
  }
  x0 = std::floor(x0 - pad), y0 = std::floor(y0 - pad);
  x1 = std::ceil(x1 + pad), y1 = std::ceil(y1 + pad);
  if (v.clip) {
    x0 = std::max(x0, std::floor(v.clip->x)), y0 = std::max(y0, std::floor(v.clip->y));
    x1 = std::min(x1, std::ceil(v.clip->x + v.clip->w));
    y1 = std::min(y1, std::ceil(v.clip->y + v.clip->h));
  }
  constexpr double kFar = 1 << 28;  // keeps the box inside int
  x0 = std::clamp(x0, -kFar, kFar), x1 = std::clamp(x1, -kFar, kFar);
  y0 = std::clamp(y0, -kFar, kFar), y1 = std::clamp(y1, -kFar, kFar);
  if (!(x1 > x0 && y1 > y0)) return {0, 0, 0, 0};
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
          static_cast<int>(y1 - y0)};
}

// The farthest visible pixel from the picture's centre, from each row's
// ends, as a share of its width; -1 when its pixels are not at hand.
double Painter::reachOf(const std::string& name) {
  if (const auto it = reach_.find(name); it != reach_.end()) return it->second;
  const Picture* p = images_.picture(name);
  double reach = -1;
  if (p && p->pixels && p->w > 0 && p->pixels->format->BytesPerPixel == 4) {
    const SDL_Surface& s = *p->pixels;
    double far2 = 0;
    for (int y = 0; y < s.h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * s.pitch);
      int x0 = 0, x1 = s.w - 1;
      while (x0 < s.w && (row[x0] >> 24) == 0) ++x0;
      if (x0 == s.w) continue;
      while ((row[x1] >> 24) == 0) --x1;
      const double dy = std::abs(y + 0.5 - s.h / 2.0) + 0.5;
      for (const int x : {x0, x1}) {
        const double dx = std::abs(x + 0.5 - s.w / 2.0) + 0.5;
        far2 = std::max(far2, dx * dx + dy * dy);
      }
    }
    // A pixel more for the smoothing that reaches past the last one.
    reach = (std::sqrt(far2) + 1.5) / s.w;
  }
  reach_.emplace(name, reach);
  return reach;
}

// A wrong yes would hide objects that should show, while a wrong no only costs drawing time, so
// each doubtful case answers false. The picture itself is looked up last, after the cheap tests.
bool Painter::coversFrame(const engine::Visit& v) {
  if (v.alpha < 1 || v.clip || v.obj.kind() != engine::Kind::Image) return false;
  const auto& img = static_cast<const engine::Image&>(v.obj);
  if (img.tint || img.path.empty()) return false;
  const engine::Affine& m = v.world;
  // Upright and unmirrored, so p0 is the top left corner and p1 the bottom right, and comparing
  // these two with the frame is enough.
  if (std::abs(m.b) > 1e-9 || std::abs(m.c) > 1e-9 || m.a <= 0 || m.d <= 0) return false;
  const engine::RectF b = v.obj.localBounds();
  const engine::Point p0 = m.apply({b.x, b.y}), p1 = m.apply({b.x + b.w, b.y + b.h});
  if (p0.x > frame_.x || p0.y > frame_.y || p1.x < frame_.x + frame_.w ||
      p1.y < frame_.y + frame_.h)
    return false;
  const Picture* picture = images_.picture(img.path);
  return picture && picture->opaque;
}

// The clip of the scroll views around an object, limited to the frame.
// Returns false when nothing of the object can show.
bool Painter::applyClip(const std::optional<engine::RectF>& clip) {
  SDL_Rect want = frame_;
  if (clip) {
    // Each edge is rounded by itself, not the width, so areas that share an edge meet without a
    // gap. For x = 10.4 and w = 20.3 the edges are 10 and 31, a width of 21.
    const int x0 = std::max(frame_.x, static_cast<int>(std::lround(clip->x)));
    const int y0 = std::max(frame_.y, static_cast<int>(std::lround(clip->y)));
    const int x1 = std::min(frame_.x + frame_.w, static_cast<int>(std::lround(clip->x + clip->w)));
    const int y1 = std::min(frame_.y + frame_.h, static_cast<int>(std::lround(clip->y + clip->h)));
    want = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  }
  // Clips that miss the frame give a zero or negative size here. clip_ is left alone, so it still
  // matches the renderer.
  if (want.w <= 0 || want.h <= 0) return false;
  // Runs of objects under the same clip cost no renderer calls. When it does change, shapes_ must
  // be told too, as it holds its own clip for drawing into target_.
  if (!sameRect(want, clip_)) {
    clip_ = want;
    SDL_RenderSetClipRect(renderer_, &clip_);
    shapes_.setTarget(target_, clip_);
  }
  return true;
}

void Painter::drawOne(const engine::Visit& v) {
  if (!applyClip(v.clip)) return;
  switch (v.obj.kind()) {
    case engine::Kind::Image: {
      const auto& img = static_cast<const engine::Image&>(v.obj);
      drawPicture(v, img.path, toSdl(img.tint.value_or(engine::Color{1, 1, 1, 1}), v.alpha));
      break;
    }
    case engine::Kind::Sprite:
      drawPicture(v, static_cast<const engine::Sprite&>(v.obj).currentPath(),
                  toSdl({1, 1, 1, 1}, v.alpha));
      break;
    case engine::Kind::Rect:
      drawRect(v, static_cast<const engine::Rect&>(v.obj));
      break;
    case engine::Kind::Text:
      drawText(v, static_cast<const engine::Text&>(v.obj));
      break;
    // A group has no pixels of its own; what it contains arrives as separate visits.
    case engine::Kind::Group:
      break;
  }
}

void Painter::drawPicture(const engine::Visit& v, const std::string& name, SDL_Color c) {
  const Picture* picture = name.empty() ? nullptr : images_.picture(name);
  if (!picture) return drawPlaceholder(v);
  if (c.a == 0) return;
  SDL_Texture* texture = picture->texture;
  if (!picture->cells.empty() && drawCells(v, *picture, c)) return;
  const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  if (plain && picture->readable && blendWhole(texture, v.world, v.obj.localBounds())) return;
  // Opaque pictures are copied without blending, but one that fades must blend.
  const bool fading = picture->opaque && c.a < 255;
  if (fading) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const engine::Affine& m = v.world;
  const bool quarterTurn = std::abs(m.a) < 1e-9 && std::abs(m.d) < 1e-9;
  const bool turned = std::abs(m.b) > 1e-9 || std::abs(m.c) > 1e-9;
  if (!(turned && !quarterTurn && target_ && picture->pixels &&
        drawTurned(*picture->pixels, m, v.obj.localBounds(), c))) {
    const std::optional<SDL_Rect> whole = turned ? std::nullopt : wholeStretch(v, *picture);
    SDL_Texture* sized = whole && picture->opaque ? sizedCopy(name, *picture, *whole) : nullptr;
    if (sized) {
      SDL_SetTextureBlendMode(sized, fading ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      drawTexture(renderer_, sized, m, v.obj.localBounds(), c, mesh_);
    } else if (!(whole && plain && stretchBlended(*picture, *whole))) {
      drawTexture(renderer_, texture, m, v.obj.localBounds(), c, mesh_);
    }
  }
  if (fading) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

// A see-through texture whose pixels can be read (ARGB8888, streaming),
// drawn upright and unscaled, blended straight into the software renderer's
// target inside the clip, where SDL would blend it one pixel at a time.
// Returns false when it is not such a texture or not drawn so.
bool Painter::blendWhole(SDL_Texture* t, const engine::Affine& m, const engine::RectF& box) {
  if (!target_ || !blendsInto(*target_->format)) return false;
  if (std::abs(m.b) > 1e-9 || std::abs(m.c) > 1e-9 || m.a <= 0 || m.d <= 0) return false;
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (SDL_QueryTexture(t, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      format != SDL_PIXELFORMAT_ARGB8888)
    return false;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (SDL_GetTextureBlendMode(t, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return false;
  // Where SDL puts it: the float rectangle, truncated; a copy of the
  // picture's own size is pixel for pixel.
  const engine::Point at = m.apply({box.x, box.y});
  auto px = [](double d) { return static_cast<int>(static_cast<float>(d)); };
  const SDL_Rect dst{px(at.x), px(at.y), px(box.w * m.a), px(box.h * m.d)};
  if (dst.w != w || dst.h != h) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return false;
  SDL_RenderFlush(renderer_);  // what is queued lies below
  const int left = std::max({clip_.x, dst.x, 0});
  const int right = std::min({clip_.x + clip_.w, dst.x + dst.w, target_->w});
  const int top = std::max({clip_.y, dst.y, 0});
  const int bottom = std::min({clip_.y + clip_.h, dst.y + dst.h, target_->h});
  const bool locked = SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) == 0;
  for (int y = top; y < bottom && left < right; ++y) {
    const auto* src =
        reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(pixels) +
                                               static_cast<std::ptrdiff_t>(y - dst.y) * pitch) +
        (left - dst.x);
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target_->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target_->pitch);
    blendRow(src, row + left, right - left);
  }
  if (locked) SDL_UnlockSurface(target_);
  SDL_UnlockTexture(t);
  return true;
}

// Where SDL's software renderer stretches the whole of a large upright
// picture drawn scaled: past the frame's edge (into a new picture of that
// size, then copied), or wholly inside the frame and the object's clip; its
// target pixels then. A painter's own stretch by SDL's function draws the
// same pixels there. Nothing where the picture is not scaled, or where SDL
// would stretch only the part inside the clip.
std::optional<SDL_Rect> Painter::wholeStretch(const engine::Visit& v, const Picture& p) const {
  if (!target_ || p.w * p.h < kSizedFrom) return std::nullopt;
  const engine::Affine& m = v.world;
  if (m.a <= 0 || m.d <= 0) return std::nullopt;
  const engine::RectF b = v.obj.localBounds();
  // Where SDL puts it: the float rectangle, truncated.
  const engine::Point at = m.apply({b.x, b.y});
  auto px = [](double d) { return static_cast<int>(static_cast<float>(d)); };
  const SDL_Rect dst{px(at.x), px(at.y), px(b.w * m.a), px(b.h * m.d)};
  if (dst.w <= 0 || dst.h <= 0 || (dst.w == p.w && dst.h == p.h)) return std::nullopt;
  const bool pastEdge =
      dst.x < 0 || dst.y < 0 || dst.x + dst.w > target_->w || dst.y + dst.h > target_->h;
  auto within = [&dst](const SDL_Rect& r) {
    return dst.x >= r.x && dst.y >= r.y && dst.x + dst.w <= r.x + r.w && dst.y + dst.h <= r.y + r.h;
  };
  bool inside = within(wholeFrame_);
  if (inside && v.clip) {
    const int x0 = static_cast<int>(std::lround(v.clip->x));
    const int y0 = static_cast<int>(std::lround(v.clip->y));
    inside = within({x0, y0, static_cast<int>(std::lround(v.clip->x + v.clip->w)) - x0,
                     static_cast<int>(std::lround(v.clip->y + v.clip->h)) - y0});
  }
  if (!pastEdge && !inside) return std::nullopt;
  return dst;
}

// An opaque picture's copy at the size it is drawn, made once as SDL's own
// stretch (which SDL does again on every frame): a full-screen backdrop
// drawn a hair larger costs a plain copy. Null when it cannot be made.
SDL_Texture* Painter::sizedCopy(const std::string& name, const Picture& p, const SDL_Rect& dst) {
  key_.assign(name);
  key_ += '\x1f';
  key_ += std::to_string(dst.w);
  key_ += 'x';
  key_ += std::to_string(dst.h);
  if (TexturePtr* hit = sized_.find(key_)) return hit->get();
  // Only a size drawn in two frames running is kept: a picture that grows
  // or shrinks (a die in the air) would make a copy on every frame.
  auto [last, fresh] = lastSizes_.try_emplace(name, SDL_Rect{0, 0, 0, 0});
  const bool again = !fresh && last->second.w == dst.w && last->second.h == dst.h;
  last->second = dst;
  if (!again) return nullptr;
  Uint32 format = 0;
  if (SDL_QueryTexture(p.texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  TexturePtr copy(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, dst.w, dst.h));
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  if (!copy || SDL_SetRenderTarget(renderer_, copy.get()) != 0) return nullptr;
  // Stretched as SDL stretches a copy: no blending, colour or opacity yet.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(p.texture, &mode);
  SDL_GetTextureColorMod(p.texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(p.texture, &a);
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(p.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(p.texture, 255);
  const SDL_Rect all{0, 0, dst.w, dst.h};
  SDL_RenderCopy(renderer_, p.texture, nullptr, &all);
  SDL_SetRenderTarget(renderer_, before);
  SDL_SetTextureBlendMode(p.texture, mode);
  SDL_SetTextureColorMod(p.texture, r, g, b);
  SDL_SetTextureAlphaMod(p.texture, a);
  SDL_RenderSetClipRect(renderer_, &clip_);
  const std::size_t bytes = static_cast<std::size_t>(dst.w) * static_cast<std::size_t>(dst.h) * 4;
  return sized_.put(key_, std::move(copy), bytes).get();
}

// A see-through picture whose pixels can be read, lying wholly inside the
// clip, stretched by SDL's own function into a scratch picture and blended
// straight into the software renderer's target: what SDL does, without its
// pixel at a time blend. Returns false when it cannot.
bool Painter::stretchBlended(const Picture& p, const SDL_Rect& dst) {
  if (!p.readable || !blendsInto(*target_->format) || dst.w > 2048 || dst.h > 2048) return false;
  // Drawn whole only: for a small area SDL stretches only what lies in it.
  if (dst.x < clip_.x || dst.y < clip_.y || dst.x + dst.w > clip_.x + clip_.w ||
      dst.y + dst.h > clip_.y + clip_.h)
    return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) != 0) return false;
  SurfacePtr from(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, p.w, p.h, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
  scratch_.resize(static_cast<std::size_t>(dst.w) * static_cast<std::size_t>(dst.h));
  SurfacePtr to(SDL_CreateRGBSurfaceWithFormatFrom(scratch_.data(), dst.w, dst.h, 32, dst.w * 4,
                                                   SDL_PIXELFORMAT_ARGB8888));
  const bool stretched =
      from && to && SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) == 0;
  SDL_UnlockTexture(p.texture);
  if (!stretched) return false;
  SDL_RenderFlush(renderer_);  // what is queued lies below
  const int left = std::max({clip_.x, dst.x, 0});
  const int right = std::min({clip_.x + clip_.w, dst.x + dst.w, target_->w});
  const int top = std::max({clip_.y, dst.y, 0});
  const int bottom = std::min({clip_.y + clip_.h, dst.y + dst.h, target_->h});
  if (left >= right) return true;
  const bool locked = SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) == 0;
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* src =
        scratch_.data() + static_cast<std::ptrdiff_t>(y - dst.y) * dst.w + (left - dst.x);
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target_->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target_->pitch);
    blendRow(src, row + left, right - left);
  }
  if (locked) SDL_UnlockSurface(target_);
  return true;
}

// A large picture drawn pixel for pixel: only its cells that show anything,
// runs of opaque cells without blending. Returns false when the picture is
// scaled or turned, which the whole-picture path draws.
bool Painter::drawCells(const engine::Visit& v, const Picture& p, SDL_Color c) {
  const engine::Affine& m = v.world;
  const engine::RectF box = v.obj.localBounds();
  if (std::abs(m.b) > 1e-9 || std::abs(m.c) > 1e-9) return false;
  if (std::abs(box.w * m.a - p.w) > 0.01 || std::abs(box.h * m.d - p.h) > 0.01) return false;
  const engine::Point origin = m.apply({box.x, box.y});
  // Where SDL would put the whole picture (it truncates float positions).
  const int x0 = static_cast<int>(static_cast<float>(origin.x));
  const int y0 = static_cast<int>(static_cast<float>(origin.y));
  const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  if (plain && target_ && p.readable && blendsInto(*target_->format) && blendCells(p, x0, y0))
    return true;
  SDL_SetTextureColorMod(p.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(p.texture, c.a);
  const SDL_BlendMode solid = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  constexpr int k = Picture::kCell;
  // Only the cells inside the clip (a copy pixel for pixel needs no more).
  auto cellAt = [k](int d) { return d >= 0 ? d / k : -((-d + k - 1) / k); };
  const int firstRow = std::clamp(cellAt(clip_.y - y0), 0, p.rows);
  const int lastRow = std::clamp(cellAt(clip_.y + clip_.h - y0 + k - 1), 0, p.rows);
  const int firstCol = std::clamp(cellAt(clip_.x - x0), 0, p.cols);
  const int lastCol = std::clamp(cellAt(clip_.x + clip_.w - x0 + k - 1), 0, p.cols);
  for (int row = firstRow; row < lastRow; ++row) {
    const std::uint8_t* cells = p.cells.data() + static_cast<size_t>(row) * p.cols;
    const int cy = row * k, ch = std::min(k, p.h - cy);
    for (int col = firstCol; col < lastCol;) {
      const std::uint8_t kind = cells[col];
      int end = col + 1;
      while (end < lastCol && cells[end] == kind) ++end;
      if (kind != Picture::Empty) {
        const int cx = col * k, cw = std::min(end * k, p.w) - cx;
        const SDL_Rect src{cx, cy, cw, ch}, dst{x0 + cx, y0 + cy, cw, ch};
        SDL_SetTextureBlendMode(p.texture, kind == Picture::Opaque ? solid : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer_, p.texture, &src, &dst);
      }
      col = end;
    }
  }
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  return true;
}

// drawCells straight into the software renderer's target, with the
// picture's top left corner at (x0, y0): SDL blends one pixel at a time.
// Returns false when the picture's pixels cannot be read.
bool Painter::blendCells(const Picture& p, int x0, int y0) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) != 0) return false;
  SDL_RenderFlush(renderer_);  // what is queued lies below
  const int left = std::max({clip_.x, x0, 0});
  const int right = std::min({clip_.x + clip_.w, x0 + p.w, target_->w});
  const int top = std::max({clip_.y, y0, 0});
  const int bottom = std::min({clip_.y + clip_.h, y0 + p.h, target_->h});
  const bool locked = SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) == 0;
  constexpr int k = Picture::kCell;
  struct Run {
    std::uint8_t kind;
    int from, to;  // target pixels
  };
  std::vector<Run> runs;
  for (int y = top; y < bottom;) {
    // One row of cells: its runs of a kind, cut to the clip, serve each of
    // its pixel rows.
    const int row = (y - y0) / k;
    const int rowEnd = std::min(bottom, y0 + (row + 1) * k);
    const std::uint8_t* cells = p.cells.data() + static_cast<std::size_t>(row) * p.cols;
    runs.clear();
    for (int col = (left - x0) / k, x = left; x < right;) {
      const std::uint8_t kind = cells[col];
      int end = col + 1;
      while (end < p.cols && cells[end] == kind) ++end;
      const int to = std::min(right, x0 + end * k);
      if (kind != Picture::Empty) runs.push_back({kind, x, to});
      x = to, col = end;
    }
    for (; y < rowEnd; ++y) {
      const auto* src = reinterpret_cast<const std::uint32_t*>(
          static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y - y0) * pitch);
      auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target_->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * target_->pitch);
      for (const Run& r : runs) {
        const std::uint32_t* from = src + (r.from - x0);
        if (r.kind == Picture::Opaque) {
          std::memcpy(dst + r.from, from, static_cast<std::size_t>(r.to - r.from) * 4);
        } else {
          blendRow(from, dst + r.from, r.to - r.from);
        }
      }
    }
  }
  if (locked) SDL_UnlockSurface(target_);
  SDL_UnlockTexture(p.texture);
  return true;
}

// A picture at any angle, sampled (bilinear) straight into the software
// renderer's target: SDL would make a turned copy of it on every frame.
bool Painter::drawTurned(const SDL_Surface& src, const engine::Affine& m, const engine::RectF& box,
                         SDL_Color c) {
  const double det = m.det();
  if (std::abs(det) < 1e-12 || box.w <= 0 || box.h <= 0) return false;
  // Target pixel -> source pixel, as an affine map.
  const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
  const double itx = -(ia * m.tx + ic * m.ty), ity = -(ib * m.tx + id * m.ty);
  const double sx = src.w / box.w, sy = src.h / box.h;
  const double ua = ia * sx, uc = ic * sx, ut = (itx - box.x) * sx - 0.5;
  const double vb = ib * sy, vd = id * sy, vt = (ity - box.y) * sy - 0.5;
  // The target pixels the turned box covers, inside the clip.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const engine::Point corner : {engine::Point{box.x, box.y},
                                     {box.x + box.w, box.y},
                                     {box.x, box.y + box.h},
                                     {box.x + box.w, box.y + box.h}}) {
    const engine::Point p = m.apply(corner);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Each row's samples are stepped from the box's left edge, not from the
  // clip's, so an area drawn alone gets the pixels of the whole frame.
  const int anchor = std::max(0, static_cast<int>(std::floor(x0)));
  const int left = std::max({clip_.x, anchor});
  const int top = std::max({clip_.y, 0, static_cast<int>(std::floor(y0))});
  const int right = std::min({clip_.x + clip_.w, target_->w, static_cast<int>(std::ceil(x1))});
  const int bottom = std::min({clip_.y + clip_.h, target_->h, static_cast<int>(std::ceil(y1))});
  const SDL_PixelFormat& f = *target_->format;
  if (f.BytesPerPixel != 4 || src.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  if (left >= right || top >= bottom) return true;
  SDL_RenderFlush(renderer_);
  const bool locked = SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) == 0;
  constexpr int kOne = 1 << 16;
  TurnedRow run{&src, &f, nullptr, left, right, 0, 0, 0, 0, c.a + 1u, c};
  run.du = static_cast<std::int64_t>(ua * kOne), run.dw = static_cast<std::int64_t>(vb * kOne);
  for (int y = top; y < bottom; ++y) {
    const double cy = y + 0.5, cx = anchor + 0.5;
    run.u = static_cast<std::int64_t>((ua * cx + uc * cy + ut) * kOne) + run.du * (left - anchor);
    run.w = static_cast<std::int64_t>((vb * cx + vd * cy + vt) * kOne) + run.dw * (left - anchor);
    run.row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * target_->pitch);
    blendTurnedRow(run);
  }
  if (locked) SDL_UnlockSurface(target_);
  return true;
}

// A missing picture shows as a magenta and black checker with a cross, so it
// is noticed at once.
void Painter::drawPlaceholder(const engine::Visit& v) {
  const engine::RectF b = v.obj.localBounds();
  if (b.w <= 0 || b.h <= 0) return;
  constexpr int kCells = 4;
  const SDL_Color magenta = toSdl({1, 0, 1, 1}, v.alpha), black = toSdl({0, 0, 0, 1}, v.alpha);
  for (int row = 0; row < kCells; ++row) {
    for (int col = 0; col < kCells; ++col) {
      const engine::RectF cell{b.x + b.w * col / kCells, b.y + b.h * row / kCells, b.w / kCells,
                               b.h / kCells};
      mesh_.quad(v.world, cell, (row + col) % 2 ? black : magenta);
    }
  }
  // Local units per screen pixel, from the area scale: at scale 2 the determinant is 4 and pixel
  // is 0.5, so the cross stays 2 pixels wide. The lower bound avoids dividing by zero for a
  // collapsed object.
  const double pixel = 1 / std::sqrt(std::max(1e-12, std::abs(v.world.det())));
  const SDL_Color white = toSdl({1, 1, 1, 1}, v.alpha);
  mesh_.line(v.world, {b.x, b.y}, {b.x + b.w, b.y + b.h}, 2 * pixel, white);
  mesh_.line(v.world, {b.x + b.w, b.y}, {b.x, b.y + b.h}, 2 * pixel, white);
  mesh_.flush(renderer_, nullptr);
}

namespace {

// Axis-aligned with the same scale both ways: boxes stay boxes and corners
// stay round, so the quick shapes serve.
bool squareUpright(const engine::Affine& m) {
  return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9 && m.a > 0 && std::abs(m.a - m.d) < 1e-6;
}

// Pixels as SDL's software renderer takes a float rectangle (truncated), so
// that boxes and pictures drawn by either path line up.
SDL_Rect snapped(const engine::Affine& m, const engine::RectF& b) {
  const engine::Point p = m.apply({b.x, b.y});
  // Going through float first matters: 2.99999999 becomes 3.0f and then 3, where truncating the
  // double would give 2.
  auto px = [](double v) { return static_cast<int>(static_cast<float>(v)); };
  return {px(p.x), px(p.y), px(b.w * m.a), px(b.h * m.d)};
}

}  // namespace

void Painter::drawRect(const engine::Visit& v, const engine::Rect& r) {
  const engine::RectF b = r.localBounds();
  const SDL_Color fill = toSdl(r.fill, v.alpha);
  const bool stroked = r.stroke && r.strokeWidth > 0;
  const SDL_Color stroke = stroked ? toSdl(*r.stroke, v.alpha) : SDL_Color{};
  if (squareUpright(v.world)) {
    const double k = v.world.a;
    const int radius = static_cast<int>(std::lround(std::max(0.0, r.cornerRadius) * k));
    if (fill.a > 0) shapes_.roundedBox(snapped(v.world, b), radius, fill);
    if (stroked && stroke.a > 0) {
      const double half = r.strokeWidth / 2;
      // The ring is given by its outer edge, half a stroke beyond the box: a box from 0 to 100
      // with stroke 4 becomes -2 to 102.
      const engine::RectF outer{b.x - half, b.y - half, b.w + r.strokeWidth, b.h + r.strokeWidth};
      // Thin strokes keep at least one pixel. The outer corner grows with the stroke, so radius 8
      // and width 4 give 10, while square corners stay square.
      const int width = std::max(1, static_cast<int>(std::lround(r.strokeWidth * k)));
      const int outerRadius = r.cornerRadius > 0 ? radius + width / 2 : 0;
      shapes_.roundedRing(snapped(v.world, outer), outerRadius, width, stroke);
    }
    return;
  }
  if (fill.a > 0 && r.cornerRadius <= 0) {
    fillBox(renderer_, v.world, b, fill, mesh_);
  } else if (fill.a > 0) {
    mesh_.roundedRect(v.world, b, r.cornerRadius, fill);
  }
  // Added after the fill, so the stroke lies on top of it.
  if (stroked && stroke.a > 0) mesh_.ring(v.world, b, r.cornerRadius, r.strokeWidth, stroke);
  mesh_.flush(renderer_, nullptr);
}

void Painter::drawText(const engine::Visit& v, const engine::Text& t) {
  const engine::TextStyle& style = t.style();
  const SDL_Color c = toSdl(style.color, v.alpha);
  if (t.text().empty() || c.a == 0) return;
  // The colour is in the texture: a tinted copy would miss the renderer's
  // quick blend. Texts come in few colours, so the cache holds them well.
  key_.assign(style.font);
  key_ += '\x1f';
  key_ += std::to_string(std::lround(style.size * pixelScale_ * 16));
  key_ += '\x1f';
  key_ += std::to_string(std::lround(style.wrapWidth * pixelScale_));
  key_ += '\x1f';
  key_ += std::to_string(static_cast<int>(style.align));
  key_ += '\x1f';
  key_ += std::to_string(static_cast<unsigned>(c.r) << 16 | c.g << 8 | c.b);
  key_ += '\x1f';
  key_ += t.text();
  TexturePtr* cached = texts_.find(key_);
  if (!cached) {
    const std::string key = key_;
    SurfacePtr surface = fonts_.render(style, t.text(), pixelScale_);
    TexturePtr texture;
    std::size_t bytes = 0;
    if (surface) {
      recolour(*surface, c);
      texture = makeTexture(renderer_, *surface, true, target_ != nullptr);
      bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    }
    cached = &texts_.put(key, std::move(texture), bytes);
  }
  if (!*cached) return;
  if (c.a == 255 && blendWhole(cached->get(), v.world, t.localBounds())) return;
  drawTexture(renderer_, cached->get(), v.world, t.localBounds(), SDL_Color{255, 255, 255, c.a},
              mesh_);
}

}  // namespace backend::sdl
