/*
 * Computes the transform that fits content into an output and maps output pixels back to content
 * points through its inverse. Drawing and touch agree because both rest on the same Letterbox.
 */
#include "backend/sdl/letterbox.h"

#include <algorithm>

namespace backend::sdl {

Letterbox fitContent(double outW, double outH, double contentW, double contentH, bool sideways) {
  Letterbox box;
  box.contentW = contentW;
  box.contentH = contentH;
  // With an empty size the box carries only the content size.
  if (contentW <= 0 || contentH <= 0 || outW <= 0 || outH <= 0) return box;
  const double frameW = sideways ? contentH : contentW;
  const double frameH = sideways ? contentW : contentH;
  // Content 300 x 600 on 1000 x 900 gives min(3.33, 1.5) = 1.5, so an area of 450 x 900 starting
  // at x 275.
  box.scale = std::min(outW / frameW, outH / frameH);
  const double x0 = (outW - frameW * box.scale) / 2, y0 = (outH - frameH * box.scale) / 2;
  box.area = {x0, y0, frameW * box.scale, frameH * box.scale};
  const engine::Affine turn =
      sideways ? engine::Affine{0, 1, -1, 0, contentH, 0} : engine::Affine{};
  box.contentToPixels =
      engine::Affine::translate(x0, y0) * engine::Affine::scale(box.scale, box.scale) * turn;
  return box;
}

engine::Size turnedWindow(double w, double h, bool sideways, double maxW, double maxH) {
  if (w <= 0 || h <= 0 || (sideways ? w >= h : h >= w)) return {w, h};
  // A 450 x 900 window turned within 600 x 800 gets k = 600 / 900, which makes it 600 x 300.
  const double k = std::min({1.0, maxW / h, maxH / w});
  return {h * k, w * k};
}

engine::Point toContentClamped(const Letterbox& box, engine::Point pixel) {
  if (!box.contentToPixels.invertible()) return {};
  const engine::Point p = box.contentToPixels.inverse().apply(pixel);
  return {std::clamp(p.x, 0.0, box.contentW), std::clamp(p.y, 0.0, box.contentH)};
}

std::optional<engine::Point> toContent(const Letterbox& box, engine::Point pixel) {
  if (!box.area.contains(pixel) || !box.contentToPixels.invertible()) return std::nullopt;
  return toContentClamped(box, pixel);
}

}  // namespace backend::sdl
