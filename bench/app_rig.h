#pragma once

// The whole app on the headless backend, past its splash, and frames of it
// drawn by the SDL painter on the software renderer: what every screen
// benchmark starts from.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "backend/headless/headless_audio.h"
#include "backend/headless/headless_platform.h"
#include "backend/sdl/font.h"
#include "backend/sdl/letterbox.h"
#include "backend/sdl/painter.h"
#include "backend/sdl/sdl_handles.h"
#include "engine/runtime.h"
#include "raw_sdl.h"

namespace bench {

namespace fs = std::filesystem;

constexpr int kW = 640, kH = 1140;

class AppRig {
 public:
  // `name` keeps each benchmark's data folder apart.
  explicit AppRig(const std::string& name, int width = kW, int height = kH)
      : docs(fs::temp_directory_path() / (name + "_" + std::to_string(getpid()))),
        rt(std::make_unique<engine::MemoryStore>(), audio, platform, width, height) {
    rt.resources.setRoot(CASINO_RES_DIR);
    engine::setTextMeasurer(&fonts);
    app::LaunchOptions o;
    o.documentsDir = docs;
    o.featuredServer = "http://127.0.0.1:9/";  // nothing answers: no promotion
    application = std::make_unique<app::App>(rt, std::move(o));
    application->start();
    rt.advance(1600);
  }
  ~AppRig() {
    application.reset();
    engine::setTextMeasurer(nullptr);
    std::error_code ec;
    fs::remove_all(docs, ec);
  }
  AppRig(const AppRig&) = delete;
  AppRig& operator=(const AppRig&) = delete;

  // Opens a scene with no advert in the way and lets its entrance finish.
  void open(const std::string& scene, engine::Ms settle = 600) {
    application->g.turns = 0;
    rt.scenes.gotoScene(scene);
    rt.advance(settle);
  }
  template <class Screen>
  Screen& screen() {
    return *static_cast<Screen*>(rt.scenes.current());
  }
  // The first visible object of that name, depth first from the stage.
  const engine::DisplayObject* find(const std::string& name) const {
    return find(rt.stage.root(), name);
  }
  // A touch at the centre of that object; false when there is none.
  bool tap(const std::string& name) {
    const engine::DisplayObject* o = find(name);
    if (!o) return false;
    rt.stage.tap(o->worldTransform().apply({0, 0}));
    return true;
  }

  // A tap on the close button of any house advert that is up, as a player
  // would: a screen that shows adverts every few rounds is otherwise stuck
  // under one.
  void closeAdverts() {
    for (const char* close : {"houseAd.close", "videoAd.close"}) tap(close);
  }

  fs::path docs;
  backend::headless::RecordingAudio audio;
  backend::headless::RecordingPlatform platform;
  backend::sdl::FontBook fonts;
  engine::Runtime rt;
  std::unique_ptr<app::App> application;

 private:
  static const engine::DisplayObject* find(const engine::DisplayObject& o,
                                           const std::string& name) {
    if (!o.visible) return nullptr;
    if (o.name == name) return &o;
    if (o.kind() != engine::Kind::Group) return nullptr;
    for (const auto& c : static_cast<const engine::Group&>(o).children()) {
      if (const auto* f = find(*c, name)) return f;
    }
    return nullptr;
  }
};

// The desktop's window for the rig's content area: portrait, or turned to
// landscape for a sideways table.
class FrameTarget {
 public:
  FrameTarget(AppRig& rig, bool sideways)
      : rig_(rig),
        width_(static_cast<int>(sideways ? rig.rt.h : rig.rt.w)),
        height_(static_cast<int>(sideways ? rig.rt.w : rig.rt.h)),
        box_(backend::sdl::fitContent(width_, height_, rig.rt.w, rig.rt.h, sideways)),
        surface_(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        painter_(
            std::make_unique<backend::sdl::Painter>(renderer_.get(), rig.fonts, rig.rt.resources)) {
    painter_->setTarget(surface_.get());
  }
  // The painter goes before the renderer its textures belong to.
  ~FrameTarget() { painter_.reset(); }

  // As the desktop draws: only what changed since the last frame, into the
  // frame it keeps. Returns the share of the frame drawn.
  double draw() {
    const double drawn = painter_->drawChanges(rig_.rt.stage.root(), box_.contentToPixels,
                                               box_.scale, SDL_Rect{0, 0, width_, height_});
    SDL_RenderPresent(renderer_.get());
    benchmark::DoNotOptimize(surface_->pixels);
    return drawn;
  }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  AppRig& rig_;
  int width_, height_;
  backend::sdl::Letterbox box_;
  backend::sdl::SurfacePtr surface_;
  backend::sdl::RendererPtr renderer_;
  std::unique_ptr<backend::sdl::Painter> painter_;
};

// Times frames of one state of a screen: each moves the app on 17 ms and
// draws what changed. Whenever `holds` says the next frame would leave the
// state, `renew` brings it back, untimed; `input` (may be empty) is the
// player's touch of each frame, timed with it. Reports the frames' p50 and
// p99 against raw SDL at the same size, and the share of the frame drawn.
inline void timeFrames(benchmark::State& state, AppRig& rig, bool sideways,
                       const std::function<bool()>& holds, const std::function<void()>& renew,
                       const std::function<void(int frame)>& input = {}) {
  FrameTarget target(rig, sideways);
  target.draw();  // textures made before timing
  std::vector<double> ms;
  double drawn = 0;
  for (auto _ : state) {
    if (!holds()) {
      state.PauseTiming();
      renew();
      state.ResumeTiming();
    }
    const double start = cpuMs();
    if (input) input(static_cast<int>(ms.size()));
    rig.rt.advance(17);
    drawn += target.draw();
    ms.push_back(cpuMs() - start);
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["drawn"] = ms.empty() ? 0 : drawn / static_cast<double>(ms.size());
  reportFrames(state, ms, target.width(), target.height());
}

}  // namespace bench
