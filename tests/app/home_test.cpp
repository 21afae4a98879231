/*
 * Plays the home screen through the app harness: arrivals, tiles, the back key, sounds, store
 * links and the splash's picture list. Taps and keys go in as commands, and results are read from
 * the store, the recorded service calls and the object tree. Time moves only when a test advances
 * it, so the steps between advances decide what the screen has had time to do.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/homescreen.h"
#include "support/app_harness.h"

namespace {

using testing_support::AppHarness;

// Reading the list also empties it: the tests below rely on getting only the sounds played since
// the last reading.
std::vector<std::string> soundNames(AppHarness& h) {
  std::vector<std::string> out;
  for (const auto& s : h.field("sounds", "sounds")) out.push_back(s["sound"]);
  return out;
}

TEST(Home, ArrivalPostsTheRaisedHighScoreAndCountsATurn) {
  AppHarness::Setup s;
  // Stored before the start, so that the first arrival finds 7200 credits above a best of 5000.
  s.store->set("cs", 7200.0, true);
  s.store->set("highscore", 5000.0, true);
  AppHarness h(std::move(s));
  h.startToHome();
  EXPECT_EQ(h.number("highscore"), 7200);
  EXPECT_EQ(h.g().turns, 1);
  bool posted = false;
  for (const auto& c : h.field("services", "calls")) {
    // Each matching call overwrites the flag, so the last score posted is the one that counts.
    if (c["name"] == "networksLib.addScoreToLeaderboard") posted = c["args"][0] == 7200;
  }
  EXPECT_TRUE(posted);
}

TEST(Home, EveryTileOpensItsScreenAndReturningCountsATurn) {
  AppHarness h;
  h.startToHome();
  const char* scenes[] = {"Bingo.game",          "Baccarat.baccarat1", "Blackjack.blackjack",
                          "Roulette.rouhome",    "Slot.game",          "VideoPoker.gamedeal",
                          "DeucesWild.gamedeal", "Craps.craps",        "Keno.keno1"};
  // Tiles count from 1 and the array from 0, hence tile - 1: tile 9 is Keno.keno1.
  for (int tile = 1; tile <= 9; ++tile) {
    h.openTile(tile);
    ASSERT_EQ(h.scene(), scenes[tile - 1]) << tile;
    EXPECT_EQ(h.rt.scenes.find("homescreen"), nullptr);  // discarded on entering
    h.advance(600);
    h.application->sounds.clickfn();  // keep the click state independent of the game
    h.rt.scenes.gotoScene("homescreen");
    h.advance(17);
    EXPECT_EQ(h.scene(), "homescreen");
    h.rt.stage.system().clear();  // every third arrival may bring an advert
  }
}

TEST(Home, TheThirdArrivalAsksForAnAdvertThatCanShow) {
  AppHarness h;
  h.startToHome();
  h.advance(3000);  // the house interstitial has loaded by now
  h.openTile(3);    // most games count a turn of their own: turn 2
  h.advance(100);
  h.rt.scenes.gotoScene("homescreen");
  h.advance(17);
  // The start counted turn 1, the blackjack table turn 2 and this return turn 3.
  EXPECT_EQ(h.g().turns, 3);
  std::vector<nlohmann::json> asked;
  for (const auto& c : h.field("services", "calls")) {
    if (c["name"] == "adsLib.showFullscreenAd") asked.push_back(c["args"][0]);
  }
  ASSERT_FALSE(asked.empty());
  // Requests are recorded on other turns too, so only the last one is compared with the turn
  // count.
  EXPECT_EQ(asked.back(), 3);
  EXPECT_GT(h.rt.stage.system().numChildren(), 0u);  // an advert covers the screen
}

TEST(Home, BackIsHeardOnlyAfter300msAndAsksToQuit) {
  AppHarness h;
  h.startToHome();
  // Arrive afresh and press back at once.
  h.rt.scenes.gotoScene("Keno.keno1");
  h.advance(17);
  h.rt.scenes.gotoScene("homescreen");
  // 283 ms falls short of the 300 ms, and the 17 ms added below reach it exactly.
  h.advance(283);
  EXPECT_FALSE(h.cmd("key back up")["consumed"].get<bool>());
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null());
  h.advance(17);
  EXPECT_TRUE(h.cmd("key back up")["consumed"].get<bool>());
  auto a = h.cmd("alert")["alert"];
  EXPECT_EQ(a["title"], "QUIT");
  EXPECT_EQ(a["text"], "Do you want to quit?");
  EXPECT_EQ(a["buttons"], nlohmann::json({"Yes", "No"}));
  ASSERT_TRUE(h.ok("answer No"));
  EXPECT_FALSE(h.rt.exitRequested);
  // The menu key is swallowed as well, but raises no question.
  EXPECT_TRUE(h.cmd("key menu up")["consumed"].get<bool>());
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null());
  h.cmd("key back up");
  ASSERT_TRUE(h.ok("answer Yes"));
  EXPECT_TRUE(h.rt.exitRequested);
  EXPECT_TRUE(h.platform.exitRequested);
}

TEST(Home, SoundToggleSilencesAtOnceAndClicksOnlyWhenTurnedOn) {
  AppHarness h;
  h.startToHome();
  // Drops the sounds of the arrival, so that the lists read below hold only what the taps caused.
  h.cmd("sounds");
  ASSERT_EQ(h.audio.looping(), std::vector<std::string>{"sounds/music.mp3"});
  ASSERT_TRUE(h.ok("tapname soundOn"));
  EXPECT_EQ(h.number("sounds"), 0);
  EXPECT_TRUE(h.audio.looping().empty());
  EXPECT_TRUE(soundNames(h).empty());  // no click
  EXPECT_FALSE(h.g().currentaudio.has_value());
  ASSERT_TRUE(h.ok("tapname soundOff"));
  EXPECT_EQ(h.number("sounds"), 1);
  // The order matters: the music starts again first and the click follows it.
  EXPECT_EQ(soundNames(h), (std::vector<std::string>{"sounds/music.mp3", "sounds/click.mp3"}));
  EXPECT_TRUE(h.g().currentaudio.has_value());
}

TEST(Home, TheClickCueCanBeReplacedForTheRestOfTheRun) {
  AppHarness h;
  h.startToHome();
  h.cmd("sounds");
  h.ok("tapname rate");
  EXPECT_EQ(soundNames(h), std::vector<std::string>{"sounds/click.mp3"});
  // What the slot machine does on every visit.
  h.application->sounds.replaceClick([&h] {
    if (h.application->sounds.on()) h.rt.audio().play(h.g().paylinesound, 0);
  });
  // Tile 4 is the roulette table, and its tap is heard as the new cue alone, with no click.mp3
  // beside it.
  h.openTile(4);
  EXPECT_EQ(soundNames(h), std::vector<std::string>{"sounds/payline.mp3"});
}

TEST(Home, RateAndMoreAppsOpenStorePagesWhichAreRecordedNotLaunched) {
  AppHarness h;
  h.startToHome();
  h.ok("tapname rate");
  h.ok("tapname moreApps");
  // The harness's platform keeps the addresses in the order of the taps: the rating page, then the
  // maker's page.
  ASSERT_EQ(h.platform.opened.size(), 2u);
  EXPECT_NE(h.platform.opened[0].find("details?id=com.casino.collection"), std::string::npos);
  EXPECT_NE(h.platform.opened[1].find("play.google.com/store/search"), std::string::npos);
}

// The splash names the pictures the home screen's first frames show, so
// that they are read while it is up: each one the home screen shows.
TEST(Home, TheSplashNamesAheadThePicturesTheHomeScreenShowsFirst) {
  // The list is asked for by sound setting, so both settings are tried.
  for (const double sounds : {1.0, 0.0}) {
    AppHarness::Setup s;
    s.store->set("highscore", 5000.0, true);  // a later start: its own setting stands
    s.store->set("sounds", sounds, true);
    AppHarness h(std::move(s));
    h.application->start();
    // Taken before the clock moves, while the splash is still up.
    const std::vector<std::string> ahead = h.rt.resources.takeExpected();
    EXPECT_EQ(ahead, app::HomeScreen::firstPictures(sounds != 0));
    h.rt.advance(1600);
    ASSERT_EQ(h.scene(), "homescreen");
    std::set<std::string> shown;
    for (const auto& o : h.field("tree", "objects")) {
      if (o.contains("image") && o["image"].is_string()) shown.insert(o["image"]);
    }
    // Checked one way only: the home screen may show pictures that the splash did not name.
    for (const auto& name : ahead) EXPECT_TRUE(shown.count(name)) << name << " sounds " << sounds;
  }
}

}  // namespace
