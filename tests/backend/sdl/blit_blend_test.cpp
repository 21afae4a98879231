/*
 * Compares blendRow with SDL's software renderer, pixel by pixel, and checks which target formats
 * blendsInto accepts. Both blends start from the same target pixels, so a difference can only come
 * from the blending.
 */
#include "backend/sdl/blit_blend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "backend/sdl/sdl_handles.h"

namespace {

using backend::sdl::RendererPtr;
using backend::sdl::SurfacePtr;
using backend::sdl::TexturePtr;

// Every picture alpha against every picture channel value and a spread of
// target values, in rows of an odd width (so that rows end part way through
// eight pixels): blendRow must give what SDL's own blended copy gives, in
// both window formats.
TEST(BlendRow, IsSdlsBlendedCopyBitForBit) {
  // 509 is 63 x 8 + 5, so each row leaves five pixels after the last full eight.
  constexpr int kW = 509, kH = 2064;  // 256 x 256 x 16 values, and some over
  std::vector<std::uint32_t> src(kW * kH), target(kW * kH);
  for (int i = 0; i < kW * kH; ++i) {
    // The low byte of i is the red value, the next byte the alpha, and the bits above shift the
    // target by 17 a step. For i = 0x380FF that gives s = 255, a = 128 and d = (51 + 255) & 255 =
    // 50.
    const std::uint32_t s = i & 255, a = (i >> 8) & 255, d = ((i >> 16) * 17 + i) & 255;
    src[i] = a << 24 | s << 16 | (255 - s) << 8 | ((s * 7) & 255);
    target[i] = ((i * 13) & 255) << 24 | d << 16 | ((d * 3) & 255) << 8 | (255 - d);
  }
  for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SurfacePtr bySdl(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format));
    ASSERT_TRUE(bySdl);
    ASSERT_TRUE(backend::sdl::blendsInto(*bySdl->format));
    for (int y = 0; y < kH; ++y) {
      // Copied row by row because the surface's pitch may be wider than kW * 4 bytes.
      std::memcpy(static_cast<Uint8*>(bySdl->pixels) + y * bySdl->pitch, &target[y * kW], kW * 4);
    }
    {
      // The block ends the texture first and then the renderer, both before the surface they drew
      // on is read.
      RendererPtr renderer(SDL_CreateSoftwareRenderer(bySdl.get()));
      TexturePtr picture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, kW, kH));
      ASSERT_TRUE(picture);
      SDL_UpdateTexture(picture.get(), nullptr, src.data(), kW * 4);
      SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
      SDL_RenderPresent(renderer.get());
    }
    std::vector<std::uint32_t> ours = target;
    for (int y = 0; y < kH; ++y) backend::sdl::blendRow(&src[y * kW], &ours[y * kW], kW);
    // A target without alpha keeps only the colour.
    const std::uint32_t kept = format == SDL_PIXELFORMAT_ARGB8888 ? 0xFFFFFFFF : 0x00FFFFFF;
    // Stops after five differences per format, as a broken blend could otherwise report about a
    // million.
    int wrong = 0;
    for (int y = 0; y < kH && wrong < 5; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          static_cast<const Uint8*>(bySdl->pixels) + y * bySdl->pitch);
      for (int x = 0; x < kW && wrong < 5; ++x) {
        const std::uint32_t want = row[x] & kept, got = ours[y * kW + x] & kept;
        if (want == got) continue;
        ++wrong;
        ADD_FAILURE() << SDL_GetPixelFormatName(format) << std::hex << ": picture "
                      << src[y * kW + x] << " over " << target[y * kW + x] << " gives " << got
                      << ", SDL " << want;
      }
    }
  }
}

// ABGR8888 has 32 bits too but swaps red and blue, so pixel size alone can't decide; RGB565 has
// only 16 bits.
TEST(BlendRow, ServesOnlyTargetsWithTheColoursWhereArgbHasThem) {
  for (const auto& [format, serves] :
       {std::pair{SDL_PIXELFORMAT_ARGB8888, true}, std::pair{SDL_PIXELFORMAT_RGB888, true},
        std::pair{SDL_PIXELFORMAT_ABGR8888, false}, std::pair{SDL_PIXELFORMAT_RGB565, false}}) {
    SDL_PixelFormat* f = SDL_AllocFormat(format);
    ASSERT_TRUE(f);
    EXPECT_EQ(backend::sdl::blendsInto(*f), serves) << SDL_GetPixelFormatName(format);
    SDL_FreeFormat(f);
  }
}

}  // namespace
