// One frame of the Keno table mid-draw with the tube half full: the loop's
// 17 ms (the draw step, the falling balls' tweens, the per-frame turn) and
// what changed of the sideways screen drawn by the SDL painter on the
// software renderer, turned upright as the desktop shows it.
#include <string>

#include "app_rig.h"
#include "games/keno/screen.h"

namespace {

struct Table : bench::AppRig {
  Table(int w, int h) : AppRig("bench_keno_frame", w, h) {
    open("Keno.keno1");
    for (int n : {3, 14, 27, 35, 40, 52, 66, 71, 79, 80}) tap("plain" + std::to_string(n));
  }
  const games::keno::KenoGame& game() { return screen<games::keno::KenoScreen>().game(); }
  // A new draw, run until ten balls are in the tube.
  void startDraw() {
    tap("start");  // clears the last draw
    if (!game().drawing()) tap("start");
    while (game().drawnNumbers().size() < 10) rt.advance(17);
  }
  // Half full: from the tenth ball to the fifteenth.
  bool halfFull() { return game().drawnNumbers().size() < 15; }
};

void BM_KenoFrameMidDraw(benchmark::State& state) {
  Table t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  t.startDraw();
  bench::timeFrames(
      state, t, true, [&] { return t.halfFull(); },
      [&] {
        t.rt.advance(3000);  // the result
        t.startDraw();
      });
}
BENCHMARK(BM_KenoFrameMidDraw)->Args({640, 1140})->Args({720, 960})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
