#pragma once

#include <SDL_image.h>

#include <string>

#include "backend/sdl/sdl_handles.h"

namespace backend::sdl {

// SDL_image, opened when a picture other than a JPEG is first wanted rather
// than linked: it and its decoders' libraries are a good part of the
// loader's work, and the splash is a JPEG (read by readJpeg). The functions
// the program calls.
struct ImageLibrary {
  int (*init)(int flags);
  SDL_Surface* (*load)(const char* file);
  int (*savePngRw)(SDL_Surface* surface, SDL_RWops* dst, int freedst);
};

// Opened once, from any thread, a caller waiting while another opens it;
// null (with why in error, said once on the console) when it cannot be.
const ImageLibrary* imageLibrary(const char** error = nullptr);
// Whether anyone has asked for it yet: until then JPEGs are read without it.
bool imageLibraryAsked();

// A picture file as SDL_image reads it: a JPEG by readJpeg while nobody has
// asked for SDL_image yet (the same pixels). Null when it cannot be read.
SurfacePtr loadPicture(const std::string& file);

}  // namespace backend::sdl
