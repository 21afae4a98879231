#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/sdl/lru.h"
#include "backend/sdl/sdl_handles.h"
#include "backend/sdl/text_wrap.h"
#include "engine/display.h"

namespace backend::sdl {

// Texts through SDL_ttf: measures them in content units for layout and
// renders them for the painter. Fonts are opened at the pixel size the text
// is shown at, so glyphs stay crisp at any window size.
class FontBook final : public engine::TextMeasurer {
 public:
  FontBook();
  ~FontBook() override;
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // Pixels per content unit at which measure() lays texts out.
  void setPixelScale(double scale) { pixelScale_ = scale > 0 ? scale : 1; }
  double pixelScale() const { return pixelScale_; }

  // Size of the text's box in content units. With a wrap width the box is
  // that wide and as high as its lines.
  engine::Size measure(const engine::TextStyle& style, const std::string& text) override;

  // The text in white on transparent, laid out in its box at pixelScale
  // pixels per unit, lines aligned by style.align. Tint it when drawing.
  // Null for an empty text or when no font can be opened.
  SurfacePtr render(const engine::TextStyle& style, const std::string& text, double pixelScale);

  // The installed font file a documented font name maps to ("" if none is).
  static std::string fileFor(const std::string& fontName);

 private:
  struct Layout {
    std::vector<TextLine> lines;
    int boxW = 0, boxH = 0, lineSkip = 0;
  };
  const std::string& cachedFileFor(const std::string& fontName);
  TTF_Font* open(const std::string& file, int pixelSize);
  std::optional<Layout> layout(const engine::TextStyle& style, const std::string& text,
                               double pixelScale);

  bool ready_ = false;
  double pixelScale_ = 1;
  std::unordered_map<std::string, std::string> files_;
  Lru<FontPtr> fonts_{32};
  Lru<engine::Size> sizes_{4096};
  std::string key_;  // reused lookup key
  bool warnedNoFont_ = false;
};

}  // namespace backend::sdl
