#pragma once

#include <functional>
#include <string>
#include <vector>

namespace backend::sdl {

struct TextLine {
  std::string text;
  int width = 0;  // pixels
};

// Breaks a text into lines at '\n' and, when maxWidth > 0, between words so
// that no line is wider than maxWidth; a word wider than that on its own is
// split between characters. Spaces inside a line are kept as written.
std::vector<TextLine> wrapLines(const std::string& text, int maxWidth,
                                const std::function<int(const std::string&)>& widthOf);

}  // namespace backend::sdl
