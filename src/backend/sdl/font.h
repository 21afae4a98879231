#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "backend/sdl/lru.h"
#include "backend/sdl/sdl_handles.h"
#include "backend/sdl/text_wrap.h"
#include "backend/sdl/ttf_library.h"
#include "engine/display.h"

namespace backend::sdl {

// Texts through SDL_ttf: measures them in content units for layout and
// renders them for the painter. Fonts are opened at the pixel size the text
// is shown at, so glyphs stay crisp at any window size. The library is opened
// for the first text (or ahead of it, openInBackground); without it texts
// are measured by estimate and not drawn.
class FontBook final : public engine::TextMeasurer {
 public:
  // Where the library comes from (a test may stand in for a missing one).
  using OpenTtf = const TtfLibrary* (*)(const char** error);
  explicit FontBook(OpenTtf openTtf = ttfLibrary);
  ~FontBook() override;
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // Opens the library on a thread of its own, so that the first text need
  // not wait for it.
  void openInBackground();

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
  struct FontCloser {
    const TtfLibrary* ttf;
    void operator()(TTF_Font* f) const { ttf->closeFont(f); }
  };
  using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
  // Whether the library is open and started (tried once, at the first text).
  bool started();
  const std::string& cachedFileFor(const std::string& fontName);
  TTF_Font* open(const std::string& file, int pixelSize);
  std::optional<Layout> layout(const engine::TextStyle& style, const std::string& text,
                               double pixelScale);

  OpenTtf openTtf_;
  const TtfLibrary* ttf_ = nullptr;  // set once started
  bool tried_ = false;
  double pixelScale_ = 1;
  std::unordered_map<std::string, std::string> files_;
  Lru<FontPtr> fonts_{32};
  Lru<engine::Size> sizes_{4096};
  std::string key_;  // reused lookup key
  bool warnedNoFont_ = false;
  std::jthread opening_;  // openInBackground's
};

}  // namespace backend::sdl
