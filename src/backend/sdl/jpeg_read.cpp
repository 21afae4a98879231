/*
 * Decodes a JPEG file into an RGB24 surface with libjpeg. readJpeg owns the FILE and closes it
 * whether or not decode succeeds, then turns a null result into an SDL error. Inside decode, a
 * fatal libjpeg error reaches jumpOut, which jumps back to the setjmp branch where the decoder and
 * any surface are freed.
 */
#include "backend/sdl/jpeg_read.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace backend::sdl {

namespace {

struct ErrorJump {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

void jumpOut(j_common_ptr cinfo) {
  // The cast holds because pub is the first member of ErrorJump. libjpeg requires that error_exit
  // does not return to it.
  std::longjmp(reinterpret_cast<ErrorJump*>(cinfo->err)->jump, 1);
}
void quiet(j_common_ptr) {}

// Plain C objects only between setjmp and longjmp: nothing to unwind.
SDL_Surface* decode(std::FILE* in) {
  jpeg_decompress_struct cinfo{};
  ErrorJump err{};
  // Volatile, since a plain local changed after setjmp has no reliable value after longjmp, and
  // the cleanup must see the surface.
  SDL_Surface* volatile surface = nullptr;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = jumpOut;
  err.pub.output_message = quiet;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, in);
  jpeg_read_header(&cinfo, TRUE);
  // Four components means CMYK or YCCK, which libjpeg does not convert to RGB.
  if (cinfo.num_components == 4) {
    jpeg_destroy_decompress(&cinfo);
    return nullptr;
  }
  cinfo.out_color_space = JCS_RGB;
  cinfo.quantize_colors = FALSE;
  jpeg_calc_output_dimensions(&cinfo);
  surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(cinfo.output_width),
                                           static_cast<int>(cinfo.output_height), 0,
                                           SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    jpeg_destroy_decompress(&cinfo);
    return nullptr;
  }
  jpeg_start_decompress(&cinfo);
  while (cinfo.output_scanline < cinfo.output_height) {
    // Rows are placed by pitch because SDL may pad them: 5 pixels take 15 bytes but a pitch of 16.
    JSAMPROW row = static_cast<Uint8*>(surface->pixels) +
                   static_cast<std::ptrdiff_t>(cinfo.output_scanline) * surface->pitch;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return surface;
}

}  // namespace

SurfacePtr readJpeg(const std::string& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) {
    SDL_SetError("cannot open the file");
    return nullptr;
  }
  SurfacePtr surface(decode(in));
  std::fclose(in);
  // Said as SDL_image says why, for whoever reports it.
  if (!surface) SDL_SetError("not a JPEG that can be read");
  return surface;
}

}  // namespace backend::sdl
