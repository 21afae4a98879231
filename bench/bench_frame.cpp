// One frame of a busy screen drawn by the SDL painter on the software
// renderer at 640 x 1140: 200 pictures (one full-screen backdrop, the rest
// cards and chips, some turned) and 50 texts.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "backend/sdl/painter.h"
#include "backend/sdl/screenshot.h"

namespace {

namespace fs = std::filesystem;
using namespace backend::sdl;

constexpr int kW = 640, kH = 1140;

struct Scene {
  Scene() {
    // The process id keeps two runs at once apart; otherwise one could delete the folder while the
    // other still reads it.
    dir = fs::temp_directory_path() / ("bench_frame_" + std::to_string(getpid()));
    fs::create_directories(dir);
    writePng("bg.png", 720, 1140, 0xFF0B5D3B);
    writePng("card.png", 100, 140, 0xFFFFFFFF);
    writePng("chip.png", 64, 64, 0xFFC62828);
    writePng("button.png", 180, 70, 0xFFE3B341);
    res.setRoot(dir);
    // The measurer is shared by the whole engine and points into this scene's fonts. It is set
    // before the texts below are made.
    engine::setTextMeasurer(&fonts);
    engine::newImage(root, "bg.png", 720, 1140, kW / 2.0, kH / 2.0);
    const char* pictures[] = {"card.png", "chip.png", "button.png"};
    const double sizes[][2] = {{100, 140}, {64, 64}, {180, 70}};
    // Counting starts at 1 because the backdrop is the first of the 200 pictures.
    for (int i = 1; i < 200; ++i) {
      const int k = i % 3;
      // The strides scatter the pictures the same way on every run, so timings stay comparable:
      // picture 20 lands at 740 % 640 = 100 across and 1820 % 1140 = 680 down.
      auto img = engine::newImage(root, pictures[k], sizes[k][0], sizes[k][1], (i * 37) % kW,
                                  (i * 91) % kH);
      // Every fourth picture is turned and every fifth is see-through, so multiples of 20 are
      // both.
      if (i % 4 == 0) img->rotation = -90;
      if (i % 5 == 0) img->alpha = 0.6;
    }
    for (int i = 0; i < 50; ++i) {
      // Sizes cycle through 18, 24, 30 and 36: the system font gets 18 and 30, the other 24 and
      // 36.
      engine::TextStyle style{i % 2 ? "berlin-sans-fb-demi" : "system", 18.0 + i % 4 * 6};
      style.color = engine::Color::hex(0xFFF6E0);
      engine::newText(root, "Credits " + std::to_string(i * 125), (i * 53) % kW, (i * 29) % kH,
                      style);
    }
  }
  ~Scene() {
    // Members are destroyed after this body, so the pointer must be cleared here, before the fonts
    // it refers to go.
    engine::setTextMeasurer(nullptr);
    fs::remove_all(dir);
  }
  void writePng(const std::string& name, int w, int h, Uint32 argb) {
    // The ARGB8888 format lets the colour be written as it stands, with alpha in the top byte.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, argb);
    IMG_SavePNG(s.get(), (dir / name).c_str());
  }

  fs::path dir;
  engine::Resources res;
  FontBook fonts;
  engine::Group root;
};

// The steady state: textures already made, one clear and one tree drawn.
void BM_FrameSoftware(benchmark::State& state) {
  Scene scene;
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
  // The software renderer draws straight into the target's pixels, so the target is declared first
  // and outlives it.
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  {
    // The inner block ends the painter, with its textures, while the renderer is still alive.
    Painter painter(renderer.get(), scene.fonts, scene.res);
    painter.setTarget(target.get());
    for (auto _ : state) {
      SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
      SDL_RenderClear(renderer.get());
      painter.draw(scene.root, {}, 1);
      SDL_RenderPresent(renderer.get());
      benchmark::DoNotOptimize(target->pixels);
    }
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMillisecond);

// A whole screenshot: renderer, picture loads, text rendering and PNG file.
void BM_ScreenshotPng(benchmark::State& state) {
  Scene scene;
  const std::string out = (scene.dir / "shot.png").string();
  for (auto _ : state) {
    // Each pass writes over the same file, which goes with the scene's folder.
    benchmark::DoNotOptimize(
        renderToPng(scene.root, kW, kH, state.range(0) != 0, 1, out, scene.fonts, scene.res));
  }
}
BENCHMARK(BM_ScreenshotPng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The painter's own cost per picture: N small opaque and transparent chips
// through the painter, against the same N copies made with SDL directly.
struct Chips {
  explicit Chips(int n) {
    dir = fs::temp_directory_path() / ("bench_chips_" + std::to_string(getpid()));
    fs::create_directories(dir);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_ARGB8888));
    // An alpha of 0x80 is about half, so each chip has to be blended with what lies beneath.
    SDL_FillRect(s.get(), nullptr, 0x80C62828);
    IMG_SavePNG(s.get(), (dir / "chip.png").c_str());
    res.setRoot(dir);
    // The 24 is half a chip, which keeps each one wholly on the screen: centres run from 24 to 615
    // across.
    for (int i = 0; i < n; ++i)
      engine::newImage(root, "chip.png", 48, 48, 24 + (i * 37) % (kW - 48),
                       24 + (i * 91) % (kH - 48));
  }
  ~Chips() { fs::remove_all(dir); }
  fs::path dir;
  engine::Resources res;
  engine::Group root;
};

void BM_PainterPictures(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Chips chips(n);
  FontBook fonts;
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  {
    Painter painter(renderer.get(), fonts, chips.res);
    painter.setTarget(target.get());
    for (auto _ : state) {
      // Nothing is cleared between frames, here or in the raw SDL run, so both time only the
      // pictures and the present.
      painter.draw(chips.root, {}, 1);
      SDL_RenderPresent(renderer.get());
    }
  }
  // Inverting the rate of pictures drawn gives the time for one, so the runs of 100, 1000 and 5000
  // can be compared directly.
  state.counters["us_per_picture"] =
      benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PainterPictures)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_RawSdlPictures(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Chips chips(n);
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  SurfacePtr s(IMG_Load((chips.dir / "chip.png").c_str()));
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer.get(), s.get()));
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      // SDL places by the top left corner, so the 24 is dropped and the chips land where the
      // painter puts them: chip 20 has its left edge at 740 % 592 = 148, its centre at 172.
      const SDL_Rect dst{(i * 37) % (kW - 48), (i * 91) % (kH - 48), 48, 48};
      SDL_RenderCopy(renderer.get(), tex.get(), nullptr, &dst);
    }
    SDL_RenderPresent(renderer.get());
  }
  state.counters["us_per_picture"] =
      benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RawSdlPictures)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
