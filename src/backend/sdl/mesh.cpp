/*
 * Collects shapes as coloured triangles in one vertex and one index list, then draws them in a
 * single call. Points are transformed as they are added, so shapes with different transforms can
 * share a batch. The whole batch is drawn with the texture given to flush(), so it must be flushed
 * before a shape needs another one. Rounded shapes are traced by perimeter() into a scratch
 * outline that the next trace overwrites.
 */
#include "backend/sdl/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace backend::sdl {

// The root of the determinant is the transform's average scale, and each segment covers about 3
// pixels of radius. A radius of 20 at scale 1.5 is 30 pixels, so 10 segments; the limits keep
// small corners round and large ones cheap.
int cornerSegments(const engine::Affine& m, double r) {
  const double px = r * std::sqrt(std::abs(m.det()));
  return std::clamp(static_cast<int>(std::ceil(px / 3)), 2, 16);
}

void Mesh::clear() {
  vertices_.clear();
  indices_.clear();
}

// Returns the new vertex's index. Callers keep only the first one and count on the following
// vertices being consecutive.
int Mesh::vertex(const engine::Affine& m, engine::Point p, SDL_Color c, float u, float v) {
  const engine::Point q = m.apply(p);
  vertices_.push_back(SDL_Vertex{SDL_FPoint{static_cast<float>(q.x), static_cast<float>(q.y)}, c,
                                 SDL_FPoint{u, v}});
  return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::quad(const engine::Affine& m, const engine::RectF& b, SDL_Color c) {
  const int i = vertex(m, {b.x, b.y}, c, 0, 0);
  vertex(m, {b.x + b.w, b.y}, c, 1, 0);
  vertex(m, {b.x, b.y + b.h}, c, 0, 1);
  vertex(m, {b.x + b.w, b.y + b.h}, c, 1, 1);
  // Corners are added top left, top right, bottom left, bottom right; the two triangles share the
  // diagonal between the middle two.
  indices_.insert(indices_.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
}

void Mesh::tiledQuad(const engine::Affine& m, const engine::RectF& b, SDL_Color c,
                     double maxPixels) {
  // Side lengths after the transform, in pixels. At 700 across with maxPixels 256 there are 3
  // columns of about 233 each. maxPixels must be above 0.
  const double across = std::hypot(m.a, m.b) * b.w, down = std::hypot(m.c, m.d) * b.h;
  const int nx = std::max(1, static_cast<int>(std::ceil(across / maxPixels)));
  const int ny = std::max(1, static_cast<int>(std::ceil(down / maxPixels)));
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      // A tile's right edge is computed exactly like its neighbour's left one, so no gap opens
      // between them.
      const float u0 = static_cast<float>(i) / nx, u1 = static_cast<float>(i + 1) / nx;
      const float v0 = static_cast<float>(j) / ny, v1 = static_cast<float>(j + 1) / ny;
      auto at = [&](float u, float v) { return engine::Point{b.x + b.w * u, b.y + b.h * v}; };
      const int k = vertex(m, at(u0, v0), c, u0, v0);
      vertex(m, at(u1, v0), c, u1, v0);
      vertex(m, at(u0, v1), c, u0, v1);
      vertex(m, at(u1, v1), c, u1, v1);
      indices_.insert(indices_.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
    }
  }
}

// Clockwise outline, segments + 1 points per corner (all equal for a sharp one).
void Mesh::perimeter(const engine::RectF& b, double radius, int segments) {
  outline_.clear();
  // Held to half the shorter side so that corners cannot overlap: radius 100 on an 80 x 40 box
  // becomes 20.
  const double r = std::clamp(radius, 0.0, std::min(b.w, b.h) / 2);
  const engine::Point centres[4] = {{b.x + r, b.y + r},
                                    {b.x + b.w - r, b.y + r},
                                    {b.x + b.w - r, b.y + b.h - r},
                                    {b.x + r, b.y + b.h - r}};
  for (int corner = 0; corner < 4; ++corner) {
    // Each corner sweeps a quarter turn. With y pointing down, the first goes from the left edge
    // at pi up to the top edge.
    const double start = std::numbers::pi * (1 + 0.5 * corner);
    for (int s = 0; s <= segments; ++s) {
      const double a = start + std::numbers::pi / 2 * s / segments;
      outline_.push_back(
          {centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
    }
  }
}

void Mesh::roundedRect(const engine::Affine& m, const engine::RectF& b, double radius,
                       SDL_Color c) {
  if (b.w <= 0 || b.h <= 0) return;
  if (radius <= 0) return quad(m, b, c);
  perimeter(b, radius, cornerSegments(m, radius));
  const int centre = vertex(m, {b.x + b.w / 2, b.y + b.h / 2}, c);
  for (const auto& p : outline_) vertex(m, p, c);
  const int n = static_cast<int>(outline_.size());
  for (int k = 0; k < n; ++k) {
    // A fan around the centre; the modulo joins the last outline point to the first.
    indices_.insert(indices_.end(), {centre, centre + 1 + k, centre + 1 + (k + 1) % n});
  }
}

// The stroke is centred on the edge of b: 100 x 50 with width 4 lies between an outer 104 x 54 and
// an inner 96 x 46. When the stroke leaves no hole, the outer shape is filled instead.
void Mesh::ring(const engine::Affine& m, const engine::RectF& b, double radius, double width,
                SDL_Color c) {
  if (width <= 0) return;
  const double half = width / 2;
  const engine::RectF outer{b.x - half, b.y - half, b.w + width, b.h + width};
  const engine::RectF inner{b.x + half, b.y + half, b.w - width, b.h - width};
  if (inner.w <= 0 || inner.h <= 0) return roundedRect(m, outer, radius > 0 ? radius + half : 0, c);
  // Both outlines get the same segment count, so their points pair up by index.
  const int segments = radius > 0 ? cornerSegments(m, radius + half) : 1;
  perimeter(inner, std::max(0.0, radius - half), segments);
  // Saves the inner outline before the next perimeter() call overwrites it.
  inner_.swap(outline_);
  perimeter(outer, radius > 0 ? radius + half : 0, segments);
  const int base = static_cast<int>(vertices_.size());
  const int n = static_cast<int>(outline_.size());
  for (int k = 0; k < n; ++k) {
    vertex(m, outline_[k], c);
    vertex(m, inner_[k], c);
  }
  for (int k = 0; k < n; ++k) {
    // Outer and inner vertices alternate, so pair k starts at base + 2k. At sharp corners the
    // points coincide and the quads between them have no area.
    const int o0 = base + 2 * k, i0 = o0 + 1;
    const int o1 = base + 2 * ((k + 1) % n), i1 = o1 + 1;
    indices_.insert(indices_.end(), {o0, o1, i0, i0, o1, i1});
  }
}

void Mesh::line(const engine::Affine& m, engine::Point a, engine::Point b, double width,
                SDL_Color c) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len <= 0) return;
  // Half the width, perpendicular to the line: from (0, 0) to (10, 0) at width 4 the offset is (0,
  // 2). The ends are cut flat at a and b.
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  const int i = vertex(m, {a.x + nx, a.y + ny}, c);
  vertex(m, {b.x + nx, b.y + ny}, c);
  vertex(m, {a.x - nx, a.y - ny}, c);
  vertex(m, {b.x - nx, b.y - ny}, c);
  indices_.insert(indices_.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
}

void Mesh::flush(SDL_Renderer* r, SDL_Texture* texture) {
  if (!indices_.empty()) {
    SDL_RenderGeometry(r, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  // Both lists are emptied together, since the indices count from the start of the vertex list.
  clear();
}

}  // namespace backend::sdl
