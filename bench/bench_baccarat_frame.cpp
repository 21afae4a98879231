// Frames of Baccarat's deal: each the loop's 17 ms and what changed drawn
// by the SDL painter on the software renderer (bench/app_rig.h), at
// 640 x 1140 and 720 x 960, with p50 and p99 against the raw SDL baseline
// of the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "app_rig.h"
#include "backend/headless/automation.h"

namespace {

struct Table : bench::AppRig {
  Table(const benchmark::State& state, const std::string& scene)
      : AppRig("bench_baccarat_frame", static_cast<double>(state.range(0)),
               static_cast<double>(state.range(1))) {
    rt.store().set("cs", 100000.0, true);
    open(scene, 800);
    closeAdverts();
  }
  // Taps the centre of what shows that name, as a player would.
  void press(const std::string& name) { automation.handle("tapname " + name); }
  // A touch dragged from one object's centre to a point, and let go.
  void drag(const std::string& name, engine::Point to) {
    const engine::DisplayObject* o = find(name);
    if (!o) return;
    const engine::Point from = o->worldTransform().apply({0, 0});
    rt.stage.touch(engine::TouchPhase::Began, from);
    rt.stage.touch(engine::TouchPhase::Moved, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    rt.stage.touch(engine::TouchPhase::Moved, to);
    rt.stage.touch(engine::TouchPhase::Ended, to);
    rt.advance(200);
  }
  backend::headless::Automation automation{rt, {}};
  engine::Ms since = 0;
};

// Baccarat: a chip on the player's square, then the deal: the cards slide
// out and turn over.
void BM_BaccaratDeal(benchmark::State& state) {
  Table t(state, "Baccarat.baccarat1");
  auto deal = [&] {
    t.rt.advance(5000);  // the last round's result
    t.closeAdverts();
    t.press("next1");
    t.rt.advance(300);
    t.drag("chip25", {t.rt.w / 2 - 150, t.rt.h / 2 + 210});
    t.press("deal");
    t.since = t.rt.loop.now();
  };
  deal();
  bench::timeFrames(
      state, t, false, [&] { return t.rt.loop.now() + 17 - t.since < 2500; }, deal);
}
BENCHMARK(BM_BaccaratDeal)->Args({640, 1140})->Args({720, 960})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
