// The casino program: the desktop window, or the automation mode that runs
// headless on virtual time and answers commands on standard input (or, with
// --window, drives the real window on the real clock).

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/device.h"
#include "app/res_dir.h"
#include "backend/headless/automation.h"
#include "backend/headless/automation_window.h"
#include "backend/headless/headless_audio.h"
#include "backend/headless/headless_platform.h"
#include "backend/headless/logged_audio.h"
#include "backend/sdl/audio.h"
#include "backend/sdl/desktop.h"
#include "backend/sdl/font.h"
#include "backend/sdl/image_library.h"
#include "backend/sdl/platform.h"
#include "backend/sdl/screenshot.h"
#include "games/odds.h"

namespace {

// An empty dataDir or resDir means "not given"; parse() fills in the defaults once all arguments
// are read.
struct Options {
  bool automation = false;
  bool window = false;  // with automation: the real window build, on the real clock
  std::filesystem::path dataDir;
  std::filesystem::path resDir;  // found beside the program when not given
  app::DevicePreset device = app::defaultDevice();
  // Replaces the device's platform name only; model and pixel size still come from the device.
  std::optional<std::string> platform;
  std::optional<std::int64_t> clock;
  std::string featuredServer;
  bool fullscreen = false;
  // --odds and what follows it: the house's numbers instead of the game.
  std::optional<std::vector<std::string>> odds;
};

void usage(std::ostream& out) {
  out << "usage: casino [--automation [--window]] [--data-dir DIR] [--device "
         "ipad|iphone|iphone-tall|"
         "android-tall|android]\n"
         "              [--platform NAME] [--clock SECONDS] [--featured-server URL]\n"
         "              [--res-dir DIR] [--fullscreen]\n"
         "       casino --odds [GAME] [--hand CARDS]\n"
         "       casino --version\n";
}

// Takes XDG_DATA_HOME, then HOME, then the current folder; a variable set to nothing counts as
// unset. With only HOME=/root the result is /root/.local/share/casino-collection.
std::filesystem::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "casino-collection";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "casino-collection";
  }
  return std::filesystem::current_path() / "casino-data";
}

// Returns the options, or nothing after printing why they are wrong.
std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read the value as an
    // option. Whatever follows is taken, even a word that starts with dashes.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) {
        std::cerr << "casino: " << a << " needs a value\n";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    // Everything after --odds belongs to the odds tool and is not checked here; options before it
    // have already been read.
    if (a == "--odds") {
      o.odds = std::vector<std::string>(argv + i + 1, argv + argc);
      break;
    }
    if (a == "--automation") {
      o.automation = true;
    } else if (a == "--window") {
      o.window = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      usage(std::cout);
      std::exit(0);
    } else if (a == "--version") {
      std::cout << "casino " << CASINO_VERSION << "\n";
      std::exit(0);
    } else if (a == "--data-dir" || a == "--res-dir" || a == "--device" || a == "--platform" ||
               a == "--clock" || a == "--featured-server") {
      auto v = value();
      if (!v) return std::nullopt;
      if (a == "--data-dir") {
        o.dataDir = *v;
      } else if (a == "--res-dir") {
        o.resDir = *v;
      } else if (a == "--device") {
        auto d = app::devicePreset(*v);
        if (!d) {
          std::cerr << "casino: unknown device " << *v << "\n";
          return std::nullopt;
        }
        o.device = *d;
      } else if (a == "--platform") {
        o.platform = *v;
      } else if (a == "--clock") {
        char* end = nullptr;
        const long long s = std::strtoll(v->c_str(), &end, 10);
        // strtoll leaves end at the first character it did not read, so "12s" fails on the "s". An
        // empty value would leave end at the terminator and pass as 0, hence the test of its own.
        if (v->empty() || *end != '\0' || s < 0) {
          std::cerr << "casino: --clock takes whole seconds\n";
          return std::nullopt;
        }
        o.clock = s;
      } else {
        // rfind with position 0 matches at the very start only, so a scheme further inside the
        // text does not count.
        if (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0) {
          std::cerr << "casino: --featured-server takes an http or https address\n";
          return std::nullopt;
        }
        // The stored address ends in a slash whether or not one was typed: an ending of "/api"
        // becomes "/api/". The check above proved the text non-empty, which back() needs.
        if (v->back() != '/') v->push_back('/');
        o.featuredServer = *v;
      }
    } else {
      std::cerr << "casino: unknown option " << a << "\n";
      usage(std::cerr);
      return std::nullopt;
    }
  }
  // Checked after the loop, so the two options may come in either order.
  if (o.window && !o.automation) {
    std::cerr << "casino: --window goes with --automation\n";
    return std::nullopt;
  }
  if (o.dataDir.empty()) o.dataDir = defaultDataDir();
  // The house's numbers need no art.
  if (o.resDir.empty() && !o.odds) {
    const auto dir = app::programDir(argv[0]);
    if (auto found = app::findResDir(dir)) {
      o.resDir = *found;
    } else {
      std::cerr << "casino: no generated resources beside the program; looked in";
      for (const auto& c : app::resDirCandidates(dir)) std::cerr << ' ' << c.string();
      std::cerr << " (build the assets target, or give --res-dir DIR)\n";
      return std::nullopt;
    }
  }
  return o;
}

// SDL's video, started early; the desktop's own start of it then only counts
// (a failure is told there).
struct EarlyVideo {
  // The start happens as the object is constructed. SDL counts the starts of a subsystem, so the
  // destructor gives back just this one and must do so only if it succeeded; a copy would give it
  // back twice.
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  EarlyVideo() = default;
  EarlyVideo(const EarlyVideo&) = delete;
  EarlyVideo& operator=(const EarlyVideo&) = delete;
  ~EarlyVideo() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

// May run on a second thread, as main() does for the window. A notice does not stop the launch,
// while an exception travels on to main().
std::unique_ptr<engine::SaveStore> openStore(const std::filesystem::path& dataDir) {
  auto opened = engine::SqliteStore::open(dataDir / "casino.db");
  if (!opened.notice.empty()) std::cerr << opened.notice << "\n";
  // A member is not moved out by a plain return, and a unique_ptr cannot be copied.
  return std::move(opened.store);
}

app::LaunchOptions launchOptions(const Options& o) {
  app::LaunchOptions l;
  l.platformName = o.platform.value_or(o.device.platformName);
  l.model = o.device.model;
  l.pixelWidth = o.device.pixelWidth;
  l.pixelHeight = o.device.pixelHeight;
  l.documentsDir = o.dataDir / "Documents";
  l.featuredServer = o.featuredServer;
  // A downloaded picture replaces the old one only when it really decodes.
  l.pictureValidator = [](const std::filesystem::path& file) {
    // Decodes the whole file just to see whether it works; the picture itself is dropped.
    return backend::sdl::loadPicture(file.string()) != nullptr;
  };
  return l;
}

// Start-up writes the first-start values; a store that refuses them is told
// plainly instead of ending in an uncaught error.
bool startApp(app::App& application) {
  try {
    application.start();
    return true;
  } catch (const std::exception& e) {
    std::cerr << "casino: could not start: " << e.what() << "\n";
    return false;
  }
}

// The automation's `screenshot`: the frame drawn again by the software renderer.
std::function<std::string(const std::string&)> screenshotOf(engine::Runtime& rt,
                                                            backend::sdl::FontBook& fonts) {
  // Holds references, so rt and fonts must outlive the returned function. An empty result means
  // success, which is why a failure without a message gets a text below.
  return [&rt, &fonts](const std::string& path) {
    std::string err;
    if (!backend::sdl::renderToPng(rt.stage.root(), rt.w, rt.h, rt.sideways, 1.0, path, fonts,
                                   rt.resources, &err)) {
      return err.empty() ? std::string("screenshot failed") : err;
    }
    return std::string();
  };
}

// Audio, platform and fonts are declared before the runtime that uses them, so they are destroyed
// after it. The launch options are read for the area and the system info before they are moved
// into the app.
int runAutomation(const Options& o, std::unique_ptr<engine::SaveStore> store) {
  app::LaunchOptions launch = launchOptions(o);
  const app::ContentArea area =
      app::contentAreaFor(launch.model, launch.pixelWidth, launch.pixelHeight);
  backend::headless::RecordingAudio audio;
  backend::headless::RecordingPlatform platform(app::systemInfo(launch));
  backend::sdl::FontBook fonts;
  engine::setTextMeasurer(&fonts);
  engine::Runtime rt(std::move(store), audio, platform, area.w, area.h);
  rt.resources.setRoot(o.resDir);
  // Set before the app is built, so start-up already sees the chosen time.
  if (o.clock) rt.clock.set(*o.clock);
  // Index of the first address not yet reported. The list of opened addresses keeps growing: after
  // two openings a `services` command reports both and leaves 2 here, and the next one starts from
  // there.
  std::size_t urlsSeen = 0;
  int result = 0;
  {
    // The inner block ends the app and the automation before the text measurer is taken away.
    app::App application(rt, std::move(launch));
    if (!startApp(application)) return 1;
    backend::headless::AutomationHooks hooks;
    hooks.globals = [&] { return application.globalsJson(); };
    hooks.sounds = [&] { return backend::headless::toJson(audio.take()); };
    hooks.services = [&] {
      auto calls = application.calls.take();
      // Opened addresses are recorded, never launched.
      for (; urlsSeen < platform.opened.size(); ++urlsSeen) {
        calls.push_back({{"name", "platform.openUrl"}, {"args", {platform.opened[urlsSeen]}}});
      }
      return calls;
    };
    hooks.screenshot = screenshotOf(rt, fonts);
    backend::headless::Automation automation(rt, hooks);
    result = automation.run(std::cin, std::cout);
  }
  engine::setTextMeasurer(nullptr);
  return result;
}

int runWindow(const Options& o, std::unique_ptr<engine::SaveStore> store) {
  app::LaunchOptions launch = launchOptions(o);
  const app::ContentArea area =
      app::contentAreaFor(launch.model, launch.pixelWidth, launch.pixelHeight);
  engine::Resources sounds(o.resDir);
  backend::sdl::SdlAudio sdlAudio(sounds);
  // Wraps the real audio, so the runtime plays through this object and the `sounds` command can
  // read from it.
  backend::headless::LoggedAudio audio(sdlAudio);
  // Driven by automation, addresses are recorded, never opened.
  std::vector<std::string> opened;
  backend::sdl::SdlPlatform::Opener opener;
  if (o.automation) {
    opener = [&opened](const std::string& url) {
      opened.push_back(url);
      return true;
    };
  }
  backend::sdl::SdlPlatform platform(app::systemInfo(launch), opener);
  backend::sdl::FontBook fonts;
  engine::setTextMeasurer(&fonts);
  int result = 0;
  {
    engine::Runtime rt(std::move(store), audio, platform, area.w, area.h);
    rt.resources.setRoot(o.resDir);
    if (o.clock) rt.clock.set(*o.clock);
    // Handed over before the app exists, so that start-up already runs with this worker.
    rt.setWorker(engine::makePlatformWorker(rt.loop));
    app::App application(rt, std::move(launch));
    if (!startApp(application)) return 1;
    backend::sdl::DesktopOptions d;
    d.title = "The Grand Casino Collection";
    d.fullscreen = o.fullscreen;
    d.fonts = &fonts;
    // The splash shows neither text nor needs sound: their libraries open
    // once it is on the screen.
    d.firstFrameShown = [&sdlAudio, &fonts] {
      sdlAudio.start();
      fonts.openInBackground();
    };
    // Declared after the app, so it is destroyed first; its hooks refer to the app.
    std::optional<backend::headless::WindowAutomation> automation;
    if (o.automation) {
      backend::headless::AutomationHooks hooks;
      hooks.globals = [&] { return application.globalsJson(); };
      hooks.sounds = [&] { return backend::headless::toJson(audio.take()); };
      // The lambda keeps its own count of reported addresses between calls, which is why it is
      // mutable.
      hooks.services = [&, seen = std::size_t{0}]() mutable {
        auto calls = application.calls.take();
        for (; seen < opened.size(); ++seen) {
          calls.push_back({{"name", "platform.openUrl"}, {"args", {opened[seen]}}});
        }
        return calls;
      };
      hooks.screenshot = screenshotOf(rt, fonts);
      automation.emplace(rt, std::move(hooks), 0, std::cout);
      // A plain pointer into the optional above, which lives until runDesktop() has returned.
      d.driver = &*automation;
    }
    result = backend::sdl::runDesktop(rt, d);
  }
  engine::setTextMeasurer(nullptr);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parse(argc, argv);
  if (!options) return 2;
  // Comes before the manifest check because parse() leaves resDir empty in this mode unless it was
  // given.
  if (options->odds) return games::odds::runOdds(*options->odds, std::cout, std::cerr);
  // Also covers a folder given with --res-dir, which parse() takes unchecked.
  if (!std::filesystem::is_regular_file(options->resDir / "manifest.txt")) {
    std::cerr << "casino: no generated resources in " << options->resDir
              << " (build the assets target)\n";
    return 2;
  }
  const bool window = !options->automation || options->window;
  // Lives until main() returns, so the early start of video is given back only after the window's
  // run has ended.
  std::optional<EarlyVideo> video;
  std::unique_ptr<engine::SaveStore> store;
  try {
    if (window) {
      // The window's video starts while the store opens: each takes about
      // half a millisecond of the way to the first frame.
      auto opening = std::async(std::launch::async, openStore, options->dataDir);
      video.emplace();
      // Waits for the other thread and rethrows here whatever openStore() threw, so one handler
      // serves both branches.
      store = opening.get();
    } else {
      store = openStore(options->dataDir);
    }
  } catch (const std::exception& e) {
    std::cerr << "casino: " << e.what() << "\n";
    return 1;
  }
  return window ? runWindow(*options, std::move(store)) : runAutomation(*options, std::move(store));
}
