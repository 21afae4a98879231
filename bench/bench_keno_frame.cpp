// One frame of the Keno table mid-draw with the tube half full: the loop's
// 17 ms (the draw step, the falling balls' tweens, the per-frame turn) and
// the whole sideways screen drawn by the SDL painter on the software
// renderer, turned upright at 1136 x 640 as the desktop shows it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "backend/headless/headless_audio.h"
#include "backend/headless/headless_platform.h"
#include "backend/sdl/font.h"
#include "backend/sdl/letterbox.h"
#include "backend/sdl/painter.h"
#include "backend/sdl/sdl_handles.h"
#include "engine/runtime.h"
#include "games/keno/screen.h"

namespace {

namespace fs = std::filesystem;

constexpr int kW = 640, kH = 1136;

struct Table {
  Table()
      : docs(fs::temp_directory_path() / "bench_keno_frame"),
        rt(std::make_unique<engine::MemoryStore>(), audio, platform, kW, kH) {
    rt.resources.setRoot(CASINO_RES_DIR);
    engine::setTextMeasurer(&fonts);
    app::LaunchOptions o;
    o.documentsDir = docs;
    o.featuredServer = "http://127.0.0.1:9/";  // nothing answers: no promotion
    application = std::make_unique<app::App>(rt, std::move(o));
    application->start();
    rt.advance(1600);
    rt.scenes.gotoScene("Keno.keno1");
    rt.advance(600);
    for (int n : {3, 14, 27, 35, 40, 52, 66, 71, 79, 80}) tapName("plain" + std::to_string(n));
  }
  ~Table() {
    application.reset();
    engine::setTextMeasurer(nullptr);
    std::error_code ec;
    fs::remove_all(docs, ec);
  }
  games::keno::KenoScreen& screen() {
    return *static_cast<games::keno::KenoScreen*>(rt.scenes.current());
  }
  void tapName(const std::string& name) {
    const auto* o = find(rt.stage.root(), name);
    if (!o) return;
    const engine::Point p = o->worldTransform().apply({0, 0});
    rt.stage.touch(engine::TouchPhase::Began, p);
    rt.stage.touch(engine::TouchPhase::Ended, p);
  }
  static const engine::DisplayObject* find(const engine::DisplayObject& o, const std::string& n) {
    if (!o.visible) return nullptr;
    if (o.name == n) return &o;
    if (o.kind() != engine::Kind::Group) return nullptr;
    for (const auto& c : static_cast<const engine::Group&>(o).children()) {
      if (const auto* f = find(*c, n)) return f;
    }
    return nullptr;
  }
  // A new draw, run until ten balls are in the tube.
  void startDraw() {
    tapName("start");  // clears the last draw
    if (!screen().game().drawing()) tapName("start");
    while (screen().game().drawnNumbers().size() < 10) rt.advance(17);
  }
  // Half full: from the tenth ball to the fifteenth.
  bool halfFull() { return screen().game().drawnNumbers().size() < 15; }

  fs::path docs;
  backend::headless::RecordingAudio audio;
  backend::headless::RecordingPlatform platform;
  backend::sdl::FontBook fonts;
  engine::Runtime rt;
  std::unique_ptr<app::App> application;
};

void BM_KenoFrameMidDraw(benchmark::State& state) {
  Table t;
  backend::sdl::SurfacePtr target(
      SDL_CreateRGBSurfaceWithFormat(0, kH, kW, 32, SDL_PIXELFORMAT_ARGB8888));
  backend::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  const backend::sdl::Letterbox box = backend::sdl::fitContent(kH, kW, kW, kH, true);
  {
    backend::sdl::Painter painter(renderer.get(), t.fonts, t.rt.resources);
    painter.setTarget(target.get());
    t.startDraw();
    for (auto _ : state) {
      if (!t.halfFull()) {
        state.PauseTiming();
        t.rt.advance(3000);  // the result
        t.startDraw();
        state.ResumeTiming();
      }
      t.rt.advance(17);
      SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
      SDL_RenderClear(renderer.get());
      painter.draw(t.rt.stage.root(), box.contentToPixels, box.scale);
      SDL_RenderPresent(renderer.get());
      benchmark::DoNotOptimize(target->pixels);
    }
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KenoFrameMidDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
