/*
 * Checks how text styles become font files, measured sizes, rendered surfaces and wrapped lines.
 * The measuring and rendering tests use a FontBook with the installed fonts, while one test gives
 * it a loader that fails, to reach the path without the text library. The wrapping tests need no
 * font at all: they pass wrapLines a simple width function, so the expected breaks can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backend/sdl/font.h"
#include "backend/sdl/text_wrap.h"

namespace {

using backend::sdl::FontBook;

// Both spellings of the Berlin name lead to one file, and an empty or unknown name falls back to
// the regular face. Only the file name is compared, so the fonts may be installed in any
// directory.
TEST(SdlFontFiles, DocumentedNamesMapToInstalledFreeFonts) {
  const struct {
    const char* name;
    const char* file;
  } cases[] = {{"berlin-sans-fb-demi", "Comfortaa-Bold.ttf"},
               {"Berlin Sans FB Demi", "Comfortaa-Bold.ttf"},
               {"system-bold", "Lato-Bold.ttf"},
               {"system", "Lato-Regular.ttf"},
               {"", "Lato-Regular.ttf"},
               {"Helvetica", "Lato-Regular.ttf"}};
  for (const auto& c : cases) {
    EXPECT_EQ(std::filesystem::path(FontBook::fileFor(c.name)).filename(), c.file) << c.name;
  }
}

TEST(SdlFontMeasure, WiderTextsMeasureWiderInContentUnits) {
  FontBook fonts;
  const engine::TextStyle style{"berlin-sans-fb-demi", 24};
  const engine::Size narrow = fonts.measure(style, "iii"), wide = fonts.measure(style, "WWW");
  const engine::Size longer = fonts.measure(style, "WWWWWW");
  EXPECT_GT(wide.w, narrow.w);
  // Six letters should come to about twice the width of three; 1.8 leaves room for rounding and
  // spacing.
  EXPECT_GT(longer.w, wide.w * 1.8);
  EXPECT_NEAR(wide.h, narrow.h, 1e-9);
  EXPECT_GT(wide.h, 20);
  EXPECT_LT(wide.h, 40);
  // The same size in content units whatever pixel scale lays it out.
  fonts.setPixelScale(3);
  const engine::Size crisp = fonts.measure(style, "WWW");
  EXPECT_NEAR(crisp.w, wide.w, 2);
  EXPECT_NEAR(crisp.h, wide.h, 2);
  // A bigger size is bigger.
  EXPECT_GT(fonts.measure({"berlin-sans-fb-demi", 48}, "WWW").w, crisp.w * 1.8);
}

TEST(SdlFontMeasure, WrapsAtTheWrapWidth) {
  FontBook fonts;
  engine::TextStyle style{"system", 20};
  const std::string text = "The dealer stands on all seventeens and pays insurance two to one";
  const engine::Size line = fonts.measure(style, text);
  style.wrapWidth = 150;
  const engine::Size wrapped = fonts.measure(style, text);
  EXPECT_GT(line.w, 150);
  // Wrapped text reports the wrap width itself, not the width of its longest line.
  EXPECT_DOUBLE_EQ(wrapped.w, 150);
  const double lines = wrapped.h / line.h;
  // Breaking between words leaves gaps at line ends, so the count is a range: a text 500 wide
  // wrapped at 150 may take from 3 lines (500 / 150 rounded down) to 6 (rounded up, plus 2).
  EXPECT_GE(lines, std::floor(line.w / 150));
  EXPECT_LE(lines, std::ceil(line.w / 150) + 2);
  // Explicit line breaks count without wrapping too.
  EXPECT_GT(fonts.measure({"system", 20}, "one\ntwo\nthree").h, line.h * 2.5);
}

// Columns of the leftmost and rightmost lit pixels in rows [y0, y1).
std::pair<int, int> litColumns(const SDL_Surface* s, int y0, int y1) {
  // Both start outside the picture, so the first lit pixel replaces them. With nothing lit the
  // result is {width, -1}, left greater than right.
  int left = s->w, right = -1;
  for (int y = y0; y < y1; ++y) {
    // Rows are found through the pitch because a surface may pad them. Reading them as Uint32
    // requires 32-bit pixels.
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      // The top byte is taken as alpha, and the limit of 128 passes over the faint pixels at
      // smoothed letter edges.
      if ((row[x] >> 24) > 128) left = std::min(left, x), right = std::max(right, x);
    }
  }
  return {left, right};
}

// Without SDL_ttf the player is told why, once; texts keep an estimated
// size for layout and are not drawn.
TEST(SdlFontMeasure, WithoutTheTextLibraryTextsAreEstimatedAndNotDrawn) {
  testing::internal::CaptureStderr();
  // This loader stands for a system without the library. The error is a string literal, so the
  // pointer handed back stays valid after the call.
  FontBook fonts([](const char** error) -> const backend::sdl::TtfLibrary* {
    if (error) *error = "libSDL2_ttf-2.0.so.0 cannot be opened (gone), so texts are not shown";
    return nullptr;
  });
  fonts.openInBackground();
  const engine::TextStyle style{"system", 24};
  const engine::Size size = fonts.measure(style, "5000"),
                     guess = engine::estimateText(style, "5000");
  EXPECT_DOUBLE_EQ(size.w, guess.w);
  EXPECT_DOUBLE_EQ(size.h, guess.h);
  EXPECT_EQ(fonts.render(style, "5000", 2), nullptr);
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string why =
      "text: libSDL2_ttf-2.0.so.0 cannot be opened (gone), so texts are not shown";
  ASSERT_NE(said.find(why), std::string::npos) << said;
  // The second search starts one character past the first hit, so finding nothing proves that
  // opening, measuring and rendering together gave the reason once.
  EXPECT_EQ(said.find(why, said.find(why) + 1), std::string::npos) << said;
}

TEST(SdlFontRender, LinesAlignWithinTheBox) {
  FontBook fonts;
  engine::TextStyle style{"system-bold", 20};
  style.wrapWidth = 200;
  const std::string text = "ab\nabcdefghij";
  for (const auto align : {engine::Align::Left, engine::Align::Center, engine::Align::Right}) {
    style.align = align;
    const backend::sdl::SurfacePtr s = fonts.render(style, text, 2);
    ASSERT_TRUE(s);
    // The surface spans the whole wrap width, 200 units at 2 pixels each, whatever the text's own
    // width. That leaves the short line room to show its alignment.
    EXPECT_EQ(s->w, 400);
    const engine::Size box = fonts.measure(style, text);
    EXPECT_NEAR(s->h / 2.0, box.h, 1.5);
    // The upper half holds only the first line, \"ab\", which is far narrower than the box, so its
    // lit columns tell the three alignments apart.
    const auto [left, right] = litColumns(s.get(), 0, s->h / 2);
    if (align == engine::Align::Left) {
      EXPECT_LT(left, 8);
    } else if (align == engine::Align::Right) {
      EXPECT_GT(right, s->w - 8);
    } else {
      EXPECT_NEAR((left + right) / 2.0, s->w / 2.0, 4);
    }
  }
  EXPECT_FALSE(fonts.render(style, "", 1));
}

// Counts 10 for each byte, not each character, so \"aa bb\" is 50 wide and a two-byte letter is
// 20.
int widthOf(const std::string& s) {
  return static_cast<int>(s.size()) * 10;
}

// A line may fill the limit exactly: \"aa bb\" is 50 wide and stays whole at 50, while adding \"
// cc\" would make 80. A limit of 0 turns wrapping off but still splits at line breaks, and empty
// text gives one empty line, not none.
TEST(SdlTextWrap, BreaksBetweenWordsAndKeepsSpacing) {
  const struct {
    std::string text;
    int max;
    std::vector<std::string> lines;
  } cases[] = {
      {"aa bb cc", 50, {"aa bb", "cc"}},
      {"aa bb cc", 0, {"aa bb cc"}},
      {"aa  bb", 100, {"aa  bb"}},  // odd spacing stays
      {"one\ntwo", 0, {"one", "two"}},
      {"x\n\ny", 100, {"x", "", "y"}},
      {"abcdefgh", 30, {"abc", "def", "gh"}},  // a word too long on its own
      {"ab abcdefgh", 30, {"ab", "abc", "def", "gh"}},
      {"", 30, {""}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (const auto& l : backend::sdl::wrapLines(c.text, c.max, widthOf)) {
      got.push_back(l.text);
      EXPECT_EQ(l.width, widthOf(l.text));
    }
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

TEST(SdlTextWrap, SplitsLongWordsBetweenCharactersNotBytes) {
  // One letter measures 20 and two measure 40, so each line of 25 holds a single letter.
  const auto lines = backend::sdl::wrapLines("ééé", 25, widthOf);  // two bytes each
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& l : lines) EXPECT_EQ(l.text, "é");
}

}  // namespace
