// One frame of the slot machine while its three reels run: the loop's 17 ms
// (tweens, step decisions, wraps) and the whole screen drawn by the SDL
// painter on the software renderer at 640 x 1140, textures already made.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "backend/headless/headless_audio.h"
#include "backend/headless/headless_platform.h"
#include "backend/sdl/font.h"
#include "backend/sdl/painter.h"
#include "backend/sdl/sdl_handles.h"
#include "engine/runtime.h"
#include "games/slot/screen.h"

namespace {

namespace fs = std::filesystem;

constexpr int kW = 640, kH = 1140;

struct Machine {
  Machine()
      : docs(fs::temp_directory_path() / "bench_slot_frame"),
        rt(std::make_unique<engine::MemoryStore>(), audio, platform, kW, kH) {
    rt.resources.setRoot(CASINO_RES_DIR);
    engine::setTextMeasurer(&fonts);
    app::LaunchOptions o;
    o.documentsDir = docs;
    o.featuredServer = "http://127.0.0.1:9/";  // nothing answers: no promotion
    application = std::make_unique<app::App>(rt, std::move(o));
    application->start();
    rt.advance(1600);
    rt.scenes.gotoScene("Slot.game");
    rt.advance(600);
  }
  ~Machine() {
    application.reset();
    engine::setTextMeasurer(nullptr);
    std::error_code ec;
    fs::remove_all(docs, ec);
  }
  games::slot::SlotScreen& screen() {
    return *static_cast<games::slot::SlotScreen*>(rt.scenes.current());
  }
  // A new spin, let past its wind-up: every reel is running.
  void pressSpin() {
    while (screen().model().spinning()) rt.advance(17);
    rt.advance(1200);  // the count-up of a win runs out
    const engine::Point p{kW / 2.0 + 180, kH / 2.0 + 340};
    rt.stage.touch(engine::TouchPhase::Began, p);
    rt.stage.touch(engine::TouchPhase::Ended, p);
    spinStart = rt.loop.now();
    rt.advance(400);
  }
  // Until 1000 ms no reel may stop.
  bool allRunning() const { return rt.loop.now() + 17 - spinStart < 1000; }

  fs::path docs;
  backend::headless::RecordingAudio audio;
  backend::headless::RecordingPlatform platform;
  backend::sdl::FontBook fonts;
  engine::Runtime rt;
  std::unique_ptr<app::App> application;
  engine::Ms spinStart = 0;
};

void BM_SlotFrameReelsRunning(benchmark::State& state) {
  Machine m;
  backend::sdl::SurfacePtr target(
      SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
  backend::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  {
    backend::sdl::Painter painter(renderer.get(), m.fonts, m.rt.resources);
    painter.setTarget(target.get());
    m.pressSpin();
    for (auto _ : state) {
      if (!m.allRunning()) {
        state.PauseTiming();
        m.pressSpin();
        state.ResumeTiming();
      }
      m.rt.advance(17);
      SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
      SDL_RenderClear(renderer.get());
      painter.draw(m.rt.stage.root(), {}, 1);
      SDL_RenderPresent(renderer.get());
      benchmark::DoNotOptimize(target->pixels);
    }
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SlotFrameReelsRunning)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
