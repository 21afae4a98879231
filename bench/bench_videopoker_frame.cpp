// One frame of the Video Poker and Deuces Wild deal screens while the
// replaced cards turn over: the loop's 17 ms (the turn-over steps, the
// sideways turn of every element) and what changed drawn upright by the SDL
// painter on the software renderer, as the desktop shows it, textures made.
#include "app_rig.h"
#include "games/poker/deal_screen.h"

namespace {

struct Table : bench::AppRig {
  Table(int w, int h, const char* scene) : AppRig("bench_videopoker_frame", w, h) {
    open(scene, 300);
  }
  const games::poker::DealScreen& deal() { return screen<games::poker::DealScreen>(); }
  // A new hand staked, dealt and drawn with nothing held, 500 ms on: the
  // five cards are turning over.
  void drawHand() {
    // Every third hand puts up an advert, and a won hand waits on its
    // offer: close the one, collect the other, until a new hand is dealt.
    using games::poker::Stage;
    for (int i = 0; i < 200 && deal().machine().stage() != Stage::Holding; ++i) {
      closeAdverts();
      tap("no");
      if (deal().machine().stage() == Stage::Betting) {
        rt.store().set("cs", 5000.0, true);
        tap("betbtn");
        tap("dealbtn");
      }
      rt.advance(100);
    }
    tap("drawbtn");
    drawn = rt.loop.now();
    rt.advance(500);
  }
  bool turning() const { return rt.loop.now() + 17 - drawn < 800; }

  engine::Ms drawn = 0;
};

void cardsTurning(benchmark::State& state, const char* scene) {
  Table t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), scene);
  t.drawHand();
  bench::timeFrames(
      state, t, true, [&] { return t.turning(); },
      [&] {
        t.rt.advance(6000);  // the hand settles and the table resets
        t.drawHand();
      });
}

void BM_VideoPokerFrameCardsTurning(benchmark::State& state) {
  cardsTurning(state, "VideoPoker.gamedeal");
}
BENCHMARK(BM_VideoPokerFrameCardsTurning)
    ->Args({640, 1140})
    ->Args({720, 960})
    ->Unit(benchmark::kMillisecond);

void BM_DeucesWildFrameCardsTurning(benchmark::State& state) {
  cardsTurning(state, "DeucesWild.gamedeal");
}
BENCHMARK(BM_DeucesWildFrameCardsTurning)
    ->Args({640, 1140})
    ->Args({720, 960})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
