// One frame of the Roulette table in a spin: the loop's 17 ms (the wheel's
// and the ball's tweens) and what changed drawn by the SDL painter on the
// software renderer, with 30 or 200 chips on the layout and textures
// already made.
#include "app_rig.h"
#include "games/roulette/screen.h"

namespace {

using games::roulette::RouletteScreen;

struct Table : bench::AppRig {
  Table(int w, int h, int chips) : AppRig("bench_roulette_frame", w, h), chipsWanted(chips) {
    rt.store().set("cs", 1e9, true);
    open(RouletteScreen::kSceneName);
  }
  // 30 chips over the layout, then Spin: the wheel and ball start turning.
  void newSpin() {
    rt.advance(RouletteScreen::kNewGameMs);  // any spin before ends
    int placed = 0;
    const engine::Group& view = rt.scenes.current()->view();
    // Round the layout's spots until the chips are down (stacks past one a spot).
    for (int round = 0; placed < chipsWanted && round < 10; ++round) {
      for (const auto& o : view.children()) {
        if (o->name.rfind("spot:", 0) != 0 || placed == chipsWanted) continue;
        tap(placed % 2 ? "chip10" : "chip50");
        rt.stage.tap(o->worldTransform().apply({0, 0}));
        ++placed;
      }
    }
    rt.advance(20);
    const auto* chips = dynamic_cast<const engine::Group*>(find("chips"));
    chipsPlaced = chips ? static_cast<int>(chips->numChildren()) : 0;
    tap("spin");
    spinStart = rt.loop.now();
  }
  // Until 6000 ms the chips lie on the table and both the wheel and ball turn.
  bool chipsOnTable() const { return rt.loop.now() + 17 - spinStart < RouletteScreen::kBallLapsMs; }

  int chipsWanted;
  engine::Ms spinStart = 0;
  int chipsPlaced = 0;
};

void BM_RouletteFrameSpinning(benchmark::State& state) {
  Table t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
          static_cast<int>(state.range(2)));
  t.newSpin();
  bench::timeFrames(
      state, t, false, [&] { return t.chipsOnTable(); }, [&] { t.newSpin(); });
  state.counters["chips"] = t.chipsPlaced;
}
BENCHMARK(BM_RouletteFrameSpinning)
    ->Args({640, 1140, 30})
    ->Args({640, 1140, 200})
    ->Args({720, 960, 30})
    ->Args({720, 960, 200})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
