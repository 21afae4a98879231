#pragma once

#include <SDL_ttf.h>

namespace backend::sdl {

// SDL_ttf, opened on the first text rather than linked: it and the shaping
// libraries it pulls in are a good part of the loader's work, and the
// splash shows no text. The functions the font book calls.
struct TtfLibrary {
  int (*init)();
  void (*quit)();
  TTF_Font* (*openFont)(const char* file, int pointSize);
  void (*closeFont)(TTF_Font* font);
  void (*setFontHinting)(TTF_Font* font, int hinting);
  int (*sizeUtf8)(TTF_Font* font, const char* text, int* w, int* h);
  int (*fontLineSkip)(const TTF_Font* font);
  int (*fontHeight)(const TTF_Font* font);
  SDL_Surface* (*renderUtf8Blended)(TTF_Font* font, const char* text, SDL_Color fg);
};

// Opened once, from any thread; null (with why in error) when it cannot be.
const TtfLibrary* ttfLibrary(const char** error);

}  // namespace backend::sdl
