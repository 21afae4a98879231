#include "backend/sdl/desktop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <string_view>
#include <thread>

#include "backend/sdl/input.h"
#include "backend/sdl/letterbox.h"
#include "backend/sdl/pacer.h"
#include "backend/sdl/painter.h"
#include "backend/sdl/platform.h"
#include "engine/rest_watch.h"

namespace backend::sdl {

namespace {

constexpr Uint64 kMaxStepMs = 100;

struct SemaphoreDeleter {
  void operator()(SDL_sem* s) const { SDL_DestroySemaphore(s); }
};
using SemaphorePtr = std::unique_ptr<SDL_sem, SemaphoreDeleter>;

struct VideoSubsystem {
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  ~VideoSubsystem() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

// Phone-shaped by default; a wished size keeps its shape but fits the display.
SDL_Point windowSize(const DesktopOptions& o, double contentW, double contentH) {
  SDL_Rect usable{0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &usable);
  const double maxW = usable.w * 0.95, maxH = usable.h * 0.85;
  double w = o.pixelWidth, h = o.pixelHeight;
  if (w <= 0 || h <= 0) h = maxH, w = maxH * contentW / contentH;
  const double k = std::min({1.0, maxW / w, maxH / h});
  return {std::max(1, static_cast<int>(w * k)), std::max(1, static_cast<int>(h * k))};
}

SDL_Rect pixelRect(const engine::RectF& r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
          static_cast<int>(std::lround(r.y + r.h)) - y0};
}

// A texture of the window's size that keeps the last frame for a renderer
// whose window does not keep it.
struct KeptFrame {
  TexturePtr texture;
  int w = 0, h = 0;
  // Whether the texture already fits w x h (false: made anew, or none).
  bool fits(SDL_Renderer* r, int width, int height) {
    if (texture && w == width && h == height) return true;
    texture.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    std::max(1, width), std::max(1, height)));
    w = width, h = height;
    return false;
  }
};

// Whether an "accelerated" renderer is OpenGL rasterised on the processor.
bool drawsOnTheProcessor(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name ||
      std::string_view(info.name).find("opengl") == std::string_view::npos) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string_view n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != n.npos || n.find("softpipe") != n.npos ||
         n.find("Software Rasterizer") != n.npos;
}

struct View {
  int outW = 0, outH = 0, winW = 0, winH = 0;
  bool sideways = false;
  bool operator==(const View&) const = default;
};

}  // namespace

int runDesktop(engine::Runtime& rt, const DesktopOptions& o) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  VideoSubsystem video;
  if (!video.ok) {
    std::cerr << "desktop: no video: " << SDL_GetError() << "\n";
    return 1;
  }
  const SDL_Point size = windowSize(o, rt.w, rt.h);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  WindowPtr window(SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.x, size.y, flags));
  if (!window) {
    std::cerr << "desktop: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  RendererPtr renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (renderer && drawsOnTheProcessor(renderer.get())) {
    // OpenGL on the processor (Mesa's llvmpipe, as under Xvfb) would copy the
    // whole window for each change; SDL's own renderer and the window's plain
    // framebuffer send only the areas drawn.
    renderer.reset();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    std::cerr << "desktop: no renderer: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer.get(), &info);
  const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Completions posted by the workers wake a loop that rests.
  const Uint32 wakeEvent = SDL_RegisterEvents(1);
  // SDL's drivers without a display (dummy, offscreen) cannot wait for
  // events: SDL_WaitEventTimeout polls them every millisecond. They bring no
  // input of their own, so a rest there waits on a semaphore the wakes post.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool headless =
      driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen");
  SemaphorePtr wakes(headless ? SDL_CreateSemaphore(0) : nullptr);
  auto wake = [wakeEvent, sem = wakes.get()] {
    SDL_Event e{};
    e.type = wakeEvent;
    SDL_PushEvent(&e);
    if (sem) SDL_SemPost(sem);
  };
  rt.loop.setWaker(wake);
  if (o.driver) o.driver->setWaker(wake);

  std::unique_ptr<FontBook> ownFonts;
  FontBook* fonts = o.fonts;
  if (!fonts) {
    ownFonts = std::make_unique<FontBook>();
    fonts = ownFonts.get();
    engine::setTextMeasurer(fonts);
  }
  auto* platform = dynamic_cast<SdlPlatform*>(&rt.platform());
  {
    // The painter's textures go before the renderer.
    Painter painter(renderer.get(), *fonts, rt.resources);
    painter.holdReadAhead();
    InputMapper input(rt);
    View view;
    Letterbox box;
    bool turned = false;
    // A phone turned sideways: the window turns with the table, as far as
    // the display allows, unless the player made it full-screen or maximised.
    auto turnWindow = [&] {
      if (rt.sideways == turned) return;
      turned = rt.sideways;
      if (SDL_GetWindowFlags(window.get()) &
          (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) {
        return;
      }
      int x = 0, y = 0, w = 0, h = 0;
      SDL_GetWindowPosition(window.get(), &x, &y);
      SDL_GetWindowSize(window.get(), &w, &h);
      SDL_Rect usable{0, 0, 1280, 800};
      SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.get()), &usable);
      const engine::Size limits = turnLimits(usable.w, usable.h);
      const engine::Size next = turnedWindow(w, h, turned, limits.w, limits.h);
      // The window turns about its centre, as a phone does in the hand.
      const engine::RectF to =
          keepCentre({double(x), double(y), double(w), double(h)}, next,
                     {double(usable.x), double(usable.y), double(usable.w), double(usable.h)});
      SDL_SetWindowSize(window.get(), static_cast<int>(next.w), static_cast<int>(next.h));
      SDL_SetWindowPosition(window.get(), static_cast<int>(to.x), static_cast<int>(to.y));
    };
    auto relayout = [&] {
      turnWindow();
      View now;
      SDL_GetRendererOutputSize(renderer.get(), &now.outW, &now.outH);
      SDL_GetWindowSize(window.get(), &now.winW, &now.winH);
      now.sideways = rt.sideways;
      if (now == view) return;
      view = now;
      box = fitContent(view.outW, view.outH, rt.w, rt.h, view.sideways);
      input.setView(box, view.outW, view.outH, view.winW, view.winH);
      rt.resources.setContentScale(box.scale);
      fonts->setPixelScale(box.scale);
    };
    // A handler that fails (a store that cannot be written) is reported to
    // the player; the window stays open.
    auto guarded = [&rt](auto&& step) {
      try {
        step();
      } catch (const std::exception& ex) {
        rt.reportFailure(ex);
      }
    };
    using Clock = std::chrono::steady_clock;
    auto micros = [start = Clock::now()] {
      return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    };
    KeptFrame kept;
    FramePacer pacer;
    engine::RestWatch rest(rt.loop, rt.stage.root());
    std::uint64_t layoutKey = 0;
    Uint64 last = SDL_GetTicks64();
    Uint64 rested = 0;  // ms waited for input, which the loop's time makes up
    bool running = true;
    bool firstShown = false;
    while (running) {
      relayout();
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        bool open = true;
        if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET ||
            e.type == SDL_RENDER_DEVICE_RESET) {
          rest.invalidate();
          painter.invalidate();
        }
        if (e.type != wakeEvent) guarded([&] { open = input.handle(e); });
        running = open && running;
      }
      const Uint64 now = SDL_GetTicks64();
      const Uint64 step = std::min(now - last, kMaxStepMs + rested);
      auto leaving = [&] {
        return !running || rt.exitRequested || (platform && platform->exitRequested());
      };
      // A millisecond at a time, so that no frame runs after one asks to leave.
      for (Uint64 ms = 0; ms < step && !leaving(); ++ms) guarded([&] { rt.advance(1); });
      last = now;
      rested = 0;
      if (leaving()) break;
      bool driven = true;
      if (o.driver) guarded([&] { driven = o.driver->step(); });
      if (!driven || leaving()) break;
      relayout();  // a screen may have turned sideways during the frame
      if (auto soon = rt.resources.takeExpected(); !soon.empty()) painter.prefetch(soon);
      painter.adoptReadAhead();  // the textures too are made before they are shown
      // The software renderer draws into the window's surface, which keeps
      // the last frame (a resize replaces it); any other renderer draws into
      // a texture that keeps it, copied to the window at each change. The
      // painter then finds what changed itself, which tells the rest too.
      if (software) {
        painter.setTarget(SDL_GetWindowSurface(window.get()));
      } else if (!kept.fits(renderer.get(), view.outW, view.outH)) {
        painter.invalidate();
      }
      if (software || kept.texture) {
        if (!software) SDL_SetRenderTarget(renderer.get(), kept.texture.get());
        const double drawn = painter.drawChanges(rt.stage.root(), box.contentToPixels, box.scale,
                                                 pixelRect(box.area));
        if (!software) {
          SDL_SetRenderTarget(renderer.get(), nullptr);
          if (drawn > 0) SDL_RenderCopy(renderer.get(), kept.texture.get(), nullptr, nullptr);
        }
        if (drawn > 0 && software) {
          // Only the areas drawn go to the screen (under X a whole window's
          // pixels a frame cost more than drawing a blinking prompt).
          SDL_RenderFlush(renderer.get());
          const auto& areas = painter.drawnAreas();
          SDL_UpdateWindowSurfaceRects(window.get(), areas.data(), static_cast<int>(areas.size()));
        } else if (drawn > 0) {
          SDL_RenderPresent(renderer.get());
        }
        rest.noteFrame(drawn > 0);
      } else {
        // No kept frame: every frame that shows anything new is drawn whole.
        // The window's size and replaced pictures change the picture too.
        layoutKey = static_cast<std::uint64_t>(view.outW) << 40 ^
                    static_cast<std::uint64_t>(view.outH) << 20 ^ (view.sideways ? 1u : 0u) ^
                    rt.resources.version() << 1;
        if (rest.needsDraw(layoutKey)) {
          painter.invalidate();
          painter.drawChanges(rt.stage.root(), box.contentToPixels, box.scale, pixelRect(box.area));
          SDL_RenderPresent(renderer.get());
        }
      }
      // The first frame is on the screen (every loop draws its first).
      if (!firstShown) {
        firstShown = true;
        painter.releaseReadAhead();
        if (o.firstFrameShown) guarded(o.firstFrameShown);
      }
      engine::Ms idle = rest.restFor();
      if (o.driver && o.driver->restLimit() >= 0) idle = std::min(idle, o.driver->restLimit());
      if (idle > 0) {
        // Nothing moves: sleep until input, a completion or the next timer.
        const Uint64 before = SDL_GetTicks64();
        if (wakes) {
          if (SDL_SemWaitTimeout(wakes.get(), static_cast<Uint32>(idle)) == 0) {
            while (SDL_SemTryWait(wakes.get()) == 0) {
            }
          }
        } else {
          SDL_WaitEventTimeout(nullptr, static_cast<int>(idle));
        }
        rested = SDL_GetTicks64() - before;
        pacer.restart();
        continue;
      }
      const double drawnAt = micros();
      const double next = drawnAt + pacer.waitAfterFrame(drawnAt);
      // A driver's advance that ends while the loop waits for its next
      // frame is answered when it ends, not a frame later.
      while (o.driver && running) {
        const engine::Ms limit = o.driver->restLimit();
        if (limit < 0 || next - micros() <= limit * 1000.0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(limit));
        bool driven = true;
        guarded([&] { driven = o.driver->step(); });
        running = driven && !leaving();
      }
      const double wait = next - micros();
      if (running && wait > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(wait));
      }
    }
  }
  rt.loop.setWaker({});
  if (o.driver) o.driver->setWaker({});
  if (ownFonts) engine::setTextMeasurer(nullptr);
  return 0;
}

}  // namespace backend::sdl
