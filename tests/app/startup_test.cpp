/*
 * Launches the app inside AppHarness and checks what a player finds: the stored values, the alerts
 * about saving, the order of services, and the splash giving way to the home screen. A test that
 * needs particular saved data fills Setup's store first and then moves Setup into the harness,
 * because start() reads that store. After that advance() moves the app's time on in milliseconds,
 * so the checks between two calls pin down when something happens. The content area is worked out
 * by a plain function and is tested without a harness.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/device.h"
#include "support/app_harness.h"

namespace {

using testing_support::AppHarness;

// All checks run straight after start(), with no advance() between, so the defaults have to be
// written inside start() itself and not by a later timer.
TEST(Startup, FirstLaunchStoresTheDefaultsBeforeTheSplashShows) {
  AppHarness h;
  std::optional<engine::Value> csWhenSplashBuilt;
  h.application->start();
  // Start-up asks for the splash at its last step; the store is complete by then.
  EXPECT_EQ(h.scene(), "splash");
  EXPECT_EQ(h.number("cs"), 5000);
  EXPECT_EQ(h.number("highscore"), 0);
  EXPECT_EQ(h.number("bet"), 0);
  EXPECT_EQ(h.number("sounds"), 1);
  EXPECT_EQ(h.rt.store().get("preInstalled"), engine::Value(false));
  EXPECT_EQ(h.g().turns, 0);
  EXPECT_EQ(h.g().textfont, "berlin-sans-fb-demi");
  EXPECT_EQ(h.g().gameId, "com.casino.collection");
}

// Each key is judged by itself, so one missing value doesn't reset the others. A stored 0 counts
// as present: sounds saved as 0 stays 0, while absent sounds become 1. The balance of 62.5 shows
// that fractions survive a launch.
TEST(Startup, DefaultsAreWrittenOnlyForWhatIsAbsent) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, engine::Value>> stored;
    double cs, highscore, bet, sounds;
  };
  const Case cases[] = {
      {"highscore but no cs",
       {{"highscore", 900.0}, {"sounds", 0.0}, {"bet", 7.0}},
       5000,
       900,
       7,
       0},
      {"cs but no highscore", {{"cs", 1234.0}}, 1234, 0, 0, 1},
      {"a later launch",
       {{"cs", 62.5}, {"highscore", 8000.0}, {"sounds", 0.0}, {"bet", 0.0}},
       62.5,
       8000,
       0,
       0},
  };
  for (const Case& c : cases) {
    AppHarness::Setup s;
    for (const auto& [k, v] : c.stored) s.store->set(k, v, true);
    AppHarness h(std::move(s));
    h.application->start();
    EXPECT_EQ(h.number("cs"), c.cs) << c.what;
    EXPECT_EQ(h.number("highscore"), c.highscore) << c.what;
    EXPECT_EQ(h.number("bet"), c.bet) << c.what;
    EXPECT_EQ(h.number("sounds"), c.sounds) << c.what;
  }
}

// A store whose writes stay in memory (its file cannot be written).
class UnsavedStore final : public engine::SaveStore {
 public:
  std::optional<engine::Value> get(const std::string& key) const override {
    return values_.get(key);
  }
  void set(const std::string& key, const engine::Value& v, bool now) override {
    values_.set(key, v, now);
  }
  std::vector<std::pair<std::string, engine::Value>> all() const override { return values_.all(); }
  // This answer is what sets the class apart from the MemoryStore it forwards to, and the unsaved
  // alert in the test below depends on it.
  bool persistent() const override { return false; }

 private:
  engine::MemoryStore values_;
};

TEST(Startup, AStoreThatCannotBeSavedIsPlayedAndThePlayerToldOnce) {
  AppHarness::Setup s;
  s.store = std::make_unique<UnsavedStore>();
  s.store->set("cs", 1234.0, true);
  s.store->set("highscore", 2000.0, true);
  AppHarness h(std::move(s));
  h.application->start();
  const auto* a = h.rt.alerts.top();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->title, app::App::kUnsavedTitle);
  EXPECT_EQ(a->text, app::App::kUnsavedText);
  EXPECT_EQ(a->buttons, std::vector<std::string>{"OK"});
  // Long enough for the splash's one second and the slide after it, which shows that an open alert
  // doesn't hold up the change of screen.
  h.advance(1600);
  // The alert stays over the home screen until it is answered, and only it.
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(h.rt.alerts.count(), 1u);
  ASSERT_TRUE(h.ok("answer OK"));
  EXPECT_EQ(h.number("cs"), 1234);
  // The game has to open with the balance from the unsaved store, and the alert must not return on
  // the way.
  h.openTile(3);
  h.advance(1000);
  EXPECT_EQ(h.field("text balance", "text"), "$1234");
  EXPECT_EQ(h.rt.alerts.count(), 0u);
}

// Two launches share one path. The first finds the empty file, moves it aside and starts afresh;
// the second finds the store that the first one left and has nothing to tell. The harness is
// destroyed at the end of the first pass, so the path is opened again only after that launch is
// over.
TEST(Startup, SavedDataSetAsideIsToldOnceOnScreen) {
  const auto dir = std::filesystem::temp_directory_path() / "casino-startup-damaged";
  // A run that stopped at a failed ASSERT leaves its folder behind, and an old store in it would
  // spoil the first pass.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto path = dir / "casino.db";
  std::ofstream(path).flush();  // an empty file, which the app never leaves
  for (const bool first : {true, false}) {
    AppHarness::Setup s;
    s.store = engine::SqliteStore::open(path).store;
    AppHarness h(std::move(s));
    h.application->start();
    h.advance(1600);
    const auto* a = h.rt.alerts.top();
    if (!first) {
      EXPECT_EQ(a, nullptr) << "told once";
      break;
    }
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->title, app::App::kUnsavedTitle);
    const std::string text = a->text;
    // rfind with position 0 matches only at the start, so this is a prefix test. The rest of the
    // file name after "damaged-" is left open.
    EXPECT_EQ(text.rfind("Your saved game could not be opened (it is empty), so a fresh one was "
                         "started. Nothing could be read from it: you start again with 5000 "
                         "credits. The old file lies at " +
                             (dir / "casino.db.damaged-").string(),
                         0),
              0u)
        << text;
    EXPECT_EQ(a->buttons, std::vector<std::string>{"OK"});
    ASSERT_TRUE(h.ok("answer OK"));
    EXPECT_EQ(h.number("cs"), 5000);
  }
  std::filesystem::remove_all(dir);
}

// iPads get a fixed 720x960, and the iPhone and iPod cases keep their pixel size. The others are
// 640 wide, with a height chosen by shape: 1000x1720 is 1.72 times as high as wide and still gets
// 1024, while 1000x1721 gets 1140.
TEST(Startup, ContentAreaByDeviceClass) {
  struct Case {
    const char* model;
    int pw, ph, w, h;
  };
  for (const Case& c :
       {Case{"iPad", 768, 1024, 720, 960}, Case{"iPad Pro", 2048, 2732, 720, 960},
        Case{"iPhone", 640, 1136, 640, 1136}, Case{"iPod touch", 640, 960, 640, 960},
        Case{"Nexus", 720, 1280, 640, 1140}, Case{"Nexus", 768, 1024, 640, 1024},
        Case{"Phone", 1000, 1720, 640, 1024}, Case{"Phone", 1000, 1721, 640, 1140}}) {
    const auto a = app::contentAreaFor(c.model, c.pw, c.ph);
    EXPECT_EQ(a.w, c.w) << c.model << " " << c.pw << "x" << c.ph;
    EXPECT_EQ(a.h, c.h) << c.model << " " << c.pw << "x" << c.ph;
  }
}

// Reading calls() also empties it, so each expectation lists just what was started since the
// previous read. The steps add up to 17 + 66 + 17 = 100 ms, and the empty list at 83 ms shows that
// adverts don't start early.
TEST(Startup, ServicesStartInOrderAndAdvertsOnlyAfterTheSplashWasAsked) {
  AppHarness h;
  h.application->start();
  auto names = [&] { return h.calls(); };
  EXPECT_EQ(names(), (std::vector<std::string>{"dailyAppLib.init", "dailyAppLib.hideIcon"}));
  h.advance(17);
  EXPECT_EQ(names(), (std::vector<std::string>{"networksLib.init"}));
  h.advance(66);
  EXPECT_TRUE(names().empty());
  h.advance(17);  // 100 ms after launch
  EXPECT_EQ(names(), (std::vector<std::string>{"adsLib.init"}));
}

TEST(Startup, SplashShowsForASecondThenSlidesHome) {
  AppHarness h;
  h.application->start();
  h.advance(17);
  // In place from the first frame, not sliding in from black.
  // The answer is kept: a loop over a part of a temporary would read freed memory.
  const auto tree = h.cmd("tree");
  for (const auto& o : tree["objects"]) {
    if (o["name"] == "splash") {
      EXPECT_NEAR(o["x"].get<double>(), h.rt.w / 2, 1e-6);
    }
  }
  h.advance(283);
  EXPECT_EQ(h.scene(), "splash");
  auto sounds = h.field("sounds", "sounds");
  // Fatal on purpose, since the next lines index the first sound.
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["sound"], "sounds/music.mp3");
  EXPECT_EQ(sounds[0]["loops"], -1);
  EXPECT_NE(h.g().stopsound, 0);
  // 17 + 283 + 700 makes 1000 ms. The current scene changes at once, but the splash object lives
  // until its slide ends, so find() still returns it here and gives null 500 ms later.
  h.advance(700);  // one second after the splash was built
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_NE(h.rt.scenes.find("splash"), nullptr);  // still sliding out
  h.advance(500);
  EXPECT_EQ(h.rt.scenes.find("splash"), nullptr);
}

}  // namespace

namespace {

// Text is read as a number, so "1" plays the music and "0" doesn't; "on" holds no number and
// counts as off.
TEST(Startup, SoundsStoredAsTextCountByTheirNumber) {
  for (const auto& [stored, heard] :
       {std::pair{engine::Value(std::string("1")), true},
        std::pair{engine::Value(std::string("0")), false}, std::pair{engine::Value(true), true},
        std::pair{engine::Value(std::string("on")), false}}) {
    AppHarness::Setup s;
    s.store->set("highscore", 0.0, true);
    s.store->set("sounds", stored, true);
    AppHarness h(std::move(s));
    h.application->start();
    EXPECT_EQ(h.field("sounds", "sounds").size(), heard ? 1u : 0u);
    EXPECT_EQ(h.rt.store().get("sounds"), stored);  // comes back as it was stored
  }
}

}  // namespace
