/*
 * Tests posting and showing leaderboard scores, the limit on stored scores, number formatting and
 * the links for rating the app. The leaderboard tests build the services for a named platform on a
 * fake runtime, post through networksLib, then read the scores back from the network's own store.
 * The call log is checked separately, because calls are recorded even when they have no other
 * effect.
 */
#include "services/networks_lib.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "services/local_game_network.h"
#include "services/score_stores.h"
#include "services/services.h"
#include "temp_dir.h"

namespace services {
namespace {

using namespace services::testing;

// Each test calls make() before touching s, which is null until then. s is declared last and so
// destroyed first, while the runtime, log and settings it was given still exist.
struct Leaderboard : ::testing::Test {
  TestRuntime t;
  CallLog log;
  Settings settings;
  std::unique_ptr<Services> s;
  void make(const std::string& platform) {
    s = std::make_unique<Services>(t.rt, settings, log, platform, "com.casino.collection", "");
  }
  // The cast is unchecked, so the network has to be a LocalGameNetwork on every platform used
  // here, including the one whose network name is "none".
  LocalGameNetwork& local() { return static_cast<LocalGameNetwork&>(s->networksLib.network()); }
  std::vector<ScoreEntry> best() { return local().scores().best(settings.leaderboardId, 10); }
};

TEST_F(Leaderboard, AndroidPostsScoresAndShowsThemWithDates) {
  make("Android");
  s->networksLib.init(LeaderboardConfig::standard(settings.leaderboardId));
  EXPECT_EQ(s->networksLib.networkName(), "google");
  // Posted before the login has finished: sent as it is.
  s->networksLib.addScoreToLeaderboard(5000.0);
  t.rt.advance(100);
  // Moving the clock three days on gives the later score a date that can be told apart from the
  // first.
  t.rt.clock.set(TestRuntime::kStart + 86400 * 3);
  s->networksLib.addScoreToLeaderboard(std::string("7250.5"));  // a text posts as a number
  s->networksLib.addScoreToLeaderboard(5000.0);                 // known already: kept once
  s->networksLib.addScoreToLeaderboard(std::string("lots"));    // not a number: nothing
  const auto scores = best();
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].value, 7250.5);
  EXPECT_EQ(scores[0].time, TestRuntime::kStart + 86400 * 3);
  // The repeated 5000 keeps its first date; taking the second post's time would put it three days
  // later.
  EXPECT_EQ(scores[1].value, 5000);
  EXPECT_EQ(scores[1].time, TestRuntime::kStart);

  s->networksLib.showLeaderboard();
  // Showing the board while it is already open must not stack a second panel, hence the single
  // child below.
  s->networksLib.showLeaderboard();
  auto& system = t.rt.stage.system();
  ASSERT_EQ(system.numChildren(), 1u);
  std::vector<std::string> shown;
  for (const auto& c : static_cast<const engine::Group&>(*system.children()[0]).children()) {
    if (c->name == "leaderboard.score") {
      shown.push_back(static_cast<const engine::Text&>(*c).text());
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"7250.5", "5000"}));
  EXPECT_NE(find(system, "leaderboard.date"), nullptr);
  tapNamed(t.rt, "leaderboard.close");
  EXPECT_EQ(system.numChildren(), 0u);

  const auto calls = log.take();
  // One init, four posts and two shows make seven. The duplicate and the unreadable score are
  // recorded too, which puts the first show at index 5.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0]["name"], "networksLib.init");
  EXPECT_EQ(calls[1]["args"].dump(), "[5000]");
  // Arguments are logged as they were passed, so the text keeps its quotes although it was posted
  // as a number.
  EXPECT_EQ(calls[2]["args"].dump(), "[\"7250.5\"]");
  EXPECT_EQ(calls[5]["name"], "networksLib.showLeaderboard");
}

TEST_F(Leaderboard, IosWithNoNetworkDoesNothing) {
  make("iPhone OS");
  s->networksLib.init(LeaderboardConfig::standard(settings.leaderboardId));
  EXPECT_EQ(s->networksLib.networkName(), "none");
  s->networksLib.addScoreToLeaderboard(9000.0);
  s->networksLib.showLeaderboard();
  t.rt.advance(100);
  EXPECT_TRUE(best().empty());
  EXPECT_EQ(t.rt.stage.system().numChildren(), 0u);
  EXPECT_EQ(log.take().size(), 3u);  // the calls are still recorded
}

TEST_F(Leaderboard, ScoresLastInTheStoresDatabase) {
  TempDir dir;
  auto opened = engine::SqliteStore::open(dir.path / "store.db");
  // The store is swapped before make(), so the services are built with the database already in
  // place.
  t.rt.replaceStore(std::move(opened.store));
  make("Mac OS X");  // counts as Android here
  s->networksLib.init(LeaderboardConfig::standard(settings.leaderboardId));
  for (double v : {100.0, 300.0, 200.0, 300.0}) s->networksLib.addScoreToLeaderboard(v);
  // Rebuilding the services without posting again shows that the scores come from the database and
  // not from memory.
  s.reset();
  make("Mac OS X");
  const auto scores = best();
  // Four posts with 300 given twice leave three entries: 300, 200 and 100.
  ASSERT_EQ(scores.size(), 3u);
  EXPECT_EQ(scores[0].value, 300);
  EXPECT_EQ(scores[2].value, 100);
  // The store's own keys are untouched by the table beside them.
  const auto keys = t.store().all();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].first, "preInstalled");
}

TEST(ScoreStores, KeepOnlyTheBest) {
  MemoryScoreStore m;
  // The values run from 0 to kMaxEntries + 19, in rising order. Keeping the best means the lowest
  // twenty go, so a store that refused new entries once full would fail here.
  for (int i = 0; i < kMaxEntries + 20; ++i) m.add("b", {static_cast<double>(i), i});
  const auto all = m.best("b", 1000);
  ASSERT_EQ(all.size(), static_cast<std::size_t>(kMaxEntries));
  EXPECT_EQ(all.front().value, kMaxEntries + 19);
  EXPECT_TRUE(m.best("other", 5).empty());
}

TEST(FormatAmount, ShortestForm) {
  EXPECT_EQ(formatAmount(5000), "5000");
  EXPECT_EQ(formatAmount(62.5), "62.5");
  // Six significant digits, the default of streams and %g, would give 1.23457e+08 here.
  EXPECT_EQ(formatAmount(123456789), "123456789");
  EXPECT_EQ(formatAmount(0.1), "0.1");
}

TEST(RateIt, OpensThisPlatformsAddressOnly) {
  struct Case {
    const char* platform;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"iPhone OS", {"https://apps.apple.com/app/id583016294?action=write-review"}},
      {"Android", {"https://play.google.com/store/apps/details?id=com.casino.collection"}},
      {"Mac OS X", {}},
  };
  for (const Case& c : cases) {
    FakePlatform platform;
    CallLog log;
    Settings settings;
    RateIt rate(platform, log, settings, c.platform);
    // With no address set this must open nothing; an extra entry in opened would fail the
    // comparison below.
    rate.openURL();  // nothing set yet
    // The home screen sets both on every arrival: still one of each.
    for (int i = 0; i < 3; ++i) {
      rate.setiTunesURL("583016294");
      rate.setAndroidURL("com.casino.collection");
    }
    rate.setAndroidURL("com.casino.collection&evil=1");  // refused, the old one stays
    rate.openURL();
    EXPECT_EQ(platform.opened, c.opened) << c.platform;
    // The Android address is kept on every platform, even where openURL() does not use it.
    EXPECT_EQ(rate.androidURL(),
              "https://play.google.com/store/apps/details?id=com.casino.collection");
    // Two opens, three rounds of two setters and the refused setter make nine, so refused calls
    // are logged as well.
    EXPECT_EQ(log.take().size(), 9u);
  }
}

}  // namespace
}  // namespace services
