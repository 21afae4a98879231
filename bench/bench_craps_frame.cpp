// One frame of the craps table while the dice roll, with 40 chips on the
// layout (every position and ten travelled come and don't-come points): the
// loop's 17 ms and what changed drawn by the SDL painter on the software
// renderer, turned upright into a landscape frame as the desktop shows it,
// textures already made.
#include <string>
#include <utility>

#include "app_rig.h"
#include "engine/random.h"
#include "games/craps/layout.h"

namespace {

namespace L = games::craps::layout;
using games::craps::Bet;

struct Table : bench::AppRig {
  Table(int w, int h) : AppRig("bench_craps_frame", w, h) {
    rt.store().set("cs", 1000000.0, true);
    rt.setRandom(&dice);
    open("Craps.craps");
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
  ~Table() { rt.setRandom(nullptr); }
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

  engine::ScriptedRandom dice;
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
  Table t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  t.throwAgain();
  state.counters["chips"] = chipsShown(t.rt.stage.root());
  bench::timeFrames(
      state, t, true, [&] { return t.sliding(); }, [&] { t.throwAgain(); });
}
BENCHMARK(BM_CrapsFrameDiceRolling)
    ->Args({640, 1140})
    ->Args({720, 960})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
