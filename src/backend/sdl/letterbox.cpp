/*
 * Works out where content sits on an output and maps output pixels back to it, and sizes and
 * places a window whose table turns. fitContent builds the Letterbox whose transform toContent and
 * toContentClamped invert. The window helpers keep no state and work on plain sizes and
 * rectangles.
 */
#include "backend/sdl/letterbox.h"

#include <algorithm>

namespace backend::sdl {

Letterbox fitContent(double outW, double outH, double contentW, double contentH, bool sideways) {
  Letterbox box;
  box.contentW = contentW;
  box.contentH = contentH;
  if (contentW <= 0 || contentH <= 0 || outW <= 0 || outH <= 0) return box;
  const double frameW = sideways ? contentH : contentW;
  const double frameH = sideways ? contentW : contentH;
  // The tighter side decides: 600 x 800 content on 1920 x 1080 gives min(3.2, 1.35) = 1.35, so it
  // is 810 wide with bars of 555.
  box.scale = std::min(outW / frameW, outH / frameH);
  const double x0 = (outW - frameW * box.scale) / 2, y0 = (outH - frameH * box.scale) / 2;
  box.area = {x0, y0, frameW * box.scale, frameH * box.scale};
  const engine::Affine turn =
      sideways ? engine::Affine{0, 1, -1, 0, contentH, 0} : engine::Affine{};
  // Applied right to left: turn, scale, then move past the bars.
  box.contentToPixels =
      engine::Affine::translate(x0, y0) * engine::Affine::scale(box.scale, box.scale) * turn;
  return box;
}

engine::Size turnedWindow(double w, double h, bool sideways, double maxW, double maxH) {
  if (w <= 0 || h <= 0 || (sideways ? w >= h : h >= w)) return {w, h};
  // The sides swap, so h is held to maxW and w to maxH; the 1.0 prevents enlarging. Turning 600 x
  // 900 within 800 x 700 gives k = 800 / 900, so about 800 x 533.
  const double k = std::min({1.0, maxW / h, maxH / w});
  return {h * k, w * k};
}

engine::Size turnLimits(double usableW, double usableH) {
  if (usableH > usableW) return {usableW, usableH};
  return {usableW * 0.95, usableH * 0.85};
}

engine::RectF keepCentre(const engine::RectF& was, engine::Size next, const engine::RectF& usable) {
  const auto place = [](double centre, double size, double lo, double room) {
    const double at = centre - size / 2;
    // Wider than the room: its left (top) edge on the room's.
    return size >= room ? lo : std::clamp(at, lo, lo + room - size);
  };
  return {place(was.x + was.w / 2, next.w, usable.x, usable.w),
          place(was.y + was.h / 2, next.h, usable.y, usable.h), next.w, next.h};
}

engine::Point toContentClamped(const Letterbox& box, engine::Point pixel) {
  if (!box.contentToPixels.invertible()) return {};
  const engine::Point p = box.contentToPixels.inverse().apply(pixel);
  return {std::clamp(p.x, 0.0, box.contentW), std::clamp(p.y, 0.0, box.contentH)};
}

std::optional<engine::Point> toContent(const Letterbox& box, engine::Point pixel) {
  // The area test must come first, as clamping alone would turn a press in the bars into one on
  // the edge.
  if (!box.area.contains(pixel) || !box.contentToPixels.invertible()) return std::nullopt;
  return toContentClamped(box, pixel);
}

}  // namespace backend::sdl
