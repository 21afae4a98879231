/*
 * Loads SDL_ttf at run time through openOnce and fills a table of function pointers, which callers
 * use in place of linked functions.
 */
#include "backend/sdl/ttf_library.h"

#include "backend/sdl/library.h"

namespace backend::sdl {

const TtfLibrary* ttfLibrary(const char** error) {
  return openOnce<TtfLibrary>(
      "libSDL2_ttf-2.0.so.0", "texts are not shown",
      [](void* lib, TtfLibrary& api) {
        // The chain stops at the first name bind cannot supply, so a single absent function makes
        // the setup answer false.
        return bind(lib, "TTF_Init", api.init) && bind(lib, "TTF_Quit", api.quit) &&
               bind(lib, "TTF_OpenFont", api.openFont) &&
               bind(lib, "TTF_CloseFont", api.closeFont) &&
               bind(lib, "TTF_SetFontHinting", api.setFontHinting) &&
               bind(lib, "TTF_SizeUTF8", api.sizeUtf8) &&
               bind(lib, "TTF_FontLineSkip", api.fontLineSkip) &&
               bind(lib, "TTF_FontHeight", api.fontHeight) &&
               bind(lib, "TTF_RenderUTF8_Blended", api.renderUtf8Blended);
      },
      error);
}

}  // namespace backend::sdl
