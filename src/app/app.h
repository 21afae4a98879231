#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/globals.h"
#include "app/sounds.h"
#include "engine/runtime.h"
#include "services/services.h"

namespace app {

// What the launcher knows before start-up: the system's facts and the
// folders.
struct LaunchOptions {
  std::string platformName = "Android";
  std::string model = "Android Phone";
  std::string packageName = "com.casino.collection";
  int pixelWidth = 720, pixelHeight = 1280;
  std::filesystem::path documentsDir;  // downloaded pictures
  std::string featuredServer;          // overrides the setting when not empty
  services::Providers providers;       // tests put their own networks here
  // A full decode of a downloaded picture with the platform's image library.
  services::PictureValidator pictureValidator;
};

// The platform's facts as the launcher found them.
engine::SystemInfo systemInfo(const LaunchOptions& l);

// The running app: shared state, the services bound to their names, the
// audio cues, and the screens.
class App {
 public:
  App(engine::Runtime& rt, LaunchOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Start-up, in its fixed order, ending with the way to the splash screen.
  void start();
  // The platform's life-cycle events ("applicationStart", "applicationSuspend", ...).
  void lifecycle(const std::string& event);

  // Shown at start when the store cannot be written.
  static constexpr const char* kUnsavedTitle = "Casino";
  static constexpr const char* kUnsavedText =
      "Your progress cannot be saved on this device. You can play on, but the credits you win "
      "or lose will not be kept when the game is closed.";

  engine::Runtime& rt;
  Globals g;
  services::CallLog calls;
  Sounds sounds;
  services::Services& svc() { return *services_; }
  bool servicesOpen() const { return static_cast<bool>(services_); }

  nlohmann::json globalsJson() const;
  // Sideways game screens built and not yet left. A sideways screen entered
  // from another (a double-up from its deal screen) is built before the other
  // one's exit, so the turn ends only when the last of them goes.
  int sidewaysScreens = 0;
  // Turns the frame upright at once. A screen built upright calls it: it is
  // built before the sideways table it replaces has left, and what it shows
  // at once (an advert) is laid out for the frame as it stands.
  void endSideways();
  const LaunchOptions& options() const { return options_; }

 private:
  void registerScenes();
  void firstStartDefaults();

  LaunchOptions options_;
  std::unique_ptr<services::Services> services_;
};

// Where each home tile leads.
const char* sceneForTile(int id);

}  // namespace app
