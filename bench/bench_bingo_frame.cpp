// Frames of Bingo while a number is called: the new number pops into the
// well (250 ms) over the card while the clock ticks, and what changed drawn
// by the SDL painter on the software renderer, as the desktop shows it.
#include <string>

#include "app_rig.h"
#include "games/bingo/screen.h"

namespace {

using games::bingo::BingoScreen;

constexpr engine::Ms kPopMs = 250;

struct Table : bench::AppRig {
  Table(int w, int h) : AppRig("bench_bingo_frame", w, h) {
    rt.store().set("cs", 100000.0, true);
    open(BingoScreen::kName);
  }
  std::string called() const {
    const auto* t = find("called");
    return t ? static_cast<const engine::Text*>(t)->text() : std::string();
  }
  // On to the next call (a finished game is followed by a new one, staked
  // and started), left where the number begins to pop.
  void nextCall() {
    const std::string before = called();
    for (int i = 0; i < 20000; ++i) {
      closeAdverts();
      if (find("newGame")) tap("newGame");
      tap("add10");
      tap("start");
      rt.advance(17);
      const std::string now = called();
      if (!now.empty() && now != before) break;
    }
    callAt = rt.loop.now();
  }
  bool popping() const { return rt.loop.now() + 17 - callAt < kPopMs; }

  engine::Ms callAt = 0;
};

void BM_BingoFrameNumberCalled(benchmark::State& state) {
  Table t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  t.nextCall();
  bench::timeFrames(
      state, t, false, [&] { return t.popping(); }, [&] { t.nextCall(); });
}
BENCHMARK(BM_BingoFrameNumberCalled)
    ->Args({640, 1140})
    ->Args({720, 960})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
