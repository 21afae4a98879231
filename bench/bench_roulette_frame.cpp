// One frame of the Roulette table in a spin: the loop's 17 ms (the wheel's
// and the ball's tweens) and the whole screen drawn by the SDL painter on
// the software renderer at 640 x 1140, with 30 chips on the layout and
// textures already made.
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
#include "games/roulette/screen.h"

namespace {

namespace fs = std::filesystem;

constexpr int kW = 640, kH = 1140;
constexpr int kChips = 30;

struct Table {
  Table()
      : docs(fs::temp_directory_path() / "bench_roulette_frame"),
        rt(std::make_unique<engine::MemoryStore>(), audio, platform, kW, kH) {
    rt.resources.setRoot(CASINO_RES_DIR);
    engine::setTextMeasurer(&fonts);
    app::LaunchOptions o;
    o.documentsDir = docs;
    o.featuredServer = "http://127.0.0.1:9/";  // nothing answers: no promotion
    application = std::make_unique<app::App>(rt, std::move(o));
    application->start();
    rt.advance(1600);
    rt.store().set("cs", 1e9, true);
    rt.scenes.gotoScene(games::roulette::RouletteScreen::kSceneName);
    rt.advance(600);
  }
  ~Table() {
    application.reset();
    engine::setTextMeasurer(nullptr);
    std::error_code ec;
    fs::remove_all(docs, ec);
  }
  const engine::DisplayObject* named(const std::string& name) const {
    for (const auto& o : rt.scenes.current()->view().children())
      if (o->name == name) return o.get();
    return nullptr;
  }
  void tap(const std::string& name) {
    if (const auto* o = named(name)) rt.stage.tap(o->worldTransform().apply({0, 0}));
  }
  // 30 chips over the layout, then Spin: the wheel and ball start turning.
  void newSpin() {
    rt.advance(games::roulette::RouletteScreen::kNewGameMs);  // any spin before ends
    int placed = 0;
    for (const auto& o : rt.scenes.current()->view().children()) {
      if (o->name.rfind("spot:", 0) != 0 || placed == kChips) continue;
      tap(placed % 2 ? "chip10" : "chip50");
      rt.stage.tap(o->worldTransform().apply({0, 0}));
      ++placed;
    }
    rt.advance(20);
    const auto* chips = dynamic_cast<const engine::Group*>(named("chips"));
    chipsPlaced = chips ? static_cast<int>(chips->numChildren()) : 0;
    tap("spin");
    spinStart = rt.loop.now();
  }
  // Until 6000 ms the chips lie on the table and both the wheel and ball turn.
  bool chipsOnTable() const {
    return rt.loop.now() + 17 - spinStart < games::roulette::RouletteScreen::kBallLapsMs;
  }

  fs::path docs;
  backend::headless::RecordingAudio audio;
  backend::headless::RecordingPlatform platform;
  backend::sdl::FontBook fonts;
  engine::Runtime rt;
  std::unique_ptr<app::App> application;
  engine::Ms spinStart = 0;
  int chipsPlaced = 0;
};

void BM_RouletteFrameSpinning(benchmark::State& state) {
  Table t;
  backend::sdl::SurfacePtr target(
      SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
  backend::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  {
    backend::sdl::Painter painter(renderer.get(), t.fonts, t.rt.resources);
    painter.setTarget(target.get());
    t.newSpin();
    for (auto _ : state) {
      if (!t.chipsOnTable()) {
        state.PauseTiming();
        t.newSpin();
        state.ResumeTiming();
      }
      t.rt.advance(17);
      SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
      SDL_RenderClear(renderer.get());
      painter.draw(t.rt.stage.root(), {}, 1);
      SDL_RenderPresent(renderer.get());
      benchmark::DoNotOptimize(target->pixels);
    }
  }
  state.counters["chips"] = t.chipsPlaced;
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RouletteFrameSpinning)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
