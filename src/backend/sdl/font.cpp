/*
 * Turns styled text into box sizes and white pixel surfaces. Measuring and rendering both go
 * through layout(), which maps the font name to a file, opens that file at a rounded pixel size,
 * wraps the text and works out the box. Opened fonts, measured sizes and file names are cached.
 * One string member is the key buffer for both the font and the size cache, so a key built in it
 * lasts only until the next font is opened.
 */
#include "backend/sdl/font.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace backend::sdl {

namespace {

// The floor of 1 keeps a tiny text from asking for size 0. A size of 12.4 at scale 1.5 gives 18.6,
// so 19 pixels.
int pixelSizeOf(double size, double scale) {
  return std::max(1, static_cast<int>(std::lround(size * scale)));
}

int textWidth(TTF_Font* font, const std::string& s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

FontBook::FontBook() {
  ready_ = TTF_Init() == 0;
  if (!ready_) std::cerr << "text: SDL_ttf did not start: " << TTF_GetError() << "\n";
}

FontBook::~FontBook() {
  fonts_.clear();  // fonts close before the library does
  if (ready_) TTF_Quit();
}

const std::string& FontBook::cachedFileFor(const std::string& fontName) {
  auto it = files_.find(fontName);
  if (it == files_.end()) it = files_.emplace(fontName, fileFor(fontName)).first;
  return it->second;
}

// The cache owns the font, and opening enough others can close it, so callers fetch the pointer
// again instead of storing it. A failed open is not remembered: the next call tries the file
// again.
TTF_Font* FontBook::open(const std::string& file, int pixelSize) {
  if (!ready_ || file.empty()) return nullptr;
  key_.assign(file);
  key_ += '\x1f';
  key_ += std::to_string(pixelSize);
  if (auto* f = fonts_.find(key_)) return f->get();
  FontPtr font(TTF_OpenFont(file.c_str(), pixelSize));
  if (!font) {
    std::cerr << "text: cannot open " << file << ": " << TTF_GetError() << "\n";
    return nullptr;
  }
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  return fonts_.put(key_, std::move(font)).get();
}

std::optional<FontBook::Layout> FontBook::layout(const engine::TextStyle& style,
                                                 const std::string& text, double pixelScale) {
  TTF_Font* font = open(cachedFileFor(style.font), pixelSizeOf(style.size, pixelScale));
  if (!font) {
    // One warning per FontBook, whichever font name fails first, since this can run for every text
    // of every frame.
    if (!warnedNoFont_) std::cerr << "text: no usable font for \"" << style.font << "\"\n";
    warnedNoFont_ = true;
    return std::nullopt;
  }
  Layout l;
  const int wrapPx = style.wrapWidth > 0
                         ? std::max(1, static_cast<int>(std::lround(style.wrapWidth * pixelScale)))
                         : 0;
  l.lines = wrapLines(text, wrapPx, [font](const std::string& s) { return textWidth(font, s); });
  l.lineSkip = TTF_FontLineSkip(font);
  const int lineH = TTF_FontHeight(font);
  int widest = 0;
  for (const auto& line : l.lines) widest = std::max(widest, line.width);
  l.boxW = wrapPx > 0 ? wrapPx : widest;
  // The last line counts with its full height and the ones before it with the line skip: 3 lines
  // with skip 20 and height 18 make 2 * 20 + 18 = 58.
  l.boxH = static_cast<int>(l.lines.size() - 1) * l.lineSkip + lineH;
  return l;
}

engine::Size FontBook::measure(const engine::TextStyle& style, const std::string& text) {
  const std::string& file = cachedFileFor(style.font);
  key_.assign(file);
  key_ += '\x1f';
  key_ += std::to_string(pixelSizeOf(style.size, pixelScale_));
  key_ += '\x1f';
  key_ += std::to_string(style.wrapWidth > 0 ? std::lround(style.wrapWidth * pixelScale_) : 0);
  key_ += '\x1f';
  key_ += text;
  if (auto* s = sizes_.find(key_)) return *s;
  std::string key = key_;  // layout() reuses the buffer
  const auto l = layout(style, text, pixelScale_);
  // The estimate is not cached, so a real size replaces it as soon as the font opens.
  if (!l) return engine::estimateText(style, text);
  const engine::Size size{style.wrapWidth > 0 ? style.wrapWidth : l->boxW / pixelScale_,
                          l->boxH / pixelScale_};
  return sizes_.put(key, size);
}

SurfacePtr FontBook::render(const engine::TextStyle& style, const std::string& text,
                            double pixelScale) {
  if (text.empty() || pixelScale <= 0) return nullptr;
  const auto l = layout(style, text, pixelScale);
  if (!l || l->boxW <= 0 || l->boxH <= 0) return nullptr;
  // layout() has just opened this very font, so this finds it in the cache.
  TTF_Font* font = open(cachedFileFor(style.font), pixelSizeOf(style.size, pixelScale));
  SurfacePtr box(SDL_CreateRGBSurfaceWithFormat(0, l->boxW, l->boxH, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!box || !font) return nullptr;
  // Transparent white, so blended glyph edges stay white and only lose alpha.
  SDL_FillRect(box.get(), nullptr, 0x00FFFFFF);
  const SDL_Color white{255, 255, 255, 255};
  int y = 0;
  for (const auto& line : l->lines) {
    if (!line.text.empty()) {
      SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, line.text.c_str(), white));
      if (glyphs) {
        int x = 0;
        // In a box 100 wide, a line of 60 starts at 20 when centred and at 40 when aligned right.
        if (style.align == engine::Align::Center) x = (l->boxW - glyphs->w) / 2;
        if (style.align == engine::Align::Right) x = l->boxW - glyphs->w;
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect dst{x, y, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs.get(), nullptr, box.get(), &dst);
      }
    }
    // Empty lines and lines that failed to render still take up their height, which keeps the
    // later ones in place.
    y += l->lineSkip;
  }
  return box;
}

}  // namespace backend::sdl
