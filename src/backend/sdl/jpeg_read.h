#pragma once

#include <string>

#include "backend/sdl/sdl_handles.h"

namespace backend::sdl {

// A colour or grey JPEG file as 24-bit RGB, decoded by libjpeg as SDL_image
// decodes it (the same library and settings, so the same pixels), without
// SDL_image's other decoders and their libraries. Null when the file cannot
// be read or is CMYK (SDL_image reads those).
SurfacePtr readJpeg(const std::string& file);

}  // namespace backend::sdl
