// Large pictures drawn scaled take the painter's own paths (an opaque one's
// copy at its drawn size, a see-through one inside the clip stretched and
// blended by the painter): each must put down exactly the pixels SDL's own
// scaled copy does.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "backend/sdl/painter.h"

namespace {

namespace fs = std::filesystem;
using backend::sdl::RendererPtr;
using backend::sdl::SurfacePtr;
using backend::sdl::TexturePtr;

// A picture of smooth colour with a pattern, opaque or see-through in bands.
SurfacePtr picture(int w, int h, bool seeThrough) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const Uint32 a = seeThrough ? static_cast<Uint32>((x * 3 + y) % 256) : 255;
      row[x] = a << 24 | static_cast<Uint32>(x * 255 / w) << 16 |
               static_cast<Uint32>(y * 255 / h) << 8 | static_cast<Uint32>((x ^ y) & 255);
    }
  }
  return s;
}

struct Target {
  Target(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())) {
    // A busy background, so that blending shows.
    for (int y = 0; y < h; ++y) {
      auto* row =
          reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < w; ++x)
        row[x] = 0xFF000000u | static_cast<Uint32>(x * 7 + y * 13) * 2654435761u >> 8;
    }
  }
  SurfacePtr surface;
  RendererPtr renderer;
};

int differingPixels(const SDL_Surface& a, const SDL_Surface& b) {
  int n = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* ra =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
    const auto* rb =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
    for (int x = 0; x < a.w; ++x) n += ra[x] != rb[x];
  }
  return n;
}

TEST(PainterStretch, ScaledPicturesAreSdlsOwnScaledCopies) {
  const fs::path dir = fs::temp_directory_path() / ("painter_stretch_" + std::to_string(getpid()));
  fs::create_directories(dir);
  constexpr int kW = 300, kH = 260;
  for (const bool seeThrough : {false, true}) {
    SurfacePtr pic = picture(kW, kH, seeThrough);
    ASSERT_EQ(IMG_SavePNG(pic.get(), (dir / "pic.png").c_str()), 0);
    engine::Resources res(dir);
    backend::sdl::FontBook fonts;
    struct Case {
      const char* what;
      double x, y, w, h;  // the image's box, in pixels
    };
    const Case cases[] = {{"shrunk inside", 10.4, 20.7, 251.3, 233.9},
                          {"grown a hair past the edge", -1.2, -0.6, 302.4, 262.1},
                          {"grown past the bottom", 30, 200.5, 340, 290}};
    for (const Case& c : cases) {
      Target ours(400, 400), sdl(400, 400);
      engine::Group root;
      engine::newImage(root, "pic.png", c.w, c.h, c.x + c.w / 2, c.y + c.h / 2);
      {
        backend::sdl::Painter painter(ours.renderer.get(), fonts, res);
        painter.setTarget(ours.surface.get());
        // An opaque one's copy is made for a size drawn twice running.
        for (int i = seeThrough ? 1 : 2; i-- > 0;) painter.draw(root, engine::Affine{}, 1);
        SDL_RenderPresent(ours.renderer.get());
      }
      TexturePtr t(SDL_CreateTextureFromSurface(sdl.renderer.get(), pic.get()));
      SDL_SetTextureBlendMode(t.get(), seeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
      const SDL_FRect at{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                         static_cast<float>(c.h)};
      SDL_RenderCopyF(sdl.renderer.get(), t.get(), nullptr, &at);
      SDL_RenderPresent(sdl.renderer.get());
      EXPECT_EQ(differingPixels(*ours.surface, *sdl.surface), 0)
          << c.what << (seeThrough ? ", see-through" : ", opaque");
    }
  }
  fs::remove_all(dir);
}

// A small see-through picture drawn pixel for pixel, part of it past the
// frame's edge, is blended by the painter as SDL's own copy blends it.
TEST(PainterStretch, UnscaledSeeThroughPicturesAreSdlsOwnCopies) {
  const fs::path dir = fs::temp_directory_path() / ("painter_copy_" + std::to_string(getpid()));
  fs::create_directories(dir);
  SurfacePtr pic = picture(41, 29, true);
  ASSERT_EQ(IMG_SavePNG(pic.get(), (dir / "pic.png").c_str()), 0);
  engine::Resources res(dir);
  backend::sdl::FontBook fonts;
  for (const engine::Point at : {engine::Point{10.6, 5.2}, {-7.3, 80.9}, {380.5, 385.5}}) {
    Target ours(400, 400), sdl(400, 400);
    engine::Group root;
    engine::newImage(root, "pic.png", 41, 29, at.x + 20.5, at.y + 14.5);
    {
      backend::sdl::Painter painter(ours.renderer.get(), fonts, res);
      painter.setTarget(ours.surface.get());
      painter.draw(root, engine::Affine{}, 1);
      SDL_RenderPresent(ours.renderer.get());
    }
    TexturePtr t(SDL_CreateTextureFromSurface(sdl.renderer.get(), pic.get()));
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    const SDL_FRect to{static_cast<float>(at.x), static_cast<float>(at.y), 41, 29};
    SDL_RenderCopyF(sdl.renderer.get(), t.get(), nullptr, &to);
    SDL_RenderPresent(sdl.renderer.get());
    EXPECT_EQ(differingPixels(*ours.surface, *sdl.surface), 0) << at.x << "," << at.y;
  }
  fs::remove_all(dir);
}

}  // namespace
