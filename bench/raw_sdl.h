#pragma once

// The one baseline every frame benchmark is held to, measured in the same
// process: raw SDL on the software renderer drawing a busy frame of the
// app's own pictures (a full-screen table, 199 cards and buttons) and 50
// texts, unscaled where they are, with no tree, no cache and no transforms.
// Frames are timed in this thread's CPU time, so that other work on the
// machine does not blur the figures.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "backend/sdl/sdl_handles.h"
#include "engine/resources.h"

namespace bench {

inline double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Percentiles {
  double p50 = 0, p99 = 0;
};

inline Percentiles percentiles(std::vector<double> ms) {
  if (ms.empty()) return {};
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) {
    return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
  };
  return {at(0.50), at(0.99)};
}

// Frame times (ms) of raw SDL at w x h, `frames` of them.
inline std::vector<double> rawSdlFrames(int w, int h, int frames) {
  backend::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  backend::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  TTF_Init();
  // The files the app itself reads for these names, at scale 1.
  const engine::Resources res(CASINO_RES_DIR);
  std::vector<backend::sdl::TexturePtr> pictures, texts;
  for (const char* name : {"common/table_bg.png", "images/s1.png", "images/h12.png",
                           "Blackjack/bjbuttons/deal_button_off.png"}) {
    backend::sdl::SurfacePtr s(IMG_Load(res.resolve(name).c_str()));
    if (s) pictures.emplace_back(SDL_CreateTextureFromSurface(renderer.get(), s.get()));
  }
  if (TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/lato/Lato-Bold.ttf", 24)) {
    for (int i = 0; i < 50; ++i) {
      backend::sdl::SurfacePtr s(TTF_RenderUTF8_Blended(
          font, ("Credits " + std::to_string(i * 125)).c_str(), SDL_Color{255, 246, 224, 255}));
      if (s) texts.emplace_back(SDL_CreateTextureFromSurface(renderer.get(), s.get()));
    }
    TTF_CloseFont(font);
  }
  std::vector<double> ms;
  if (pictures.size() < 4) return ms;
  for (int f = 0; f < frames; ++f) {
    const double start = cpuMs();
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    for (int i = 0; i < 200; ++i) {
      SDL_Texture* tex = pictures[i == 0 ? 0 : 1 + i % 3].get();
      int tw = 0, th = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
      const SDL_Rect dst{i == 0 ? 0 : (i * 37) % w - tw / 2, i == 0 ? 0 : (i * 91) % h - th / 2, tw,
                         th};
      SDL_RenderCopy(renderer.get(), tex, nullptr, &dst);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      int tw = 0, th = 0;
      SDL_QueryTexture(texts[i].get(), nullptr, nullptr, &tw, &th);
      const SDL_Rect dst{static_cast<int>(i * 53) % w, static_cast<int>(i * 29) % h, tw, th};
      SDL_RenderCopy(renderer.get(), texts[i].get(), nullptr, &dst);
    }
    SDL_RenderPresent(renderer.get());
    benchmark::DoNotOptimize(surface->pixels);
    ms.push_back(cpuMs() - start);
  }
  texts.clear();
  pictures.clear();
  TTF_Quit();
  return ms;
}

// The baseline's median frame (ms) at w x h, measured once per process.
inline double rawSdlMs(int w, int h) {
  static std::map<std::pair<int, int>, double> measured;
  auto it = measured.find({w, h});
  if (it == measured.end()) {
    it = measured.emplace(std::pair{w, h}, percentiles(rawSdlFrames(w, h, 300)).p50).first;
  }
  return it->second;
}

// A benchmark's frame times against the baseline at the same size: its p50
// and p99 and both as a share of raw SDL's median frame.
inline void reportFrames(benchmark::State& state, const std::vector<double>& ms, int w, int h) {
  const Percentiles p = percentiles(ms);
  const double raw = rawSdlMs(w, h);
  state.counters["p50_ms"] = p.p50;
  state.counters["p99_ms"] = p.p99;
  state.counters["raw_ms"] = raw;
  if (raw > 0) {
    state.counters["x_raw"] = p.p50 / raw;
    state.counters["x_raw_p99"] = p.p99 / raw;
  }
}

}  // namespace bench
