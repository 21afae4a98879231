#include "backend/web/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backend/web/js_api.h"

namespace backend::web {

namespace {

// FNV-1a over the bytes of everything that decides how a frame looks.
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

void hashVisit(Hash& h, const engine::Visit& v) {
  const engine::Affine& m = v.world;
  h.num(m.a), h.num(m.b), h.num(m.c), h.num(m.d), h.num(m.tx), h.num(m.ty), h.num(v.alpha);
  if (v.clip) h.num(v.clip->x), h.num(v.clip->y), h.num(v.clip->w), h.num(v.clip->h);
  h.num(static_cast<double>(v.obj.kind()));
  const engine::RectF b = v.obj.localBounds();
  h.num(b.x), h.num(b.y), h.num(b.w), h.num(b.h);
  switch (v.obj.kind()) {
    case engine::Kind::Image: {
      const auto& img = static_cast<const engine::Image&>(v.obj);
      h.text(img.path);
      if (img.tint) h.color(*img.tint);
      break;
    }
    case engine::Kind::Sprite:
      h.text(static_cast<const engine::Sprite&>(v.obj).currentPath());
      break;
    case engine::Kind::Rect: {
      const auto& r = static_cast<const engine::Rect&>(v.obj);
      h.color(r.fill), h.num(r.cornerRadius), h.num(r.strokeWidth);
      if (r.stroke) h.color(*r.stroke);
      break;
    }
    case engine::Kind::Text: {
      const auto& t = static_cast<const engine::Text&>(v.obj);
      h.text(t.text()), h.text(t.style().font), h.color(t.style().color);
      h.num(t.style().size), h.num(t.style().wrapWidth),
          h.num(static_cast<double>(t.style().align));
      break;
    }
    case engine::Kind::Group:
      break;
  }
}

}  // namespace

int CanvasPainter::imageFor(const std::string& name) {
  if (handlesScale_ != resources_.contentScale() || handlesVersion_ != resources_.version()) {
    // A new scale picks other variants; a replaced file is read again.
    if (handlesVersion_ != resources_.version()) {
      for (const auto& [n, h] : handles_) {
        if (!n.empty() && n.front() == '/') casino_image_forget(resources_.resolve(n).c_str());
      }
    }
    handles_.clear();
    handlesScale_ = resources_.contentScale();
    handlesVersion_ = resources_.version();
  }
  if (const auto it = handles_.find(name); it != handles_.end()) return it->second;
  const std::string file = resources_.resolve(name);
  const int handle = file.empty() ? 0 : casino_image_get(file.c_str());
  handles_.emplace(name, handle);
  return handle;
}

std::uint64_t CanvasPainter::hashFrame(const engine::DisplayObject& root,
                                       const engine::Affine& base) {
  Hash h;
  engine::walkVisible(root, base, [&h](const engine::Visit& v) { hashVisit(h, v); });
  h.num(casino_image_generation());
  h.num(resources_.contentScale());
  h.num(static_cast<double>(resources_.version()));
  return h.h | 1;  // never 0, which means "draw"
}

bool CanvasPainter::draw(const engine::DisplayObject& root, const engine::Affine& contentToPixels,
                         double pixelScale, const engine::RectF& frame, int canvasW, int canvasH) {
  Hash h;
  h.num(canvasW), h.num(canvasH), h.num(frame.x), h.num(frame.y), h.num(frame.w), h.num(pixelScale);
  const std::uint64_t frameHash = hashFrame(root, contentToPixels) ^ h.h;
  if (frameHash == lastHash_) return false;
  lastHash_ = frameHash;
  if (!casino_canvas_begin(canvasW, canvasH)) return false;
  pixelScale_ = pixelScale > 0 ? pixelScale : 1;
  frame_ = frame;
  clipSet_ = false;
  applyClip(std::nullopt);
  engine::walkVisible(root, contentToPixels, [this](const engine::Visit& v) { drawOne(v); });
  casino_canvas_end();
  ++drawn_;
  return true;
}

void CanvasPainter::applyClip(const std::optional<engine::RectF>& clip) {
  engine::RectF want = frame_;
  if (clip) {
    const double x0 = std::max(frame_.x, clip->x), y0 = std::max(frame_.y, clip->y);
    const double x1 = std::min(frame_.x + frame_.w, clip->x + clip->w);
    const double y1 = std::min(frame_.y + frame_.h, clip->y + clip->h);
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
  if (casino_draw_image(image, m.a, m.b, m.c, m.d, m.tx, m.ty, b.x, b.y, b.w, b.h, v.alpha * c.a,
                        c.r, c.g, c.b, tint ? 1 : 0) < 0) {
    drawPlaceholder(v);
  }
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
