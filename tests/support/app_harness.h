#pragma once

// The whole app on the headless backend and virtual time, driven through
// the automation commands in-process.

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "backend/headless/automation.h"
#include "backend/headless/headless_audio.h"
#include "backend/headless/headless_platform.h"
#include "engine/runtime.h"

namespace testing_support {

class AppHarness {
 public:
  struct Setup {
    double w = 640, h = 1140;
    std::string platformName = "Android";
    std::unique_ptr<engine::SaveStore> store = std::make_unique<engine::MemoryStore>();
    // Nothing answers here, so the daily check fails fast and changes nothing.
    std::string featuredServer = "http://127.0.0.1:9/";
    services::Providers providers;
  };

  AppHarness() : AppHarness(Setup{}) {}
  explicit AppHarness(Setup s)
      : docs_(std::filesystem::temp_directory_path() /
              ("casino-test-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))),
        rt(std::move(s.store), audio, platform, s.w, s.h) {
    rt.resources.setRoot(CASINO_RES_DIR);
    app::LaunchOptions o;
    o.platformName = s.platformName;
    o.documentsDir = docs_;
    o.featuredServer = s.featuredServer;
    o.providers = std::move(s.providers);
    application = std::make_unique<app::App>(rt, std::move(o));
    backend::headless::AutomationHooks hooks;
    hooks.globals = [this] { return application->globalsJson(); };
    hooks.sounds = [this] { return backend::headless::toJson(audio.take()); };
    hooks.services = [this] { return application->calls.take(); };
    automation = std::make_unique<backend::headless::Automation>(rt, hooks);
  }
  ~AppHarness() {
    automation.reset();
    application.reset();
    std::error_code ec;
    std::filesystem::remove_all(docs_, ec);
  }

  // Start-up, then on to the home screen (the splash shows for a second and
  // slides away in 500 ms).
  void startToHome() {
    application->start();
    rt.advance(1600);
  }
  // From the home screen into a game by its tile.
  // Drags the strip until the tile is in the middle, then taps it.
  void openTile(int id) {
    const double shift = 460.0 * id - 160 - g().w1;
    const double y = g().h1 + 20;
    if (shift > 0) {
      cmd("touch began 600 " + std::to_string(y));
      cmd("touch moved " + std::to_string(600 - shift) + " " + std::to_string(y));
      cmd("touch ended " + std::to_string(600 - shift) + " " + std::to_string(y));
      rt.advance(17);
    }
    cmd("tap " + std::to_string(g().w1) + " " + std::to_string(y));
    rt.advance(17);
  }

  nlohmann::json cmd(const std::string& line) { return automation->handle(line); }
  bool ok(const std::string& line) { return cmd(line).value("ok", false); }
  // One field of an answer, as a value of its own (safe to loop over).
  nlohmann::json field(const std::string& line, const std::string& key) {
    auto answer = cmd(line);
    return answer.contains(key) ? answer[key] : nlohmann::json();
  }
  // The names of the service calls since the last look.
  std::vector<std::string> calls() {
    std::vector<std::string> out;
    for (const auto& c : field("services", "calls")) out.push_back(c["name"]);
    return out;
  }
  void advance(engine::Ms ms) { rt.advance(ms); }
  std::string scene() { return rt.scenes.currentName(); }
  double number(const std::string& key) { return engine::getNumber(rt.store(), key); }
  app::Globals& g() { return application->g; }

 private:
  std::filesystem::path docs_;

 public:
  backend::headless::RecordingAudio audio;
  backend::headless::RecordingPlatform platform;
  engine::Runtime rt;
  std::unique_ptr<app::App> application;
  std::unique_ptr<backend::headless::Automation> automation;
};

}  // namespace testing_support
