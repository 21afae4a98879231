#include "backend/web/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "backend/web/js_api.h"
#include "engine/look_key.h"

namespace backend::web {

namespace {

bool overlaps(const engine::RectF& a, const engine::RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// FNV-1a over the bytes of what the frame is drawn for.
struct Hash {
  std::uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  void num(double d) { bytes(&d, sizeof d); }
  void text(const std::string& s) {
    num(static_cast<double>(s.size()));
    bytes(s.data(), s.size());
  }
  void color(const engine::Color& c) { num(c.r), num(c.g), num(c.b), num(c.a); }
};

}  // namespace

// The page's picture for a picture or a sprite (0 for neither).
int CanvasPainter::pictureOf(const engine::DisplayObject& obj) {
  const std::string* path =
      obj.kind() == engine::Kind::Image    ? &static_cast<const engine::Image&>(obj).path
      : obj.kind() == engine::Kind::Sprite ? &static_cast<const engine::Sprite&>(obj).currentPath()
                                           : nullptr;
  return path && !path->empty() ? imageFor(*path) : 0;
}

int CanvasPainter::imageFor(const std::string& name) {
  if (handlesScale_ != resources_.contentScale() || handlesVersion_ != resources_.version()) {
    // A new scale picks other variants; a replaced file is read again.
    if (handlesVersion_ != resources_.version()) {
      for (const auto& [n, h] : handles_) {
        if (!n.empty() && n.front() == '/') casino_image_forget(resources_.resolve(n).c_str());
      }
    }
    handles_.clear();
    prepared_.clear();
    handlesScale_ = resources_.contentScale();
    handlesVersion_ = resources_.version();
  }
  if (const auto it = handles_.find(name); it != handles_.end()) return it->second;
  const std::string file = resources_.resolve(name);
  const int handle = file.empty() ? 0 : casino_image_get(file.c_str());
  handles_.emplace(name, handle);
  return handle;
}

// Where an object may paint, in canvas pixels: its box through its
// transform, widened for smoothed edges, strokes and glyphs that reach past
// their box, and cut to its clip.
engine::RectF CanvasPainter::boxOf(const engine::Visit& v, bool clipped) {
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
  // visible pixels do from its centre, whichever way it is turned: a round
  // picture's box stays its circle's, not its slanted square's.
  const bool slanted = m.a != 0 && m.b != 0;
  const bool similar = std::abs(m.a - m.d) <= 1e-9 * unit && std::abs(m.b + m.c) <= 1e-9 * unit;
  if (slanted && similar && b.w > 0) {
    const int image = pictureOf(v.obj);
    const double reach = image != 0 ? casino_image_reach(image) : -1;
    if (reach >= 0) {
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
  if (v.clip && clipped) {
    x0 = std::max(x0, std::floor(v.clip->x)), y0 = std::max(y0, std::floor(v.clip->y));
    x1 = std::min(x1, std::ceil(v.clip->x + v.clip->w));
    y1 = std::min(y1, std::ceil(v.clip->y + v.clip->h));
  }
  return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

namespace {

// Whole pixels, far ones held inside int.
engine::PixelArea pixelsOf(const engine::RectF& r) {
  constexpr double kFar = 1 << 28;
  const double x0 = std::clamp(r.x, -kFar, kFar), y0 = std::clamp(r.y, -kFar, kFar);
  const double x1 = std::clamp(r.x + r.w, -kFar, kFar), y1 = std::clamp(r.y + r.h, -kFar, kFar);
  return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
          static_cast<int>(std::ceil(x1) - std::floor(x0)),
          static_cast<int>(std::ceil(y1) - std::floor(y0))};
}

}  // namespace

// A picture within a frame's size of the frame (a screen sliding in, the
// next tile of a strip) loads before it shows, so that it is there when it
// does rather than a few frames later.
void CanvasPainter::prepare(const engine::Visit& v) {
  const int image = pictureOf(v.obj);
  if (image == 0 || prepared_.count(image) != 0) return;
  const engine::RectF near{frame_.x - frame_.w, frame_.y - frame_.h, 3 * frame_.w, 3 * frame_.h};
  if (!overlaps(boxOf(v, false), near)) return;
  prepared_.insert(image);
  const engine::Affine& m = v.world;
  const engine::RectF b = v.obj.localBounds();
  const bool tinted =
      v.obj.kind() == engine::Kind::Image && static_cast<const engine::Image&>(v.obj).tint;
  casino_image_prepare(image, m.a, m.b, m.c, m.d, b.w, b.h, tinted ? 1 : 0);
}

bool CanvasPainter::draw(const engine::DisplayObject& root, const engine::Affine& contentToPixels,
                         double pixelScale, const engine::RectF& frame, int canvasW, int canvasH) {
  pixelScale_ = pixelScale > 0 ? pixelScale : 1;
  Hash setup;
  setup.num(canvasW), setup.num(canvasH), setup.num(frame.x), setup.num(frame.y);
  setup.num(frame.w), setup.num(frame.h), setup.num(pixelScale_);
  setup.num(resources_.contentScale());
  setup.num(static_cast<double>(resources_.version()));
  // Pictures that were on their way arrived: what showed without them is
  // drawn again, not the whole canvas (unless the back holds one of them).
  const int generation = casino_image_generation();
  const bool arrived = generation != generation_;
  generation_ = generation;
  const bool backMissed =
      arrived && std::any_of(backKeys_.begin(), backKeys_.end(),
                             [this](std::uint64_t k) { return missed_.count(k) != 0; });
  // At a new size the pictures' copies come over the next frames: a back
  // drawn before them would be drawn from the originals, scaled.
  constexpr std::size_t kCopiesComing = 4;
  if (setup.h != setup_) wait_ = std::max(wait_, kCopiesComing);
  if (setup.h != setup_ || backMissed) {
    whole_ = true;
    if (!backKeys_.empty()) casino_backdrop_drop();
    backKeys_.clear();
  }
  setup_ = setup.h;
  frame_ = {std::floor(frame.x), std::floor(frame.y), std::ceil(frame.w), std::ceil(frame.h)};

  std::swap(items_, last_);
  items_.clear();
  visits_.clear();
  areas_.begin();
  // Now and then the page hears which pictures are on screen, so it keeps them.
  const bool touch = casino_frame_tick() % 30 == 0;
  engine::walkVisible(root, contentToPixels, [this, touch](const engine::Visit& v) {
    Item item{0, boxOf(v)};
    if (item.box.w <= 0 || item.box.h <= 0 || !overlaps(item.box, frame_)) return prepare(v);
    if (touch) {
      if (const int image = pictureOf(v.obj)) casino_image_touch(image);
    }
    item.key = engine::lookKey(v);
    items_.push_back(item);
    areas_.add(item.key, pixelsOf(item.box));
    visits_.push_back({&v.obj, v.world, v.alpha, v.clip});
  });
  dirty_.clear();
  if (whole_) {
    dirty_.push_back(frame_);
  } else {
    std::vector<engine::PixelArea> areas = areas_.changed();
    if (arrived) {
      for (const Item& item : items_) {
        if (missed_.count(item.key) != 0) engine::addArea(areas, pixelsOf(item.box), kMaxAreas);
      }
    }
    for (const engine::PixelArea& a : areas)
      dirty_.push_back({1.0 * a.x, 1.0 * a.y, 1.0 * a.w, 1.0 * a.h});
  }
  if (arrived || whole_) missed_.clear();  // the items drawn again say anew
  if (dirty_.empty()) return false;
  double area = 0;
  for (auto& r : dirty_) {
    const double x0 = std::max(r.x, frame_.x), y0 = std::max(r.y, frame_.y);
    const double x1 = std::min(r.x + r.w, frame_.x + frame_.w);
    const double y1 = std::min(r.y + r.h, frame_.y + frame_.h);
    r = {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
    area += r.w * r.h;
  }
  // Past half the frame one area is simpler for the browser.
  if (area > frame_.w * frame_.h / 2) dirty_ = {frame_}, area = frame_.w * frame_.h;
  share_ = frame_.w * frame_.h > 0 ? area / (frame_.w * frame_.h) : 1;
  updateBackdrop(canvasW, canvasH);

  // Each area is drawn under a clip of its own: one rectangle is the
  // browser's fastest clip, several joined need a mask.
  if (!casino_canvas_begin(canvasW, canvasH, whole_ ? 1 : 0)) return false;
  whole_ = false;
  for (const engine::RectF& area : dirty_) {
    casino_canvas_area(area.x, area.y, area.w, area.h);
    clipSet_ = false;
    applyClip(std::nullopt);
    if (!backKeys_.empty()) casino_backdrop_draw();
    for (std::size_t i = 0; i < visits_.size(); ++i) {
      if (inBack_[i] || !overlaps(items_[i].box, area)) continue;
      drawing_ = items_[i].key;
      drawOne(visits_[i].visit());
    }
  }
  casino_canvas_end();
  ++drawn_;
  return true;
}

namespace {
constexpr std::size_t kShortLived = 8;  // frames
}  // namespace

// The back holds the items that stayed as they were for the last frames
// and that nothing changing lies under: the first frame they are alike in is
// drawn with them in the back canvas, and the back goes as soon as one of
// them changes or something changing comes under one.
void CanvasPainter::updateBackdrop(int canvasW, int canvasH) {
  const auto overlapsAny = [](const std::vector<engine::RectF>& boxes, const engine::RectF& box) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const engine::RectF& b) { return overlaps(b, box); });
  };
  std::vector<engine::RectF> drawnBoxes;  // the items drawn this frame so far
  inBack_.assign(items_.size(), false);
  if (!backKeys_.empty()) {
    std::size_t next = 0;
    bool fits = true;
    for (std::size_t i = 0; i < items_.size() && fits; ++i) {
      if (next < backKeys_.size() && items_[i].key == backKeys_[next]) {
        fits = !overlapsAny(drawnBoxes, items_[i].box);
        inBack_[i] = true;
        ++next;
      } else {
        drawnBoxes.push_back(items_[i].box);
      }
    }
    if (fits && next == backKeys_.size()) {
      ++backAge_;
      return;
    }
    // A back that lasts only a few frames costs more than it saves: the
    // next waits a while (a screen whose still parts keep changing).
    if (backAge_ < kShortLived)
      wait_ = std::min(wait_ * 2 + kShortLived, std::size_t{120});
    else
      wait_ = 0;
    casino_backdrop_drop();
    backKeys_.clear();
    inBack_.assign(items_.size(), false);
    drawnBoxes.clear();
  }
  std::unordered_set<std::uint64_t> lastKeys;
  for (const Item& item : last_) lastKeys.insert(item.key);
  std::vector<bool> back(items_.size(), false);
  std::size_t count = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const bool steady =
        lastKeys.count(items_[i].key) != 0 && earlierKeys_.count(items_[i].key) != 0;
    if (steady && !overlapsAny(drawnBoxes, items_[i].box)) {
      back[i] = true;
      ++count;
    } else {
      drawnBoxes.push_back(items_[i].box);
    }
  }
  earlierKeys_ = std::move(lastKeys);
  // Worth a canvas of its own when it saves drawing several layers under a
  // large part of the frame (drawing it costs a whole frame) and something
  // still moves in front.
  constexpr std::size_t kFewest = 3;
  constexpr double kLargeShare = 0.2;
  if (count < kFewest || count == items_.size() || share_ < kLargeShare) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  if (!casino_backdrop_begin(canvasW, canvasH)) return;
  backAge_ = 0;
  clipSet_ = false;
  applyClip(std::nullopt);
  for (std::size_t i = 0; i < visits_.size(); ++i) {
    drawing_ = items_[i].key;
    if (back[i]) drawOne(visits_[i].visit());
  }
  casino_backdrop_end();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (back[i]) backKeys_.push_back(items_[i].key);
  }
  inBack_ = std::move(back);
}

void CanvasPainter::applyClip(const std::optional<engine::RectF>& clip) {
  engine::RectF want = frame_;
  if (clip) {
    // Whole pixels, as on the desktop: a clip between pixels costs the
    // browser a mask for every picture drawn under it.
    const double x0 = std::max(frame_.x, std::round(clip->x));
    const double y0 = std::max(frame_.y, std::round(clip->y));
    const double x1 = std::min(frame_.x + frame_.w, std::round(clip->x + clip->w));
    const double y1 = std::min(frame_.y + frame_.h, std::round(clip->y + clip->h));
    want = {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
  }
  if (clipSet_ && want.x == clip_.x && want.y == clip_.y && want.w == clip_.w &&
      want.h == clip_.h) {
    return;
  }
  clip_ = want;
  clipSet_ = true;
  casino_canvas_clip(want.x, want.y, want.w, want.h);
}

void CanvasPainter::drawOne(const engine::Visit& v) {
  applyClip(v.clip);
  if (clip_.w <= 0 || clip_.h <= 0) return;
  switch (v.obj.kind()) {
    case engine::Kind::Image: {
      const auto& img = static_cast<const engine::Image&>(v.obj);
      drawPicture(v, img.path, img.tint);
      break;
    }
    case engine::Kind::Sprite:
      drawPicture(v, static_cast<const engine::Sprite&>(v.obj).currentPath(), std::nullopt);
      break;
    case engine::Kind::Rect: {
      const auto& r = static_cast<const engine::Rect&>(v.obj);
      const engine::RectF b = r.localBounds();
      const engine::Color stroke = r.stroke.value_or(engine::Color{0, 0, 0, 0});
      const engine::Affine& m = v.world;
      casino_fill_rect(m.a, m.b, m.c, m.d, m.tx, m.ty, b.x, b.y, b.w, b.h, r.cornerRadius, r.fill.r,
                       r.fill.g, r.fill.b, r.fill.a * v.alpha, stroke.r, stroke.g, stroke.b,
                       stroke.a * v.alpha, r.stroke ? r.strokeWidth : 0);
      break;
    }
    case engine::Kind::Text:
      drawText(v, static_cast<const engine::Text&>(v.obj));
      break;
    case engine::Kind::Group:
      break;
  }
}

void CanvasPainter::drawPicture(const engine::Visit& v, const std::string& name,
                                const std::optional<engine::Color>& tint) {
  const int image = name.empty() ? 0 : imageFor(name);
  if (image == 0) return drawPlaceholder(v);
  const engine::RectF b = v.obj.localBounds();
  if (b.w <= 0 || b.h <= 0 || v.alpha <= 0) return;
  const engine::Affine& m = v.world;
  const engine::Color c = tint.value_or(engine::Color{1, 1, 1, 1});
  // A picture still on its way shows nothing for a frame or two.
  const int drawn = casino_draw_image(image, m.a, m.b, m.c, m.d, m.tx, m.ty, b.x, b.y, b.w, b.h,
                                      v.alpha * c.a, c.r, c.g, c.b, tint ? 1 : 0);
  if (drawn < 0) drawPlaceholder(v);
  if (drawn == 0) missed_.insert(drawing_);
}

// A missing picture shows as the desktop's magenta and black checker.
void CanvasPainter::drawPlaceholder(const engine::Visit& v) {
  const engine::RectF b = v.obj.localBounds();
  if (b.w <= 0 || b.h <= 0) return;
  const engine::Affine& m = v.world;
  constexpr int kCells = 4;
  for (int row = 0; row < kCells; ++row) {
    for (int col = 0; col < kCells; ++col) {
      const bool dark = (row + col) % 2 != 0;
      casino_fill_rect(m.a, m.b, m.c, m.d, m.tx, m.ty, b.x + b.w * col / kCells,
                       b.y + b.h * row / kCells, b.w / kCells, b.h / kCells, 0, dark ? 0 : 1, 0,
                       dark ? 0 : 1, v.alpha, 0, 0, 0, 0, 0);
    }
  }
}

void CanvasPainter::drawText(const engine::Visit& v, const engine::Text& t) {
  const engine::TextStyle& style = t.style();
  const double alpha = style.color.a * v.alpha;
  if (t.text().empty() || alpha <= 0) return;
  const WebText::Layout& l = text_.layout(style, t.text(), pixelScale_);
  // Drawn in the text's own pixels: local units times the pixel scale.
  const engine::Affine m = v.world * engine::Affine::scale(1 / pixelScale_, 1 / pixelScale_);
  const engine::RectF b = t.localBounds();
  const double x0 = b.x * pixelScale_, y0 = b.y * pixelScale_;
  const double boxW = b.w * pixelScale_;
  double y = y0 + l.ascent;
  for (const auto& line : l.lines) {
    if (!line.text.empty()) {
      double x = x0;
      if (style.align == engine::Align::Center) x += (boxW - line.width) / 2;
      if (style.align == engine::Align::Right) x += boxW - line.width;
      casino_draw_text(m.a, m.b, m.c, m.d, m.tx, m.ty, style.font.c_str(), l.px, line.text.c_str(),
                       x, y, alpha, style.color.r, style.color.g, style.color.b);
    }
    y += l.lineSkip;
  }
}

}  // namespace backend::web
