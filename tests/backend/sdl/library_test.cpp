/*
 * Checks that the mixer and text libraries open at run time, and that a failure gives a full
 * sentence with the library, the cause and the consequence. The caller supplies only the
 * consequence.
 */
#include "backend/sdl/library.h"

#include <gtest/gtest.h>

#include <string>

#include "backend/sdl/mixer_library.h"
#include "backend/sdl/ttf_library.h"

namespace {

using namespace backend::sdl;

TEST(SdlLibrary, TheLibrariesOpenedAfterTheFirstFrameAreThere) {
  EXPECT_NE(mixerLibrary(nullptr), nullptr);
  EXPECT_NE(ttfLibrary(nullptr), nullptr);
}

// What cannot be opened or bound says which library and what goes without it.
TEST(SdlLibrary, AMissingLibraryOrFunctionSaysWhatGoesWithoutIt) {
  std::string why;
  EXPECT_EQ(openLibrary("libcasino-gone.so.0", "the game plays without it", why), nullptr);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(why.rfind("libcasino-gone.so.0 cannot be opened (", 0), 0u) << why;
  EXPECT_NE(why.find("), so the game plays without it"), std::string::npos) << why;

  struct Api {
    void (*fn)();
  };
  const char* error = nullptr;
  // The library opens but has no such function, so binding is the step that fails.
  const Api* api = openOnce<Api>(
      "libSDL2-2.0.so.0", "nothing is drawn",
      [](void* lib, Api& a) { return bind(lib, "SDL_NoSuchFunction", a.fn); }, &error);
  EXPECT_EQ(api, nullptr);
  EXPECT_STREQ(error, "libSDL2-2.0.so.0 lacks a function it should have, so nothing is drawn");
}

}  // namespace
