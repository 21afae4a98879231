#include <filesystem>
#include <initializer_list>

#include "backend/sdl/font.h"

namespace backend::sdl {

namespace {

constexpr const char* kComfortaaBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* kLatoBold = "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
constexpr const char* kLatoRegular = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string firstInstalled(std::initializer_list<const char*> files) {
  std::error_code ec;
  for (const char* f : files) {
    if (std::filesystem::is_regular_file(f, ec)) return f;
  }
  return {};
}

}  // namespace

std::string FontBook::fileFor(const std::string& fontName) {
  // The app's display font is Berlin Sans FB Demi, which is not free; Comfortaa
  // Bold is the free rounded face closest to it.
  if (fontName == "berlin-sans-fb-demi" || fontName == "Berlin Sans FB Demi") {
    return firstInstalled({kComfortaaBold, kLatoBold, kDejaVuBold, kDejaVu});
  }
  // Keno's hand-lettered "biting my nails" is not free either; the same
  // rounded face stands in.
  if (fontName == "biting my nails")
    return firstInstalled({kComfortaaBold, kLatoBold, kDejaVuBold});
  if (fontName == "system-bold") return firstInstalled({kLatoBold, kDejaVuBold, kDejaVu});
  return firstInstalled({kLatoRegular, kDejaVu});
}

}  // namespace backend::sdl
