#pragma once

#include <optional>

#include "engine/geometry.h"

namespace backend::sdl {

// Where the content area sits on an output of some pixel size: scaled
// uniformly to fit, centred, bars around it. A sideways frame is turned a
// quarter clockwise first (content (x, y) -> (H - y, x)), so the landscape
// tables read upright; the turn is part of the one transform.
struct Letterbox {
  engine::Affine contentToPixels;
  double scale = 1;    // pixels per content unit
  engine::RectF area;  // the content area on the output, in pixels
  double contentW = 0, contentH = 0;
};

Letterbox fitContent(double outW, double outH, double contentW, double contentH, bool sideways);

// The window for a table that turns (or turns back): a window of w x h
// shaped the other way round from the frame is turned, shrunk to fit within
// maxW x maxH; one already shaped like the frame is kept as it is.
engine::Size turnedWindow(double w, double h, bool sideways, double maxW, double maxH);
// How large a turned window may be on a display with this usable area: a
// display wider than tall keeps a margin around it; on one taller than wide
// a landscape window may take the whole width.
engine::Size turnLimits(double usableW, double usableH);
// The window rectangle of size next whose centre is the centre of was, moved
// as little as needed to lie within usable.
engine::RectF keepCentre(const engine::RectF& was, engine::Size next, const engine::RectF& usable);

// The content point under an output pixel; none in the bars.
std::optional<engine::Point> toContent(const Letterbox& box, engine::Point pixel);
// The same, held to the content area's edge (for a touch that left it).
engine::Point toContentClamped(const Letterbox& box, engine::Point pixel);

}  // namespace backend::sdl
