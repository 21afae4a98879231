// One frame of the craps table while the dice roll, with 40 chips on the
// layout (every position and ten travelled come and don't-come points): the
// loop's 17 ms and the whole screen drawn by the SDL painter on the software
// renderer, turned upright into a 1140 x 640 landscape frame as the desktop
// shows it, textures already made.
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
#include "engine/random.h"
#include "engine/runtime.h"
#include "games/craps/layout.h"

namespace {

namespace fs = std::filesystem;
namespace L = games::craps::layout;
using games::craps::Bet;

constexpr int kW = 640, kH = 1140;

const engine::DisplayObject* find(const engine::DisplayObject& o, const std::string& name) {
  if (!o.visible) return nullptr;
  if (o.name == name) return &o;
  if (o.kind() != engine::Kind::Group) return nullptr;
  for (const auto& c : static_cast<const engine::Group&>(o).children()) {
    if (const auto* f = find(*c, name)) return f;
  }
  return nullptr;
}

struct Table {
  Table()
      : docs(fs::temp_directory_path() / "bench_craps_frame"),
        rt(std::make_unique<engine::MemoryStore>(), audio, platform, kW, kH) {
    rt.resources.setRoot(CASINO_RES_DIR);
    engine::setTextMeasurer(&fonts);
    app::LaunchOptions o;
    o.documentsDir = docs;
    o.featuredServer = "http://127.0.0.1:9/";  // nothing answers: no promotion
    application = std::make_unique<app::App>(rt, std::move(o));
    application->start();
    rt.advance(1600);
    rt.store().set("cs", 1000000.0, true);
    rt.setRandom(&dice);
    rt.scenes.gotoScene("Craps.craps");
    rt.advance(600);
    // Pass and Don't pass and the point 4; come and don't-come bets onto
    // 10, 9, 8 and 6; onto 4 as the point is made, with new box bets laid
    // before the phase changes, which travel onto 5 on the come-out.
    tap("bet_pass");
    tap("bet_dontpass");
    roll(2, 2);
    for (auto [d1, d2] : {std::pair{5, 5}, {4, 5}, {4, 4}, {3, 3}}) {
      tap("bet_come");
      tap("bet_dontcome");
      roll(d1, d2);
    }
    tap("bet_come");
    tap("bet_dontcome");
    dice.push(1);
    dice.push(3);
    tap("die1");
    rt.advance(620);
    tap("bet_come");
    tap("bet_dontcome");
    rt.advance(1100);
    tap("bet_dontpass");
    roll(2, 3);
    // Then a chip on every other position but Horn 5-6: 40 in all.
    for (int i = 0; i < games::craps::kBetCount; ++i) {
      const auto b = static_cast<Bet>(i);
      if (b != Bet::Pass && b != Bet::DontPass && b != Bet::Horn56)
        tap("bet_" + std::string(L::betKey(b)));
    }
  }
  ~Table() {
    application.reset();
    engine::setTextMeasurer(nullptr);
    std::error_code ec;
    fs::remove_all(docs, ec);
  }
  void tap(const std::string& name) {
    const auto* o = find(rt.stage.root(), name);
    if (!o) return;
    const engine::Point p = o->worldTransform().apply({0, 0});
    rt.stage.touch(engine::TouchPhase::Began, p);
    rt.stage.touch(engine::TouchPhase::Ended, p);
  }
  void roll(int d1, int d2) {
    dice.push(d1);
    dice.push(d2);
    tap("die1");
    rt.advance(1700);
  }
  // A 6-6 keeps nearly every bet up; the few one-roll losers go back on
  // before the next throw.
  void throwAgain() {
    rt.advance(1400);
    for (const char* b : {"bet_anyseven", "bet_horn11", "bet_horn12", "bet_come", "bet_dontcome"})
      tap(b);
    dice.push(6);
    dice.push(6);
    tap("die1");
    rollStart = rt.loop.now();
    rt.advance(200);
  }
  // The dice slide from 200 to 500 ms after the tap; no step runs before 550.
  bool sliding() const { return rt.loop.now() + 17 - rollStart < 500; }

  fs::path docs;
  backend::headless::RecordingAudio audio;
  backend::headless::RecordingPlatform platform;
  backend::sdl::FontBook fonts;
  engine::Runtime rt;
  engine::ScriptedRandom dice;
  std::unique_ptr<app::App> application;
  engine::Ms rollStart = 0;
};

int chipsShown(const engine::DisplayObject& o) {
  if (!o.visible) return 0;
  if (o.name.rfind("chip_", 0) == 0 || o.name.rfind("comepoint", 0) == 0 ||
      o.name.rfind("dontcomepoint", 0) == 0)
    return 1;
  int n = 0;
  if (o.kind() == engine::Kind::Group) {
    for (const auto& c : static_cast<const engine::Group&>(o).children()) n += chipsShown(*c);
  }
  return n;
}

void BM_CrapsFrameDiceRolling(benchmark::State& state) {
  Table t;
  backend::sdl::SurfacePtr target(
      SDL_CreateRGBSurfaceWithFormat(0, kH, kW, 32, SDL_PIXELFORMAT_ARGB8888));
  const backend::sdl::Letterbox box = backend::sdl::fitContent(kH, kW, kW, kH, true);
  backend::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  {
    backend::sdl::Painter painter(renderer.get(), t.fonts, t.rt.resources);
    painter.setTarget(target.get());
    t.throwAgain();
    state.counters["chips"] = chipsShown(t.rt.stage.root());
    for (auto _ : state) {
      if (!t.sliding()) {
        state.PauseTiming();
        t.throwAgain();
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
BENCHMARK(BM_CrapsFrameDiceRolling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
