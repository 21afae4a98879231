/*
 * Turns styled text into wrapped lines measured in whole pixels, then either reports the box in
 * content units or draws it as white glyphs. Both measure() and render() go through layout(),
 * which gets its font from open(); open() starts the library on first need. open() and measure()
 * build their lookup keys in the same buffer, key_, so calling open() overwrites whatever
 * measure() put there.
 */
#include "backend/sdl/font.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace backend::sdl {

namespace {

// The floor of 1 keeps tiny text openable: 0.3 at scale 1 rounds to 0 and becomes 1, while 12.5 at
// scale 1.5 is 18.75 and becomes 19.
int pixelSizeOf(double size, double scale) {
  return std::max(1, static_cast<int>(std::lround(size * scale)));
}

int textWidth(const TtfLibrary& ttf, TTF_Font* font, const std::string& s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  if (ttf.sizeUtf8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

FontBook::FontBook(OpenTtf openTtf) : openTtf_(openTtf) {}

FontBook::~FontBook() {
  // Joined here because members are destroyed only after this body, and the library must not still
  // be opening when quit() runs.
  if (opening_.joinable()) opening_.join();
  fonts_.clear();  // fonts close before the library does
  if (ttf_) ttf_->quit();
}

void FontBook::openInBackground() {
  if (!tried_ && !opening_.joinable()) {
    // The thread copies the function pointer and not this, so it touches no member. Its result is
    // dropped: started() calls the function again, without waiting for this thread, and reports
    // any error.
    opening_ = std::jthread([open = openTtf_] { open(nullptr); });
  }
}

bool FontBook::started() {
  if (tried_) return ttf_ != nullptr;
  // Set before the attempt, so a failure is remembered and printed once instead of for each text.
  tried_ = true;
  const char* why = nullptr;
  const TtfLibrary* ttf = openTtf_(&why);
  if (!ttf) {
    std::cerr << "text: " << why << "\n";
  } else if (ttf->init() != 0) {
    std::cerr << "text: SDL_ttf did not start: " << SDL_GetError() << "\n";
  } else {
    ttf_ = ttf;
  }
  return ttf_ != nullptr;
}

const std::string& FontBook::cachedFileFor(const std::string& fontName) {
  auto it = files_.find(fontName);
  if (it == files_.end()) it = files_.emplace(fontName, fileFor(fontName)).first;
  return it->second;
}

// The font returned belongs to fonts_, so callers must not close it. A failed open is not
// remembered and is tried again next time.
TTF_Font* FontBook::open(const std::string& file, int pixelSize) {
  if (file.empty() || !started()) return nullptr;
  key_.assign(file);
  key_ += '\x1f';
  key_ += std::to_string(pixelSize);
  if (auto* f = fonts_.find(key_)) return f->get();
  FontPtr font(ttf_->openFont(file.c_str(), pixelSize), FontCloser{ttf_});
  if (!font) {
    std::cerr << "text: cannot open " << file << ": " << SDL_GetError() << "\n";
    return nullptr;
  }
  ttf_->setFontHinting(font.get(), TTF_HINTING_LIGHT);
  return fonts_.put(key_, std::move(font)).get();
}

std::optional<FontBook::Layout> FontBook::layout(const engine::TextStyle& style,
                                                 const std::string& text, double pixelScale) {
  TTF_Font* font = open(cachedFileFor(style.font), pixelSizeOf(style.size, pixelScale));
  if (!font) {
    if (!warnedNoFont_) std::cerr << "text: no usable font for \"" << style.font << "\"\n";
    warnedNoFont_ = true;
    return std::nullopt;
  }
  Layout l;
  // Zero means no wrapping, so a positive width that rounds to 0 is raised to 1 to stay a wrap
  // width.
  const int wrapPx = style.wrapWidth > 0
                         ? std::max(1, static_cast<int>(std::lround(style.wrapWidth * pixelScale)))
                         : 0;
  l.lines = wrapLines(text, wrapPx,
                      [this, font](const std::string& s) { return textWidth(*ttf_, font, s); });
  l.lineSkip = ttf_->fontLineSkip(font);
  const int lineH = ttf_->fontHeight(font);
  int widest = 0;
  for (const auto& line : l.lines) widest = std::max(widest, line.width);
  l.boxW = wrapPx > 0 ? wrapPx : widest;
  // Only the last line counts its full height: 3 lines with skip 20 and height 24 give 2 * 20 + 24
  // = 64.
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
  // The text goes last, so a separator inside it cannot be taken for the end of an earlier field.
  key_ += text;
  if (auto* s = sizes_.find(key_)) return *s;
  std::string key = key_;  // layout() reuses the buffer
  const auto l = layout(style, text, pixelScale_);
  // The estimate is not stored, so a later call tries the real layout again.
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
  TTF_Font* font = open(cachedFileFor(style.font), pixelSizeOf(style.size, pixelScale));
  SurfacePtr box(SDL_CreateRGBSurfaceWithFormat(0, l->boxW, l->boxH, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!box || !font) return nullptr;
  // Transparent white, so blended glyph edges stay white and only lose alpha.
  SDL_FillRect(box.get(), nullptr, 0x00FFFFFF);
  const SDL_Color white{255, 255, 255, 255};
  int y = 0;
  for (const auto& line : l->lines) {
    if (!line.text.empty()) {
      SurfacePtr glyphs(ttf_->renderUtf8Blended(font, line.text.c_str(), white));
      if (glyphs) {
        int x = 0;
        // With a box of 100 and glyphs 60 wide, centred text starts at 20 and right-aligned text
        // at 40.
        if (style.align == engine::Align::Center) x = (l->boxW - glyphs->w) / 2;
        if (style.align == engine::Align::Right) x = l->boxW - glyphs->w;
        // Blending keeps a line's transparent pixels from erasing the line above where their boxes
        // overlap.
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect dst{x, y, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs.get(), nullptr, box.get(), &dst);
      }
    }
    // Blank lines and lines that failed to render still take up their height.
    y += l->lineSkip;
  }
  return box;
}

}  // namespace backend::sdl
