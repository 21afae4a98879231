/*
 * Lays texts out in whole pixels with widths and font metrics from the page, and caches both
 * results. measure() calls layout() at the current pixel scale and divides the box back into
 * content units. layout() wraps the text, asks metrics() for the line height and stores the
 * finished lines.
 */
#include "backend/web/web_text.h"

#include <algorithm>
#include <cmath>

#include "backend/web/js_api.h"

namespace backend::web {

namespace {

// Rounds to whole pixels and never below 1: size 27 at scale 1.5 is 40.5 and becomes 41.
int pixelSizeOf(double size, double scale) {
  return std::max(1, static_cast<int>(std::lround(size * scale)));
}

}  // namespace

const WebText::Metrics& WebText::metrics(const std::string& font, int px) {
  key_.assign(font);
  // The separator keeps font "A1" at 2 pixels apart from font "A" at 12.
  key_ += '\x1f';
  key_ += std::to_string(px);
  if (auto* m = metrics_.find(key_)) return *m;
  double out[2] = {0, 0};
  casino_font_metrics(font.c_str(), px, out);
  return metrics_.put(key_, Metrics{std::ceil(out[0]), std::ceil(out[1])});
}

const WebText::Layout& WebText::layout(const engine::TextStyle& style, const std::string& text,
                                       double pixelScale) {
  const int px = pixelSizeOf(style.size, pixelScale);
  const int wrapPx = style.wrapWidth > 0
                         ? std::max(1, static_cast<int>(std::lround(style.wrapWidth * pixelScale)))
                         : 0;
  // The key is a local string because metrics(), called before the put below, overwrites key_.
  std::string key = style.font;
  key += '\x1f';
  key += std::to_string(px);
  key += '\x1f';
  key += std::to_string(wrapPx);
  key += '\x1f';
  key += text;
  if (auto* l = layouts_.find(key)) return *l;
  Layout l;
  l.px = px;
  const std::string& font = style.font;
  l.lines = sdl::wrapLines(text, wrapPx, [&](const std::string& s) {
    return s.empty() ? 0
                     : static_cast<int>(std::ceil(casino_text_width(font.c_str(), px, s.c_str())));
  });
  const Metrics& m = metrics(font, px);
  l.ascent = m.ascent;
  l.lineSkip = m.ascent + m.descent;
  int widest = 0;
  for (const auto& line : l.lines) widest = std::max(widest, line.width);
  // A wrapped text takes the full wrap width even when its lines are shorter; an unwrapped one is
  // as wide as its widest line.
  l.boxW = wrapPx > 0 ? wrapPx : widest;
  l.boxH = static_cast<double>(l.lines.size()) * l.lineSkip;
  return layouts_.put(key, std::move(l));
}

engine::Size WebText::measure(const engine::TextStyle& style, const std::string& text) {
  const Layout& l = layout(style, text, pixelScale_);
  // The wrap width is handed back as given, so pixel rounding does not shift the caller's layout.
  return {style.wrapWidth > 0 ? style.wrapWidth : l.boxW / pixelScale_, l.boxH / pixelScale_};
}

}  // namespace backend::web
