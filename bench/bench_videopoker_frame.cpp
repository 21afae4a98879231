// One frame of the Video Poker deal screen while the replaced cards turn
// over: the loop's 17 ms (the turn-over steps, the sideways turn of every
// element) and the whole table drawn upright by the SDL painter on the
// software renderer, 1140 x 640 as the desktop shows it, textures made.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/app.h"
#include "backend/headless/headless_audio.h"
#include "backend/headless/headless_platform.h"
#include "backend/sdl/font.h"
#include "backend/sdl/letterbox.h"
#include "backend/sdl/painter.h"
#include "backend/sdl/sdl_handles.h"
#include "engine/runtime.h"
#include "games/poker/deal_screen.h"

namespace {

namespace fs = std::filesystem;

constexpr int kW = 640, kH = 1140;

struct Table {
  Table()
      : docs(fs::temp_directory_path() / "bench_videopoker_frame"),
        rt(std::make_unique<engine::MemoryStore>(), audio, platform, kW, kH) {
    rt.resources.setRoot(CASINO_RES_DIR);
    engine::setTextMeasurer(&fonts);
    app::LaunchOptions o;
    o.documentsDir = docs;
    o.featuredServer = "http://127.0.0.1:9/";
    application = std::make_unique<app::App>(rt, std::move(o));
    application->start();
    rt.advance(1600);
    rt.scenes.gotoScene("VideoPoker.gamedeal");
    rt.advance(300);
  }
  ~Table() {
    application.reset();
    engine::setTextMeasurer(nullptr);
    std::error_code ec;
    fs::remove_all(docs, ec);
  }
  const games::poker::DealScreen& screen() {
    return *static_cast<games::poker::DealScreen*>(rt.scenes.current());
  }
  void tapNamed(const std::string& name) { automationTap(rt.stage.root(), name); }
  // Taps the centre of the first visible object of that name.
  bool automationTap(const engine::DisplayObject& o, const std::string& name) {
    if (!o.visible) return false;
    if (o.name == name) {
      const engine::Point c = o.worldTransform().apply({0, 0});
      rt.stage.tap(c);
      return true;
    }
    if (o.kind() != engine::Kind::Group) return false;
    for (const auto& child : static_cast<const engine::Group&>(o).children()) {
      if (automationTap(*child, name)) return true;
    }
    return false;
  }
  // A new hand staked, dealt and drawn with nothing held, 500 ms on: the
  // five cards are turning over.
  void drawHand() {
    // A won hand waits on its offer: collect it.
    while (screen().machine().stage() != games::poker::Stage::Betting) {
      tapNamed("no");
      rt.advance(100);
    }
    rt.store().set("cs", 5000.0, true);
    tapNamed("betbtn");
    tapNamed("dealbtn");
    tapNamed("drawbtn");
    drawn = rt.loop.now();
    rt.advance(500);
  }
  bool turning() const { return rt.loop.now() + 17 - drawn < 800; }

  fs::path docs;
  backend::headless::RecordingAudio audio;
  backend::headless::RecordingPlatform platform;
  backend::sdl::FontBook fonts;
  engine::Runtime rt;
  std::unique_ptr<app::App> application;
  engine::Ms drawn = 0;
};

void BM_VideoPokerFrameCardsTurning(benchmark::State& state) {
  Table t;
  // The desktop's landscape window for a sideways table.
  const backend::sdl::Letterbox box = backend::sdl::fitContent(kH, kW, kW, kH, true);
  backend::sdl::SurfacePtr target(
      SDL_CreateRGBSurfaceWithFormat(0, kH, kW, 32, SDL_PIXELFORMAT_ARGB8888));
  backend::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  {
    backend::sdl::Painter painter(renderer.get(), t.fonts, t.rt.resources);
    t.drawHand();
    for (auto _ : state) {
      if (!t.turning()) {
        state.PauseTiming();
        t.rt.advance(6000);  // the hand settles and the table resets
        t.drawHand();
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
BENCHMARK(BM_VideoPokerFrameCardsTurning)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
