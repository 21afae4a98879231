#pragma once

#include <string>
#include <vector>

#include "backend/sdl/lru.h"
#include "backend/sdl/text_wrap.h"
#include "engine/display.h"

namespace backend::web {

// Texts through the canvas: measured with the page's web fonts (the same
// font files the desktop uses) at the pixel size they are shown at, wrapped
// by the desktop's rule.
class WebText final : public engine::TextMeasurer {
 public:
  struct Layout {
    std::vector<sdl::TextLine> lines;
    int px = 0;  // font size in pixels
    double boxW = 0, boxH = 0, lineSkip = 0, ascent = 0;
  };

  // Pixels per content unit at which measure() lays texts out.
  void setPixelScale(double scale) { pixelScale_ = scale > 0 ? scale : 1; }
  double pixelScale() const { return pixelScale_; }

  engine::Size measure(const engine::TextStyle& style, const std::string& text) override;
  // The lines of a text at pixelScale (cached).
  const Layout& layout(const engine::TextStyle& style, const std::string& text, double pixelScale);

 private:
  struct Metrics {
    double ascent = 0, descent = 0;
  };
  const Metrics& metrics(const std::string& font, int px);

  double pixelScale_ = 1;
  sdl::Lru<Layout> layouts_{2048};
  sdl::Lru<Metrics> metrics_{256};
  std::string key_;
};

}  // namespace backend::web
