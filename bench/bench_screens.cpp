// Frames of the app's real screens drawn by the SDL painter on the software
// renderer at 640 x 1140, against raw SDL drawing 200 of the app's pictures
// and 50 texts in the same process. Each screen reports its p50 and p99 and
// the ratio of its p50 to the raw baseline of this run.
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

// Frames are timed in this thread's CPU time, so that other work on the
// machine does not blur the figures.
double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
using backend::sdl::RendererPtr;
using backend::sdl::SurfacePtr;
using backend::sdl::TexturePtr;

using bench::kH;
using bench::kW;
double gRawP50 = 0;  // ms, from the baseline run first

struct Percentiles {
  double p50 = 0, p99 = 0;
};

Percentiles percentiles(std::vector<double> ms) {
  if (ms.empty()) return {};
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) {
    return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
  };
  return {at(0.50), at(0.99)};
}

void report(benchmark::State& state, const std::vector<double>& ms) {
  const Percentiles p = percentiles(ms);
  state.counters["p50_ms"] = p.p50;
  state.counters["p99_ms"] = p.p99;
  if (gRawP50 > 0) state.counters["x_raw"] = p.p50 / gRawP50;
}

struct Target {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)};
  RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

// Raw SDL: the textures SDL makes of the files as they are, drawn unscaled
// where they are, with no tree, no cache and no transforms.
void BM_RawSdl(benchmark::State& state) {
  Target t;
  TTF_Init();
  const fs::path res = CASINO_RES_DIR;
  std::vector<TexturePtr> pictures;
  for (const char* name : {"common/table_bg.png", "images/s1.png", "images/h12.png",
                           "Blackjack/bjbuttons/deal_button_off.png"}) {
    SurfacePtr s(IMG_Load((res / name).c_str()));
    if (s) pictures.emplace_back(SDL_CreateTextureFromSurface(t.renderer.get(), s.get()));
  }
  std::vector<TexturePtr> texts;
  if (TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/lato/Lato-Bold.ttf", 24)) {
    for (int i = 0; i < 50; ++i) {
      SurfacePtr s(TTF_RenderUTF8_Blended(font, ("Credits " + std::to_string(i * 125)).c_str(),
                                          SDL_Color{255, 246, 224, 255}));
      if (s) texts.emplace_back(SDL_CreateTextureFromSurface(t.renderer.get(), s.get()));
    }
    TTF_CloseFont(font);
  }
  if (pictures.size() < 4) {
    state.SkipWithError("pictures missing");
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    const double start = cpuMs();
    SDL_SetRenderDrawColor(t.renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(t.renderer.get());
    for (int i = 0; i < 200; ++i) {
      SDL_Texture* tex = pictures[i == 0 ? 0 : 1 + i % 3].get();
      int w = 0, h = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
      const SDL_Rect dst{i == 0 ? 0 : (i * 37) % kW - w / 2, i == 0 ? 0 : (i * 91) % kH - h / 2, w,
                         h};
      SDL_RenderCopy(t.renderer.get(), tex, nullptr, &dst);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      int w = 0, h = 0;
      SDL_QueryTexture(texts[i].get(), nullptr, nullptr, &w, &h);
      const SDL_Rect dst{static_cast<int>(i * 53) % kW, static_cast<int>(i * 29) % kH, w, h};
      SDL_RenderCopy(t.renderer.get(), texts[i].get(), nullptr, &dst);
    }
    SDL_RenderPresent(t.renderer.get());
    benchmark::DoNotOptimize(t.surface->pixels);
    ms.push_back(cpuMs() - start);
  }
  texts.clear();
  pictures.clear();
  TTF_Quit();
  gRawP50 = percentiles(ms).p50;
  report(state, ms);
}
BENCHMARK(BM_RawSdl)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The whole app, driven through the automation commands.
struct Rig : bench::AppRig {
  Rig()
      : AppRig("bench_screens"),
        automation(std::make_unique<backend::headless::Automation>(
            rt, backend::headless::AutomationHooks{})) {}
  void cmd(const std::string& line) { automation->handle(line); }

  std::unique_ptr<backend::headless::Automation> automation;
};

// Draws frames of a screen; `tick` moves it on by one frame's worth.
void drawScreen(benchmark::State& state, Rig& rig, const std::function<void(int)>& tick) {
  std::vector<double> ms;
  {
    bench::FrameTarget target(rig, false);
    target.draw();  // textures made before timing
    int frame = 0;
    for (auto _ : state) {
      tick(frame++);
      const double start = cpuMs();
      target.draw();
      ms.push_back(cpuMs() - start);
    }
  }
  report(state, ms);
}

void BM_HomeStripDragged(benchmark::State& state) {
  Rig rig;
  const double y = kH / 2.0 + 20;
  rig.cmd("touch began 500 " + std::to_string(y));
  drawScreen(state, rig, [&](int f) {
    // Back and forth over the strip, a few units a frame.
    const int x = 500 - (f % 200 < 100 ? f % 100 : 100 - f % 100) * 3;
    rig.cmd("touch moved " + std::to_string(x) + " " + std::to_string(y));
    rig.rt.advance(17);
  });
  rig.cmd("touch ended 500 " + std::to_string(y));
}
BENCHMARK(BM_HomeStripDragged)->Unit(benchmark::kMillisecond);

void BM_BlackjackDealt(benchmark::State& state) {
  Rig rig;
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
BENCHMARK(BM_BlackjackDealt)->Unit(benchmark::kMillisecond);

void BM_BlackjackHelpScrolling(benchmark::State& state) {
  Rig rig;
  rig.open("Blackjack.blackjack", 700);
  rig.cmd("tapname help");
  rig.rt.advance(600);
  const double x = kW / 2.0;
  rig.cmd("touch began " + std::to_string(x) + " 800");
  drawScreen(state, rig, [&](int f) {
    const int y = 800 - (f % 200 < 100 ? f % 100 : 100 - f % 100) * 4;
    rig.cmd("touch moved " + std::to_string(x) + " " + std::to_string(y));
    rig.rt.advance(17);
  });
}
BENCHMARK(BM_BlackjackHelpScrolling)->Unit(benchmark::kMillisecond);

void BM_HouseAdvert(benchmark::State& state) {
  Rig rig;
  rig.rt.advance(3000);  // the house interstitial has loaded by now
  rig.application->g.turns = 2;
  rig.rt.scenes.gotoScene("homescreen");  // the third turn shows it
  rig.rt.advance(700);
  drawScreen(state, rig, [&](int) { rig.rt.advance(17); });
  rig.rt.stage.system().clear();  // the advert goes before the app
}
BENCHMARK(BM_HouseAdvert)->Unit(benchmark::kMillisecond);

void BM_QuitAlertOverTable(benchmark::State& state) {
  Rig rig;
  rig.open("Blackjack.blackjack", 700);
  rig.cmd("key back down");
  rig.cmd("key back up");
  rig.rt.advance(400);
  drawScreen(state, rig, [&](int) { rig.rt.advance(17); });
  while (const auto* open = rig.rt.alerts.top()) rig.rt.alerts.press(open->buttons.back());
}
BENCHMARK(BM_QuitAlertOverTable)->Unit(benchmark::kMillisecond);

void BM_SlotReelsRunning(benchmark::State& state) {
  Rig rig;
  rig.cmd("set cs 5000");
  rig.open("Slot.game", 700);
  engine::Ms spinStart = 0;
  auto spin = [&] {
    rig.rt.advance(4000);  // the last spin and its count-up are over
    const double x = kW / 2.0 + 180, y = kH / 2.0 + 340;
    rig.cmd("tap " + std::to_string(x) + " " + std::to_string(y));
    spinStart = rig.rt.loop.now();
    rig.rt.advance(400);
  };
  spin();
  drawScreen(state, rig, [&](int) {
    if (rig.rt.loop.now() + 17 - spinStart >= 1000) spin();  // no reel stops before 1000 ms
    rig.rt.advance(17);
  });
}
BENCHMARK(BM_SlotReelsRunning)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
