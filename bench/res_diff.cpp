// Compares two builds' pictures as the app decodes them (SDL_image, 32-bit
// ARGB): for every picture name and variant in OLD, the largest difference of
// any channel of any pixel in NEW's file for it, wherever NEW stores it.
// Usage: res_diff OLD_RES NEW_RES
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/resources.h"

namespace fs = std::filesystem;

namespace {

SDL_Surface* decode(const fs::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

// -1 when the sizes differ.
int largestDifference(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return -1;
  int most = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* ra =
        reinterpret_cast<const Uint8*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch;
    const auto* rb =
        reinterpret_cast<const Uint8*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch;
    for (int i = 0; i < a.w * 4; ++i) most = std::max(most, std::abs(ra[i] - rb[i]));
  }
  return most;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: res_diff OLD_RES NEW_RES\n");
    return 2;
  }
  const fs::path oldRoot = argv[1], newRoot = argv[2];
  engine::Resources stored(newRoot);
  int compared = 0, missing = 0, most = 0;
  std::uintmax_t oldBytes = 0, newBytes = 0;
  for (const auto& e : fs::recursive_directory_iterator(oldRoot)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".png" && ext != ".jpg")) continue;
    const std::string name = fs::relative(e.path(), oldRoot).string();
    std::string file;
    for (const auto& n : engine::Resources::candidatesFor(name, 1)) {
      if (fs::is_regular_file(newRoot / n)) {
        file = (newRoot / n).string();
        break;
      }
    }
    if (file.empty()) {
      ++missing;  // a variant the new build leaves out
      continue;
    }
    SDL_Surface* a = decode(e.path());
    SDL_Surface* b = decode(file);
    const int d = a && b ? largestDifference(*a, *b) : -1;
    if (d < 0) std::printf("differs in size or cannot be read: %s\n", name.c_str());
    if (d > 0) std::printf("largest channel difference %d: %s\n", d, name.c_str());
    most = std::max(most, d < 0 ? 256 : d);
    oldBytes += e.file_size();
    newBytes += fs::file_size(file);
    ++compared;
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
  }
  std::printf(
      "%d pictures compared (%.1f MB before, %.1f MB now), %d variants left out; "
      "largest channel difference %d\n",
      compared, oldBytes / 1e6, newBytes / 1e6, missing, most);
  return most == 0 ? 0 : 1;
}
