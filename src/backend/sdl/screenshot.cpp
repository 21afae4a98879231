/*
 * Paints a display tree once into an off-screen surface and saves that surface as a PNG. The size
 * is worked out and checked first, then a software renderer draws onto the surface, and the pixels
 * are encoded once drawing is finished. Each failure returns through fail, and the renderer,
 * declared after its surface, is destroyed before it.
 */
#include "backend/sdl/screenshot.h"

#include <cmath>
#include <iostream>

#include "backend/sdl/image_library.h"
#include "backend/sdl/letterbox.h"
#include "backend/sdl/painter.h"

namespace backend::sdl {

namespace {

// Pixels per side, inclusive; a full 16384 x 16384 picture at 4 bytes a pixel takes 1 GiB.
constexpr double kMaxSide = 16384;

bool fail(std::string* error, std::string message) {
  if (error) {
    *error = std::move(message);
  } else {
    std::cerr << "screenshot: " << message << "\n";
  }
  return false;
}

}  // namespace

bool renderToPng(const engine::Group& root, double contentW, double contentH, bool sidewaysUpright,
                 double scale, const std::string& path, FontBook& fonts,
                 const engine::Resources& resources, std::string* error) {
  if (path.empty()) return fail(error, "no file name given");
  // Sideways swaps the sides: content of 320 x 480 at scale 2 gives 960 x 640.
  const double outW = std::round((sidewaysUpright ? contentH : contentW) * scale);
  const double outH = std::round((sidewaysUpright ? contentW : contentH) * scale);
  // Checked while still double, because casting NaN or a value beyond int's range is undefined.
  if (!std::isfinite(outW) || !std::isfinite(outH) || outW < 1 || outH < 1 || outW > kMaxSide ||
      outH > kMaxSide) {
    return fail(error, "picture size out of range");
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(outW), static_cast<int>(outH), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return fail(error, std::string("cannot make a picture: ") + SDL_GetError());
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return fail(error, std::string("no software renderer: ") + SDL_GetError());
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  {
    // The painter's textures belong to this renderer and go before it.
    Painter painter(renderer.get(), fonts, resources);
    painter.setTarget(surface.get());
    const Letterbox box = fitContent(outW, outH, contentW, contentH, sidewaysUpright);
    painter.draw(root, box.contentToPixels, box.scale);
  }
  // Flushes drawing commands SDL may still hold queued, so the surface is complete before it is
  // encoded.
  SDL_RenderPresent(renderer.get());
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
  if (!file) return fail(error, "cannot write " + path + ": " + SDL_GetError());
  // A full device refuses only the buffered rest, when the file is closed.
  const char* missing = nullptr;
  const ImageLibrary* lib = imageLibrary(&missing);
  // The 0 leaves the file open, so that the close below can report its own failure.
  const bool written = lib && lib->savePngRw(surface.get(), file, 0) == 0;
  std::string why = written ? "" : lib ? SDL_GetError() : missing;
  // A close error counts only after a good write, which keeps the first reason.
  if (SDL_RWclose(file) != 0 && written) why = SDL_GetError();
  if (!written || !why.empty()) {
    return fail(error, "cannot write " + path + ": " + (why.empty() ? "write failed" : why));
  }
  return true;
}

}  // namespace backend::sdl
