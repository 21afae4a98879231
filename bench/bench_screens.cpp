// Frames of the app's real screens (input, the loop's 17 ms and what changed
// drawn by the SDL painter on the software renderer, as the desktop does) at
// 640 x 1140 and 720 x 960, against raw SDL drawing 200 of the app's
// pictures and 50 texts in the same process (bench/raw_sdl.h). Each screen
// reports its p50 and p99 and both as shares of the baseline (x_raw,
// x_raw_p99), and the share of the frame drawn; an overlay's arrival also
// the frame it goes in (away_p50_ms, away_p99_ms, x_raw_away_p99).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_rig.h"
#include "backend/headless/automation.h"
#include "engine/random.h"

namespace {

namespace fs = std::filesystem;

using bench::cpuMs;

// Raw SDL's frames at this size: the baseline every other figure divides by.
void BM_RawSdl(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  std::vector<double> ms;
  for (auto _ : state) ms.push_back(bench::rawSdlFrames(w, h, 1).front());
  bench::reportFrames(state, ms, w, h);
}
BENCHMARK(BM_RawSdl)->Args({640, 1140})->Args({720, 960})->Unit(benchmark::kMillisecond);

void bothSizes(benchmark::internal::Benchmark* b) {
  b->Args({640, 1140})->Args({720, 960});
}

// The whole app, driven through the automation commands.
struct Rig : bench::AppRig {
  explicit Rig(const benchmark::State& state)
      : AppRig("bench_screens", static_cast<double>(state.range(0)),
               static_cast<double>(state.range(1))),
        automation(std::make_unique<backend::headless::Automation>(
            rt, backend::headless::AutomationHooks{})) {}
  void cmd(const std::string& line) { automation->handle(line); }

  std::unique_ptr<backend::headless::Automation> automation;
};

// Times frames of a screen: `tick` moves it on by one frame's worth (input
// and the loop's time), then what changed is drawn.
void drawScreen(benchmark::State& state, Rig& rig, const std::function<void(int)>& tick,
                bool sideways = false) {
  std::vector<double> ms;
  double drawn = 0;
  bench::FrameTarget target(rig, sideways);
  target.draw();  // textures made before timing
  int frame = 0;
  for (auto _ : state) {
    const double start = cpuMs();
    tick(frame++);
    drawn += target.draw();
    ms.push_back(cpuMs() - start);
  }
  state.counters["drawn"] = ms.empty() ? 0 : drawn / static_cast<double>(ms.size());
  bench::reportFrames(state, ms, target.width(), target.height());
}

void BM_HomeStripDragged(benchmark::State& state) {
  Rig rig(state);
  const double y = rig.rt.h / 2 + 20;
  rig.cmd("touch began 500 " + std::to_string(y));
  drawScreen(state, rig, [&](int f) {
    // Back and forth over the strip, a few units a frame.
    const int x = 500 - (f % 200 < 100 ? f % 100 : 100 - f % 100) * 3;
    rig.cmd("touch moved " + std::to_string(x) + " " + std::to_string(y));
    rig.rt.advance(17);
  });
  rig.cmd("touch ended 500 " + std::to_string(y));
}
BENCHMARK(BM_HomeStripDragged)->Apply(bothSizes)->Unit(benchmark::kMillisecond);

void BM_BlackjackDealt(benchmark::State& state) {
  Rig rig(state);
  rig.cmd("set cs 5000");
  rig.open("Blackjack.blackjack", 700);
  // Small cards first, so that the hand takes many hits.
  engine::ScriptedRandom draws;
  for (int i = 0; i < 60; ++i) draws.push(1);
  rig.rt.setRandom(&draws);
  for (int i = 0; i < 3; ++i) rig.cmd("tapname chip10");
  rig.cmd("tapname deal");
  rig.rt.advance(1500);
  for (int i = 0; i < 5; ++i) {
    rig.cmd("tapname hit");
    rig.rt.advance(600);
  }
  drawScreen(state, rig, [&](int) { rig.rt.advance(17); });
  rig.rt.setRandom(nullptr);
}
BENCHMARK(BM_BlackjackDealt)->Apply(bothSizes)->Unit(benchmark::kMillisecond);

void BM_BlackjackHelpScrolling(benchmark::State& state) {
  Rig rig(state);
  rig.open("Blackjack.blackjack", 700);
  rig.cmd("tapname help");
  rig.rt.advance(600);
  const double x = rig.rt.w / 2;
  rig.cmd("touch began " + std::to_string(x) + " 800");
  drawScreen(state, rig, [&](int f) {
    const int y = 800 - (f % 200 < 100 ? f % 100 : 100 - f % 100) * 4;
    rig.cmd("touch moved " + std::to_string(x) + " " + std::to_string(y));
    rig.rt.advance(17);
  });
}
BENCHMARK(BM_BlackjackHelpScrolling)->Apply(bothSizes)->Unit(benchmark::kMillisecond);

void BM_HouseAdvert(benchmark::State& state) {
  Rig rig(state);
  rig.rt.advance(3000);  // the house interstitial has loaded by now
  rig.application->g.turns = 2;
  rig.rt.scenes.gotoScene("homescreen");  // the third turn shows it
  rig.rt.advance(700);
  drawScreen(state, rig, [&](int) { rig.rt.advance(17); });
  rig.rt.stage.system().clear();  // the advert goes before the app
}
BENCHMARK(BM_HouseAdvert)->Apply(bothSizes)->Unit(benchmark::kMillisecond);

void BM_QuitAlertOverTable(benchmark::State& state) {
  Rig rig(state);
  rig.open("Blackjack.blackjack", 700);
  rig.cmd("key back down");
  rig.cmd("key back up");
  rig.rt.advance(400);
  drawScreen(state, rig, [&](int) { rig.rt.advance(17); });
  while (const auto* open = rig.rt.alerts.top()) rig.rt.alerts.press(open->buttons.back());
}
BENCHMARK(BM_QuitAlertOverTable)->Apply(bothSizes)->Unit(benchmark::kMillisecond);

// Times the frames in which something arrives over a screen standing still
// and those in which it goes again: `bring` puts it up, timed with its
// frame; `takeAway` removes it, timed with its frame (reported as away_*);
// `settle` (may be empty) runs untimed after that, and a frame is drawn
// after it, as the desktop draws one whenever its loop wakes.
void drawArrivals(benchmark::State& state, Rig& rig, const std::function<void()>& bring,
                  const std::function<void()>& takeAway, const std::function<void()>& settle = {}) {
  std::vector<double> ms, away;
  double drawn = 0;
  bench::FrameTarget target(rig, false);
  auto frame = [&] {
    rig.rt.advance(17);
    return target.draw();
  };
  bring();
  frame();  // textures made before timing
  takeAway();
  frame();
  if (settle) {
    settle();
    frame();
  }
  for (auto _ : state) {
    double start = cpuMs();
    bring();
    drawn += frame();
    ms.push_back(cpuMs() - start);
    state.PauseTiming();
    start = cpuMs();
    takeAway();
    frame();
    away.push_back(cpuMs() - start);
    if (settle) {
      settle();
      frame();
    }
    state.ResumeTiming();
  }
  state.counters["drawn"] = ms.empty() ? 0 : drawn / static_cast<double>(ms.size());
  bench::reportFrames(state, ms, target.width(), target.height());
  const bench::Percentiles gone = bench::percentiles(away);
  const double raw = bench::rawSdlMs(target.width(), target.height());
  state.counters["away_p50_ms"] = gone.p50;
  state.counters["away_p99_ms"] = gone.p99;
  if (raw > 0) state.counters["x_raw_away_p99"] = gone.p99 / raw;
}

// The frame in which the house advert comes up over the home screen.
void BM_HouseAdvertArriving(benchmark::State& state) {
  Rig rig(state);
  rig.rt.advance(3000);  // the house interstitial has loaded by now
  auto& ads = rig.application->svc().adsLib.interstitial();
  drawArrivals(
      state, rig, [&] { ads.show(0, 0); }, [&] { rig.cmd("tapname houseAd.close"); },
      // The next one loads in a second and a half.
      [&] { rig.rt.advance(1600); });
  rig.rt.stage.system().clear();  // the advert goes before the app
}
BENCHMARK(BM_HouseAdvertArriving)->Apply(bothSizes)->Unit(benchmark::kMillisecond);

// The frame in which the quit question comes up over the Blackjack table.
void BM_QuitAlertArriving(benchmark::State& state) {
  Rig rig(state);
  rig.open("Blackjack.blackjack", 700);
  drawArrivals(
      state, rig,
      [&] {
        rig.cmd("key back down");
        rig.cmd("key back up");
      },
      [&] {
        while (const auto* open = rig.rt.alerts.top()) rig.rt.alerts.press(open->buttons.back());
      });
}
BENCHMARK(BM_QuitAlertArriving)->Apply(bothSizes)->Unit(benchmark::kMillisecond);

void BM_SlotReelsRunning(benchmark::State& state) {
  Rig rig(state);
  rig.cmd("set cs 5000");
  rig.open("Slot.game", 700);
  engine::Ms spinStart = 0;
  auto spin = [&] {
    rig.rt.advance(4000);  // the last spin and its count-up are over
    rig.cmd("tapname spin");
    spinStart = rig.rt.loop.now();
    rig.rt.advance(400);
  };
  spin();
  drawScreen(state, rig, [&](int) {
    if (rig.rt.loop.now() + 17 - spinStart >= 1000) spin();  // no reel stops before 1000 ms
    rig.rt.advance(17);
  });
}
BENCHMARK(BM_SlotReelsRunning)->Apply(bothSizes)->Unit(benchmark::kMillisecond);

// Keno waiting for a bet: only its prompt blinks (on, a slow fade, off).
void BM_KenoWaitingForABet(benchmark::State& state) {
  Rig rig(state);
  rig.open("Keno.keno1", 1000);
  drawScreen(
      state, rig, [&](int) { rig.rt.advance(17); }, true);
}
BENCHMARK(BM_KenoWaitingForABet)->Apply(bothSizes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
