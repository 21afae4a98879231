// The casino in a browser page: the same app on the canvas, with the page's
// touches, keys, sound and storage. Page options come from the address:
// ?device=NAME (as --device), ?resolution=SHARE (the canvas's share of the
// device's pixels to start with, 0.2 to 1) and, for the browser tests,
// ?automation, which
// stops the real clock and answers the automation protocol through
// casino_automation(). Only with it do ?clock=SECONDS and
// ?featured-server=URL count: a link someone else made must not set the
// player's clock or send the page to another featured-app server.

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/device.h"
#include "backend/headless/automation.h"
#include "backend/sdl/letterbox.h"
#include "backend/web/canvas_painter.h"
#include "backend/web/js_api.h"
#include "backend/web/resolution.h"
#include "backend/web/web_audio.h"
#include "backend/web/web_platform.h"
#include "backend/web/web_store.h"
#include "backend/web/web_text.h"

namespace {

constexpr const char* kResRoot = "/res";
constexpr const char* kDataDir = "/data";
constexpr double kMaxStepMs = 100;
constexpr const char* kResolutionKey = "casino-collection/resolution";

std::optional<std::string> pageValue(const char* name) {
  char* v = casino_page_value(name);
  if (!v) return std::nullopt;
  std::string out(v);
  std::free(v);
  return out;
}

struct Page {
  bool automation = false;
  app::LaunchOptions launch;
  std::optional<std::int64_t> clock;
  double resolution = 1;
};

// The device the page runs on, or the one the address names.
Page readPage() {
  Page p;
  p.automation = casino_page_flag("automation") != 0;
  char* info = nullptr;
  casino_system_info(&info);
  std::istringstream facts(info ? info : "");
  std::free(info);
  std::string model;
  int w = 0, h = 0;
  std::getline(facts, model);
  facts >> w >> h;
  p.launch.model = model.empty() ? "Android Browser" : model;
  p.launch.platformName = model.rfind("iP", 0) == 0 ? "iPhone OS" : "Android";
  p.launch.pixelWidth = w > 0 ? w : 720;
  p.launch.pixelHeight = h > 0 ? h : 1280;
  if (const auto name = pageValue("device")) {
    if (const auto d = app::devicePreset(*name)) {
      p.launch.model = d->model;
      p.launch.platformName = d->platformName;
      p.launch.pixelWidth = d->pixelWidth;
      p.launch.pixelHeight = d->pixelHeight;
    } else {
      std::cerr << "casino: unknown device " << *name << "; using this browser's\n";
    }
  }
  p.launch.documentsDir = std::string(kDataDir) + "/Documents";
  if (const auto r = pageValue("resolution")) p.resolution = std::atof(r->c_str());
  if (!p.automation) return p;
  if (const auto c = pageValue("clock")) {
    char* end = nullptr;
    const long long s = std::strtoll(c->c_str(), &end, 10);
    if (!c->empty() && *end == '\0' && s >= 0) p.clock = s;
  }
  if (auto server = pageValue("featured-server")) {
    if (server->rfind("http://", 0) == 0 || server->rfind("https://", 0) == 0) {
      if (server->back() != '/') server->push_back('/');
      p.launch.featuredServer = *server;
    } else {
      std::cerr << "casino: featured-server takes an http or https address\n";
    }
  }
  return p;
}

// Everything the page keeps alive between frames.
struct WebApp {
  explicit WebApp(Page page)
      : automation(page.automation),
        sounds(kResRoot),
        audio(sounds),
        platform(app::systemInfo(page.launch), page.automation),
        area(app::contentAreaFor(page.launch.model, page.launch.pixelWidth,
                                 page.launch.pixelHeight)),
        rt(openStore(), audio, platform, area.w, area.h),
        painter(text, rt.resources),
        governor(startingShare(page), casino_device_ratio()) {
    rt.resources.setRoot(kResRoot);
    if (page.clock) rt.clock.set(*page.clock);
    // Automation keeps the virtual-time worker, whose completions come on
    // the same frames every time.
    if (!page.automation) usePageWorker(true);
    engine::setTextMeasurer(&text);
    // Downloads are checked by their structure; the page decodes them when
    // it draws them.
    application = std::make_unique<app::App>(rt, std::move(page.launch));
    backend::headless::AutomationHooks hooks;
    hooks.globals = [this] { return application->globalsJson(); };
    hooks.sounds = [this] { return backend::headless::toJson(audio.take()); };
    hooks.services = [this] {
      auto calls = application->calls.take();
      for (; urlsSeen < platform.opened.size(); ++urlsSeen) {
        calls.push_back({{"name", "platform.openUrl"}, {"args", {platform.opened[urlsSeen]}}});
      }
      return calls;
    };
    driver = std::make_unique<backend::headless::Automation>(rt, hooks);
  }
  ~WebApp() { engine::setTextMeasurer(nullptr); }

  static std::unique_ptr<engine::SaveStore> openStore() {
    auto opened =
        backend::web::WebStore::open(backend::web::TextStorage::local(), std::time(nullptr));
    if (!opened.notice.empty()) std::cerr << opened.notice << "\n";
    if (!casino_store_owned()) opened.store->stopPlaying();
    return std::move(opened.store);
  }

  backend::web::WebStore& store() { return static_cast<backend::web::WebStore&>(rt.store()); }

  // Another tab plays the store (it was open first, or was told to play
  // instead): this one stops saving and offers to play here again.
  void playedElsewhere(bool atStart) {
    store().stopPlaying();
    rt.alerts.show("Casino", atStart ? kOpenElsewhere : kNowElsewhere, {"Play here"},
                   [](int) { casino_store_claim(); });
  }
  // This tab took the store: what the other one played is read afresh, and
  // every screen built from here on shows it.
  void playingHere() {
    store().playAgain();
    const std::string scene = rt.scenes.currentName();
    if (scene != "splash" && scene != "homescreen") rt.scenes.gotoScene("homescreen");
  }
  static constexpr const char* kOpenElsewhere =
      "The casino is already open in another tab, and only one tab can play your credits at a "
      "time. Play here instead? The other tab will stop.";
  static constexpr const char* kNowElsewhere =
      "The casino is now played in another tab, so this one has stopped: nothing you do here "
      "is saved. Play here instead? The other tab will stop.";

  template <class Step>
  void guarded(Step&& step) {
    try {
      step();
    } catch (const std::exception& e) {
      rt.reportFailure(e);
    }
  }

  // The page's own worker on the real clock; on virtual time the one whose
  // completions come on the same frames every time. A job under way when it
  // changes is dropped.
  void usePageWorker(bool on) {
    pageWorker = nullptr;
    if (!on) {
      rt.setWorker(std::make_unique<engine::FrameSlicedWorker>(rt.loop));
      return;
    }
    auto worker = std::make_unique<engine::PresenterSlicedWorker>(rt.loop);
    pageWorker = worker.get();
    rt.setWorker(std::move(worker));
  }

  // The background work (the coach's analysis) has no thread here: it runs
  // in the browser's idle time before the next frame, which at rest is most
  // of a frame, its steps stopping short of the next frame by about one
  // step. A frame that drew leaves the browser painting, and gives the work
  // nothing itself; a still frame gives it a few ms, as does any frame once
  // a few have gone by without idle time (or where the browser has no idle
  // callbacks), so that it always moves on.
  static constexpr auto kFrameSlice = std::chrono::milliseconds(4);
  static constexpr double kIdleMarginMs = 3;
  static constexpr int kFramesWithoutIdle = 3;

  void workAfterFrame(bool drew) {
    if (!pageWorker || pageWorker->idle()) return;
    if (!drew || !idleCallbacks || ++framesWithoutIdle >= kFramesWithoutIdle) {
      framesWithoutIdle = 0;
      guarded([&] { pageWorker->runUntil(std::chrono::steady_clock::now() + kFrameSlice); });
    }
    if (pageWorker && !pageWorker->idle()) idleCallbacks = casino_idle_wanted() != 0;
  }

  void idle(double ms) {
    if (!pageWorker || pageWorker->idle() || ms <= kIdleMarginMs) return;
    framesWithoutIdle = 0;
    const auto left = std::chrono::duration<double, std::milli>(ms - kIdleMarginMs);
    guarded([&] {
      pageWorker->runUntil(std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(left));
    });
    if (pageWorker && !pageWorker->idle()) casino_idle_wanted();
  }

  void relayout() {
    int size[2] = {1, 1};
    casino_canvas_size(size, governor.share());
    // A sideways table reads upright on a landscape screen; on a portrait
    // one it stays as composed, for the player to turn the phone.
    const bool turn = rt.sideways && size[0] > size[1];
    if (size[0] == canvasW && size[1] == canvasH && turn == turned) return;
    canvasW = size[0], canvasH = size[1], turned = turn;
    box = backend::sdl::fitContent(canvasW, canvasH, rt.w, rt.h, turned);
    rt.resources.setContentScale(box.scale);
    text.setPixelScale(box.scale);
    painter.invalidate();
  }

  void frame() {
    relayout();
    const double now = casino_now_ms();
    if (!automation || realClock) {
      // Whole milliseconds go to the loop; the rest waits for the next frame.
      carry += std::min(std::max(0.0, now - last), kMaxStepMs);
      const double whole = std::floor(carry);
      carry -= whole;
      guarded([&] { rt.advance(static_cast<engine::Ms>(whole)); });
    }
    last = now;
    relayout();  // a screen may have turned sideways during the frame
    const bool drew =
        painter.draw(rt.stage.root(), box.contentToPixels, box.scale, box.area, canvasW, canvasH);
    if (drew) {
      // The page's timeline shows when each screen was first drawn.
      const std::string scene = rt.scenes.currentName();
      if (scene != shownScene) {
        shownScene = scene;
        casino_mark(("casino:" + scene).c_str());
      }
    }
    adaptResolution(drew, now);
    workAfterFrame(drew);
  }

  // Tests on virtual time keep the resolution they start with. The share a
  // visit settles on is where the next one starts, so that its first moving
  // screen is not slow until the share has dropped again.
  //
  // The splash stands still for a second, before any screen moves: the
  // browser's drawing is measured there, off the page's canvas, so that the
  // share has settled before the home screen slides in. Frames until then
  // do not count: the page is still loading, and its stalls say nothing of
  // how fast it draws.
  void adaptResolution(bool drew, double now) {
    if (automation && !realClock) return;
    const std::string scene = rt.scenes.currentName();
    if (scene.empty() || scene == "splash") {
      if (scene.empty() || rt.scenes.transitioning() || !governor.probing()) return;
      probeHeld = true;
      if (!governor.probe(casino_raster_probe(canvasW, canvasH))) return;
    } else {
      if (probeHeld) casino_raster_probe_end();
      probeHeld = false;
      if (!governor.frame(drew, now)) return;
    }
    canvasW = 0;  // lays out again at the next frame
    if (!automation) {
      casino_storage_set(kResolutionKey, std::to_string(governor.share()).c_str());
    }
  }

  // The page's ?resolution, else where the last visit settled.
  static double startingShare(const Page& page) {
    if (page.resolution > 0.2 && page.resolution <= 1) return page.resolution;
    double share = backend::web::ResolutionGovernor::kHighest;
    if (page.automation) return share;
    if (char* kept = casino_storage_get(kResolutionKey)) {
      share = std::clamp(std::atof(kept), backend::web::ResolutionGovernor::kLowest,
                         backend::web::ResolutionGovernor::kHighest);
      std::free(kept);
    }
    return share;
  }

  // One pointer drives the touch the stage follows; others are ignored until
  // it lifts, as on the phone.
  void pointer(int phase, int id, double x, double y) {
    const engine::Point pixel{x, y};
    guarded([&] {
      if (phase == 0) {
        if (touching) return;
        const auto p = backend::sdl::toContent(box, pixel);
        if (!p) return;
        touching = true, finger = id, lastTouch = *p;
        rt.stage.touch(engine::TouchPhase::Began, *p);
        return;
      }
      if (!touching || id != finger) return;
      if (phase == 1) {
        if (const auto p = backend::sdl::toContent(box, pixel)) {
          lastTouch = *p;
          rt.stage.touch(engine::TouchPhase::Moved, *p);
          return;
        }
        phase = 2;  // a touch that leaves the content area ends at its edge
      }
      touching = false;
      if (phase == 2) {
        rt.stage.touch(engine::TouchPhase::Ended, backend::sdl::toContentClamped(box, pixel));
      } else {
        rt.stage.touch(engine::TouchPhase::Cancelled, lastTouch);
      }
    });
  }

  bool automation;
  bool realClock = false;
  engine::Resources sounds;
  backend::web::WebAudio audio;
  backend::web::WebPlatform platform;
  app::ContentArea area;
  backend::web::WebText text;
  engine::Runtime rt;
  engine::PresenterSlicedWorker* pageWorker = nullptr;  // rt's worker, when it is the page's
  bool idleCallbacks = false;                           // the browser has them (known once asked)
  int framesWithoutIdle = 0;                            // drawn frames since the work last had time
  backend::web::CanvasPainter painter;
  // The canvas's share of the device's pixels.
  backend::web::ResolutionGovernor governor;
  std::unique_ptr<app::App> application;
  std::unique_ptr<backend::headless::Automation> driver;
  std::size_t urlsSeen = 0;
  bool probeHeld = false;  // the page holds the measure's canvases
  backend::sdl::Letterbox box;
  int canvasW = 0, canvasH = 0;
  bool turned = false;
  double last = casino_now_ms(), carry = 0;
  bool touching = false;
  int finger = 0;
  engine::Point lastTouch;
  std::string answer;
  std::string shownScene;
};

std::unique_ptr<WebApp> theApp;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void casino_pointer(int phase, int id, double x, double y) {
  if (theApp) theApp->pointer(phase, id, x, y);
}

EMSCRIPTEN_KEEPALIVE int casino_key(const char* name, int down) {
  if (!theApp) return 0;
  bool consumed = false;
  theApp->guarded([&] {
    consumed = theApp->rt.key(name, down ? engine::KeyPhase::Down : engine::KeyPhase::Up);
  });
  return consumed ? 1 : 0;
}

// The browser's idle period after a frame: ms until the next is due.
EMSCRIPTEN_KEEPALIVE void casino_idle(double ms) {
  if (theApp) theApp->idle(ms);
}

EMSCRIPTEN_KEEPALIVE void casino_store_lost() {
  if (theApp) theApp->guarded([] { theApp->playedElsewhere(false); });
}

EMSCRIPTEN_KEEPALIVE void casino_store_changed() {
  if (theApp) theApp->guarded([] { theApp->store().changedElsewhere(); });
}

EMSCRIPTEN_KEEPALIVE void casino_store_claimed() {
  if (theApp) theApp->guarded([] { theApp->playingHere(); });
}

EMSCRIPTEN_KEEPALIVE void casino_visibility(int hidden) {
  if (!theApp) return;
  casino_audio_suspend(hidden);
  theApp->guarded(
      [&] { theApp->application->lifecycle(hidden ? "applicationSuspend" : "applicationResume"); });
  theApp->last = casino_now_ms();  // a hidden page's time does not rush in at once
}

// One command of the automation protocol; the answer is one line of JSON.
// Two more for the page: "view" (where the content area sits on the canvas)
// and "clock real|virtual" (let the page's clock run, for measurements).
// Without ?automation only "scene" and "view" answer, which change nothing.
EMSCRIPTEN_KEEPALIVE const char* casino_automation(const char* line) {
  if (!theApp) return R"({"ok":false,"error":"not started"})";
  WebApp& a = *theApp;
  const std::string cmd(line);
  nlohmann::json answer;
  try {
    if (cmd == "view") {
      a.relayout();
      answer = {{"ok", true},
                {"content", {a.rt.w, a.rt.h}},
                {"canvas", {a.canvasW, a.canvasH}},
                {"area", {a.box.area.x, a.box.area.y, a.box.area.w, a.box.area.h}},
                {"scale", a.box.scale},
                {"pixelRatio", casino_pixel_ratio()},
                {"turned", a.turned},
                {"sideways", a.rt.sideways},
                {"framesDrawn", a.painter.framesDrawn()},
                {"drawnShare", a.painter.lastDrawnShare()},
                {"backdropItems", a.painter.backdropItems()},
                {"pictureCopies", casino_picture_copies()},
                {"resolution", a.governor.share()}};
    } else if (!a.automation && cmd != "scene") {
      answer = {{"ok", false}, {"error", "not in automation mode"}};
    } else if (cmd == "clock real" || cmd == "clock virtual") {
      const bool real = cmd == "clock real";
      // On the real clock the page's own worker, so that a measure sees
      // what a player's page does.
      if (real != a.realClock) a.usePageWorker(real);
      a.realClock = real;
      a.last = casino_now_ms();
      answer = {{"ok", true}};
    } else {
      answer = a.driver->handle(cmd);
    }
  } catch (const std::exception& e) {
    answer = {{"ok", false}, {"error", e.what()}};
  }
  // A command may change what the tree does not show (the clock's pace and
  // the two questions do not): the next frame is drawn whole.
  const bool changesNothing =
      cmd == "clock real" || cmd == "clock virtual" || cmd == "view" || cmd == "scene";
  if (!changesNothing) a.painter.invalidate();
  a.answer = answer.dump();
  return a.answer.c_str();
}

}  // extern "C"

int main() {
  casino_mark("casino:main");
  try {
    theApp = std::make_unique<WebApp>(readPage());
    casino_mark("casino:built");
    theApp->application->start();
    if (!theApp->store().playing()) theApp->playedElsewhere(true);
    casino_mark("casino:started");
  } catch (const std::exception& e) {
    std::cerr << "casino: could not start: " << e.what() << "\n";
    return 1;
  }
  casino_input_attach();
  emscripten_set_main_loop([] { theApp->frame(); }, 0, false);
  casino_mark("casino:looping");
  return 0;
}
