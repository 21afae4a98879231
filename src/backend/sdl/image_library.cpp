/*
 * Reads picture files, bringing in SDL_image only when needed. loadPicture hands a JPEG to
 * readJpeg while the shared asked flag is unset. Other files go to imageLibrary, which sets that
 * flag for good and binds the library through openOnce.
 */
#include "backend/sdl/image_library.h"

#include <atomic>
#include <iostream>

#include "backend/sdl/jpeg_read.h"
#include "backend/sdl/library.h"

namespace backend::sdl {

namespace {
std::atomic<bool> asked{false};

bool isJpeg(const std::string& file) {
  const auto dot = file.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = file.substr(dot + 1);
  // Setting bit 0x20 lowers ASCII letters, so "JPG" matches as "jpg".
  for (auto& c : ext) c = static_cast<char>(c | 0x20);
  return ext == "jpg" || ext == "jpeg";
}
}  // namespace

const ImageLibrary* imageLibrary(const char** error) {
  asked = true;
  const char* why = nullptr;
  const ImageLibrary* lib = openOnce<ImageLibrary>(
      "libSDL2_image-2.0.so.0", "pictures are not shown",
      [](void* handle, ImageLibrary& api) {
        const bool bound = bind(handle, "IMG_Init", api.init) &&
                           bind(handle, "IMG_Load", api.load) &&
                           bind(handle, "IMG_SavePNG_RW", api.savePngRw);
        // SDL_image starts its decoders on first use without a lock: here, once.
        if (bound) api.init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
        return bound;
      },
      &why);
  if (!lib) {
    static std::once_flag told;
    // openOnce reports a failure on each call; the flag keeps the console to one line, while error
    // is still filled for a caller that passes it.
    std::call_once(told, [why] { std::cerr << "pictures: " << why << "\n"; });
    if (error) *error = why;
  }
  return lib;
}

bool imageLibraryAsked() {
  return asked;
}

SurfacePtr loadPicture(const std::string& file) {
  if (!asked && isJpeg(file)) {
    // A null here, as for a CMYK file, falls through to SDL_image.
    if (SurfacePtr s = readJpeg(file)) return s;
  }
  const ImageLibrary* lib = imageLibrary();
  return SurfacePtr(lib ? lib->load(file.c_str()) : nullptr);
}

}  // namespace backend::sdl
