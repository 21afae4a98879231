#include "app/app.h"

#include <iostream>

#include "app/game_frame.h"
#include "app/scene_registry.h"

namespace app {

namespace {
const char* const kTileScenes[] = {
    "Bingo.game",          "Baccarat.baccarat1", "Blackjack.blackjack",
    "Roulette.rouhome",    "Slot.game",          "VideoPoker.gamedeal",
    "DeucesWild.gamedeal", "Craps.craps",        "Keno.keno1"};
}  // namespace

engine::SystemInfo systemInfo(const LaunchOptions& l) {
  engine::SystemInfo s;
  s.platformName = l.platformName;
  s.model = l.model;
  s.packageName = l.packageName;
  s.pixelWidth = l.pixelWidth;
  s.pixelHeight = l.pixelHeight;
  return s;
}

const char* sceneForTile(int id) {
  return id >= 1 && id <= 9 ? kTileScenes[id - 1] : "";
}

App::App(engine::Runtime& runtime, LaunchOptions options)
    : rt(runtime), sounds(runtime, g), options_(std::move(options)) {}

App::~App() {
  // Screens refer to the services and the shared state; they go first.
  rt.scenes.clear();
}

void App::start() {
  // 1. The desktop has no status bar to hide.
  // 2. The shared globals.
  g.numgames = 9;
  g.turns = 0;
  g.numlines = 5;
  g.numobj = 9;
  g.numthemes = 1;
  g.w = rt.w, g.h = rt.h, g.w1 = rt.w / 2, g.h1 = rt.h / 2;
  g.platformName = options_.platformName;
  // Only Android phones have the back and menu keys the screens answer.
  rt.backAndMenuKeys = g.platformName == "Android";
  // The shared generator, once, from the wall clock's whole seconds: what a
  // screen draws before it first re-seeds (the slot's strips) differs from
  // one launch to the next.
  rt.sharedRandom.seed(static_cast<std::uint64_t>(rt.clock.seconds()));
  // 3. gameId: the package name on Android, elsewhere the store identifier.
  services::Settings settings;
  if (!options_.featuredServer.empty()) settings.featuredServer = options_.featuredServer;
  g.gameId = g.platformName == "Android" ? options_.packageName : settings.storeId;
  // 4. The store is open already; open the services.
  services_ =
      std::make_unique<services::Services>(rt, settings, calls, g.platformName, g.gameId,
                                           options_.documentsDir, std::move(options_.providers));
  if (options_.pictureValidator) {
    services_->dailyAppLib.setPictureValidator(options_.pictureValidator);
  }
  // A video's credits reach `cs` while a game may hold its own copy.
  services_->vungleLib.rewards().onCredited = [this](double amount) {
    if (auto* game = dynamic_cast<GameScreen*>(rt.scenes.current())) game->creditsArrived(amount);
  };
  // 5. The daily featured-app check, with its corner icon kept hidden.
  services_->dailyAppLib.init();
  services_->dailyAppLib.hideIcon();
  // 6. The life-cycle listener: the platform's start signal follows this sequence.
  rt.loop.after(0, [this] { lifecycle("applicationStart"); });
  // 7. Adverts start 100 ms later.
  rt.loop.after(100, [this] { services_->adsLib.init(services::AdsConfig::standard()); });
  // 8. First-start defaults.
  firstStartDefaults();
  // 9. The common sounds.
  g.currentaudio.reset();
  g.homemusic = rt.audio().load("sounds/music.mp3");
  g.btnclick = rt.audio().load("sounds/click.mp3");
  g.levelwin1 = rt.audio().load("sounds/win.mp3");
  g.levellose1 = rt.audio().load("sounds/levellose.mp3");
  // 10. The text font.
  g.textfont = g.platformName == "iPhone OS" || g.platformName == "Mac OS X"
                   ? "Berlin Sans FB Demi"
                   : "berlin-sans-fb-demi";
  // 11. On to the splash screen, drawn in place from the first frame: there
  // is nothing before it to slide from.
  registerScenes();
  rt.scenes.gotoScene("splash");
  // A store played in memory, or saved data that had to be set aside: the
  // player is told once, at start.
  if (!rt.store().persistent()) rt.alerts.show(kUnsavedTitle, kUnsavedText, {"OK"});
  if (!rt.store().startNotice().empty()) {
    rt.alerts.show(kUnsavedTitle, rt.store().startNotice(), {"OK"});
  }
}

void App::endSideways() {
  sidewaysScreens = 0;
  rt.sideways = false;
  rt.alerts.setRotation(0);
}

void App::firstStartDefaults() {
  auto& s = rt.store();
  if (!s.get("highscore")) {
    s.set("highscore", 0.0, true);
    s.set("bet", 0.0, true);
    s.set("sounds", 1.0, true);
  }
  if (!s.get("cs")) s.set("cs", 5000.0, true);
}

void App::lifecycle(const std::string& event) {
  if (event == "applicationStart") {
    services_->networksLib.init(
        services::LeaderboardConfig::standard(services_->settings.leaderboardId));
  }
  // Suspend, resume and exit need nothing: every write is saved when made.
}

void App::registerScenes() {
  app::registerScenes(*this);
}

nlohmann::json App::globalsJson() const {
  nlohmann::json j = {{"numgames", g.numgames},
                      {"turns", g.turns},
                      {"numlines", g.numlines},
                      {"numobj", g.numobj},
                      {"numthemes", g.numthemes},
                      {"w", g.w},
                      {"h", g.h},
                      {"w1", g.w1},
                      {"h1", g.h1},
                      {"platformName", g.platformName},
                      {"gameId", g.gameId},
                      {"textfont", g.textfont},
                      {"clickReplaced", sounds.clickReplaced()}};
  j["currentaudio"] = g.currentaudio ? nlohmann::json(*g.currentaudio) : nlohmann::json(nullptr);
  return j;
}

}  // namespace app
