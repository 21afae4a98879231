// Frames of the Video Poker and Deuces Wild double-up screens while the four
// picked-from cards turn over, one after another: the loop's 17 ms (the
// turn-over steps, the sideways turn of every element) and what changed
// drawn upright by the SDL painter on the software renderer, as the desktop
// shows it, textures made.
#include "app_rig.h"
#include "games/deuceswild/screens.h"
#include "games/videopoker/screens.h"

namespace {

// The last of the four starts 900 ms after the draw; the comparison waits
// until 1500 ms.
constexpr engine::Ms kTurningMs = 1200;

struct Table : bench::AppRig {
  Table(int w, int h, const char* deal, const char* doubleUp)
      : AppRig("bench_doubleup_frame", w, h), deal_(deal), doubleUp_(doubleUp) {}
  // A double-up of a win of 10 opened afresh, a card picked and drawn.
  void drawCards() {
    open(deal_, 300);
    rt.store().set("cs", 5000.0, true);
    rt.store().set("bet", 5.0, true);
    rt.store().set("win", 10.0, true);
    open(doubleUp_, 700);  // the cards have slid in
    tap("card2");
    tap("drawbtn");
    drawn = rt.loop.now();
  }
  bool turning() const { return rt.loop.now() + 17 - drawn < kTurningMs; }

  engine::Ms drawn = 0;

 private:
  const char* deal_;
  const char* doubleUp_;
};

void cardsTurning(benchmark::State& state, const char* deal, const char* doubleUp) {
  Table t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), deal, doubleUp);
  t.drawCards();
  bench::timeFrames(
      state, t, true, [&] { return t.turning(); }, [&] { t.drawCards(); });
}

void BM_VideoPokerDoubleUpCardsTurning(benchmark::State& state) {
  cardsTurning(state, games::videopoker::kDealScene, games::videopoker::kDoubleUpScene);
}
BENCHMARK(BM_VideoPokerDoubleUpCardsTurning)
    ->Args({640, 1140})
    ->Args({720, 960})
    ->Unit(benchmark::kMillisecond);

void BM_DeucesWildDoubleUpCardsTurning(benchmark::State& state) {
  cardsTurning(state, games::deuceswild::kDealScene, games::deuceswild::kDoubleUpScene);
}
BENCHMARK(BM_DeucesWildDoubleUpCardsTurning)
    ->Args({640, 1140})
    ->Args({720, 960})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
