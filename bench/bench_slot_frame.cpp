// One frame of the slot machine while its three reels run: the loop's 17 ms
// (tweens, step decisions, wraps) and what changed drawn by the SDL painter
// on the software renderer, textures already made.
#include "app_rig.h"
#include "games/slot/screen.h"

namespace {

struct Machine : bench::AppRig {
  Machine(int w, int h) : AppRig("bench_slot_frame", w, h) { open("Slot.game"); }
  games::slot::SlotScreen& slot() { return screen<games::slot::SlotScreen>(); }
  // A new spin, let past its wind-up: every reel is running.
  void pressSpin() {
    while (slot().model().spinning()) rt.advance(17);
    rt.advance(1200);  // the count-up of a win runs out
    tap("spin");
    spinStart = rt.loop.now();
    rt.advance(400);
  }
  // Until 1000 ms no reel may stop.
  bool allRunning() const { return rt.loop.now() + 17 - spinStart < 1000; }

  engine::Ms spinStart = 0;
};

void BM_SlotFrameReelsRunning(benchmark::State& state) {
  Machine m(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  m.pressSpin();
  bench::timeFrames(
      state, m, false, [&] { return m.allRunning(); }, [&] { m.pressSpin(); });
}
BENCHMARK(BM_SlotFrameReelsRunning)
    ->Args({640, 1140})
    ->Args({720, 960})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
