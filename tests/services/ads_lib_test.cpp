/*
 * Drives the advert services through a whole Services object, once with fake networks and once
 * with the built-in house adverts. The fakes record what they are asked to do and keep the
 * listener they were started with, so a test plays a network event by calling that listener, which
 * needs init to have run first. The house adverts run on the test runtime's clock, so a test has
 * to move time past adLoadMs before a card can open. Results are read from the "cs" balance in the
 * store, the alerts, the stage layers and the call log.
 */
#include "services/ads_lib.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "services/services.h"

namespace services {
namespace {

using testing::find;
using testing::tapNamed;
using testing::TestRuntime;

// load() leaves `loaded` alone and the callback given to start() is dropped, so a test decides
// readiness by setting the flag itself.
struct FakeInterstitial final : InterstitialNetwork {
  void start(const std::string& id, std::function<void(bool)>) override { startedWith = id; }
  void load(bool testMode) override { loads += 1, lastTestMode = testMode; }
  bool isLoaded() const override { return loaded; }
  void show(double x, double y) override { shows += 1, at = {x, y}; }
  std::string startedWith;
  int loads = 0, shows = 0;
  // lastTestMode starts true so that a false seen after init must have come from a load() call.
  bool loaded = false, lastTestMode = true;
  // Starts off the screen, so a check for 0, 0 cannot pass unless show() wrote it.
  engine::Point at{-1, -1};
};

struct FakeVideo final : VideoNetwork {
  void start(const std::string& key, bool v, AdListener l) override {
    startedWith = key, verbose = v, listener = std::move(l);
  }
  void load() override { loads += 1; }
  bool isLoaded() const override { return loaded; }
  void show() override { shows += 1; }
  std::string startedWith;
  bool verbose = false, loaded = false;
  int loads = 0, shows = 0;
  // Filled by start(); tests call it to send AppLovin's events by hand.
  AdListener listener;
};

struct FakeRewarded final : RewardedNetwork {
  void start(const std::string& id, AdListener l) override {
    startedWith = id, listener = std::move(l);
  }
  bool isAdAvailable() const override { return available; }
  void show(bool back) override { shows += 1, backDisabled = back; }
  std::string startedWith;
  AdListener listener;
  bool available = false, backDisabled = false;
  int shows = 0;
};

// The advert services with fake networks.
struct FakeAds : ::testing::Test {
  TestRuntime t;
  CallLog log;
  // Borrowed pointers: the objects belong to the Services in `s`, and the next make() replaces
  // them all.
  FakeInterstitial* admob = nullptr;
  FakeVideo* applovin = nullptr;
  FakeRewarded* vungle = nullptr;
  // Declared after the runtime and the log, so it is destroyed before them; the services still
  // write to that log long after they are built.
  std::unique_ptr<Services> s;

  // Builds fresh services and fakes, so counters return to zero, while the runtime, its store and
  // the log carry over from the previous call.
  void make(const std::string& platform) {
    Providers p;
    auto a = std::make_unique<FakeInterstitial>();
    auto v = std::make_unique<FakeVideo>();
    auto r = std::make_unique<FakeRewarded>();
    // Has to come before the moves below, which leave a, v and r null.
    admob = a.get(), applovin = v.get(), vungle = r.get();
    p.ads.interstitial = std::move(a);
    p.ads.video = std::move(v);
    p.rewarded = std::move(r);
    s = std::make_unique<Services>(t.rt, Settings{}, log, platform, "583016294", "", std::move(p));
  }
  void SetUp() override { make("Android"); }
};

TEST_F(FakeAds, InitStartsTheListedNetworksInOrder) {
  s->adsLib.init(AdsConfig::standard());
  const Settings set;
  EXPECT_EQ(admob->startedWith, set.androidAds.admobUnitId);
  EXPECT_EQ(admob->loads, 1);
  EXPECT_FALSE(admob->lastTestMode);
  EXPECT_EQ(applovin->startedWith, set.androidAds.applovinSdkKey);
  // `verbose` starts false, so this also proves that AppLovin was started, although the list
  // checked below names only admob and vungle.
  EXPECT_TRUE(applovin->verbose);
  EXPECT_EQ(vungle->startedWith, set.androidAds.vungleAppId);
  // AppLovin's "init" asks it for an advert.
  applovin->listener(AdEvent{"init"});
  EXPECT_EQ(applovin->loads, 1);
  const auto calls = log.take();
  // The "init" event sent above adds no entry of its own; only the public call is logged.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["name"], "adsLib.init");
  EXPECT_EQ(calls[0]["args"][0]["Android"]["ads"], nlohmann::json({"admob", "vungle"}));
}

TEST_F(FakeAds, OtherPlatformsUseTheIosListAndIds) {
  // Replaces the Android services from SetUp. "Mac OS X" has no entry in the config, so the
  // "iPhone OS" list is the one used.
  make("Mac OS X");
  AdsConfig config{{{"iPhone OS", {"vungle"}}}};
  s->adsLib.init(config);
  EXPECT_EQ(vungle->startedWith, Settings{}.iosAds.vungleAppId);
  EXPECT_TRUE(admob->startedWith.empty());
  // A list without this platform starts nothing.
  make("Android");
  s->adsLib.init(config);
  EXPECT_TRUE(vungle->startedWith.empty());
}

TEST_F(FakeAds, OnlyMultiplesOfThreeShowAndAdMobComesFirst) {
  struct Case {
    double n;
    bool admobReady, applovinReady;
    int admobShows, applovinShows;
  };
  // Columns are the count, which networks are ready, and the shows expected of each. With 3 both
  // are ready and only AdMob shows; with 6 AdMob is not ready and AppLovin steps in; with 9
  // neither can. Zero and -3 count as multiples, while 4.5 leaves 1.5 over and shows nothing.
  const Case cases[] = {
      {1, true, true, 0, 0},   {2, true, true, 0, 0},   {3, true, true, 1, 0},
      {6, false, true, 0, 1},  {9, false, false, 0, 0}, {0, true, false, 1, 0},
      {4.5, true, true, 0, 0}, {-3, true, true, 1, 0},
  };
  for (const Case& c : cases) {
    // New fakes for each case keep the show counts from adding up. The log is shared, so the
    // take() below must empty it for the next case to find exactly one entry.
    make("Android");
    admob->loaded = c.admobReady;
    applovin->loaded = c.applovinReady;
    s->adsLib.showFullscreenAd(c.n);
    EXPECT_EQ(admob->shows, c.admobShows) << c.n;
    EXPECT_EQ(applovin->shows, c.applovinShows) << c.n;
    if (c.admobShows) {
      EXPECT_EQ(admob->at.x, 0);
      EXPECT_EQ(admob->at.y, 0);
    }
    const auto calls = log.take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["name"], "adsLib.showFullscreenAd");
  }
  s->adsLib.showFullscreenAd(3);
  // A JSON double would be dumped as 3.0, so this pins the count being logged as an integer.
  EXPECT_EQ(log.take()[0]["args"].dump(), "[3]");
}

TEST_F(FakeAds, RewardsGoToTheBalanceWithTheirAlerts) {
  t.store().set("cs", 5000.0, true);
  s->adsLib.init(AdsConfig::standard());
  applovin->listener(AdEvent{"playbackEnded"});
  EXPECT_EQ(engine::getNumber(t.store(), "cs"), 5010);
  ASSERT_NE(t.rt.alerts.top(), nullptr);
  EXPECT_EQ(t.rt.alerts.top()->title, "Bingo");
  EXPECT_EQ(t.rt.alerts.top()->text, "Congratulations?\nYou have received 10 coins");
  EXPECT_EQ(t.rt.alerts.top()->buttons, std::vector<std::string>{"OK"});
  // Dismisses the first alert, so the zero count below shows that "cachedAdAvailable" and
  // "adStart" raise none.
  t.rt.alerts.press("OK");

  vungle->listener(AdEvent{"", "cachedAdAvailable"});
  vungle->listener(AdEvent{"", "adStart"});
  EXPECT_EQ(t.rt.alerts.count(), 0u);
  vungle->listener(AdEvent{"", "adEnd"});
  // 5010 from the video above plus 100 for this advert. Vungle's events are told apart by the
  // second field, AppLovin's by the first.
  EXPECT_EQ(engine::getNumber(t.store(), "cs"), 5110);
  ASSERT_NE(t.rt.alerts.top(), nullptr);
  EXPECT_EQ(t.rt.alerts.top()->title, "Casino");
  EXPECT_EQ(t.rt.alerts.top()->text, "Congratulations?\nYou have received 100 extra credits");
  // A failure is only logged.
  applovin->listener(AdEvent{"failed", "network", true, "timeout"});
  EXPECT_EQ(engine::getNumber(t.store(), "cs"), 5110);
}

TEST_F(FakeAds, ARewardTheStoreRefusesIsOwedUntilTheNextOne) {
  auto owned = std::make_unique<testing::FailableStore>();
  // Taken before the move; the runtime owns the store from then on and the reference stays good.
  testing::FailableStore& store = *owned;
  t.rt.replaceStore(std::move(owned));
  // SetUp built its services on the earlier store, so they are built again on this one.
  make("Android");
  store.set("cs", 5000.0, true);
  s->adsLib.init(AdsConfig::standard());
  // Switched on only after the opening balance is written. Reads still work while it is set, which
  // lets the test see 5000 unchanged.
  store.failing = true;
  applovin->listener(AdEvent{"playbackEnded"});
  EXPECT_EQ(engine::getNumber(store, "cs"), 5000);
  ASSERT_NE(t.rt.alerts.top(), nullptr);
  EXPECT_EQ(t.rt.alerts.top()->title, "Bingo");
  EXPECT_EQ(t.rt.alerts.top()->text, "Your credits could not be saved. Please try again.");
  t.rt.alerts.press("OK");
  vungle->listener(AdEvent{"", "adEnd"});
  EXPECT_EQ(t.rt.alerts.top()->title, "Casino");
  EXPECT_EQ(t.rt.alerts.top()->text, "Your credits could not be saved. Please try again.");
  t.rt.alerts.press("OK");
  // 10 from AppLovin and 100 from Vungle: both networks' rewards are owed in the same place.
  EXPECT_EQ(s->vungleLib.rewards().owed(), 110);

  store.failing = false;
  applovin->listener(AdEvent{"playbackEnded"});
  // 5000 + 110 owed + 10 new = 5120. The alert below still names only the 10 just earned.
  EXPECT_EQ(engine::getNumber(store, "cs"), 5120) << "both owed rewards and this one, once";
  EXPECT_EQ(t.rt.alerts.top()->text, "Congratulations?\nYou have received 10 coins");
  EXPECT_EQ(s->vungleLib.rewards().owed(), 0);
}

TEST_F(FakeAds, FreeVideoPlaysOnlyWhenAvailable) {
  s->vungleLib.callAddfromButton();
  EXPECT_EQ(vungle->shows, 0);
  vungle->available = true;
  s->vungleLib.callAddfromButton();
  EXPECT_EQ(vungle->shows, 1);
  EXPECT_TRUE(vungle->backDisabled);
  const auto calls = log.take();
  // The first press is logged too, although no advert was available to show.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1]["name"], "vungleLib.callAddfromButton");
}

// The desktop stand-ins, through the whole services struct.
struct HouseAds : ::testing::Test {
  TestRuntime t;
  CallLog log;
  Settings settings;
  std::unique_ptr<Services> s;
  void SetUp() override {
    t.store().set("cs", 5000.0, true);
    // No Providers are passed, so the services use their own house networks.
    s = std::make_unique<Services>(t.rt, settings, log, "Android", "com.casino.collection", "");
    s->adsLib.init(AdsConfig::standard());
  }
  // Full-screen cards open in this layer, so a child count of zero means that no card is up. The
  // banner lives elsewhere.
  engine::Group& system() { return t.rt.stage.system(); }
  double cs() { return engine::getNumber(t.store(), "cs"); }
  bool shown(const std::string& name) { return find(t.rt.stage.root(), name) != nullptr; }
};

TEST_F(HouseAds, NothingIsReadyBeforeTheAdvertsArrive) {
  s->adsLib.showFullscreenAd(3);
  EXPECT_EQ(system().numChildren(), 0u);
  t.rt.advance(settings.adLoadMs + 100);
  // The advert has arrived by now, so it is the count of 4 that holds it back.
  s->adsLib.showFullscreenAd(4);
  EXPECT_EQ(system().numChildren(), 0u);
  s->adsLib.showFullscreenAd(6);
  EXPECT_TRUE(shown("houseAd"));
  EXPECT_FALSE(shown("videoAd"));
  EXPECT_EQ(system().numChildren(), 1u);
}

TEST_F(HouseAds, InterstitialTakesTouchesUntilClosedThenVideoStandsIn) {
  t.rt.advance(settings.adLoadMs + 100);
  s->adsLib.showFullscreenAd(3);
  ASSERT_TRUE(shown("houseAd"));
  EXPECT_NE(find(system(), "houseAd.tile"), nullptr);
  // The card covers the screen: a tap anywhere lands in the system layer.
  bool sceneTapped = false;
  // Fills the 640 by 1136 content area, so the tap at 320, 900 would hit it if the card let
  // touches through.
  auto target = engine::newRect(t.rt.stage.scenes(), 320, 568, 640, 1136);
  target->onTap = [&](engine::TapEvent&) { return sceneTapped = true; };
  t.rt.stage.tap({320, 900});
  EXPECT_FALSE(sceneTapped);

  tapNamed(t.rt, "houseAd.close");
  EXPECT_EQ(system().numChildren(), 0u);
  // The next interstitial is still on its way; AppLovin's video is ready.
  s->adsLib.showFullscreenAd(6);
  EXPECT_TRUE(shown("videoAd"));
  EXPECT_FALSE(shown("houseAd"));
}

TEST_F(HouseAds, VideoPlayedToItsEndPaysTen) {
  t.rt.advance(settings.adLoadMs + 100);
  // Closing this first card uses up the interstitial, so the second call falls through to the
  // video.
  s->adsLib.showFullscreenAd(3);
  tapNamed(t.rt, "houseAd.close");
  s->adsLib.showFullscreenAd(3);
  ASSERT_TRUE(shown("videoAd"));
  auto* bar = find(system(), "videoAd.progress");
  auto* track = find(system(), "videoAd.track");
  ASSERT_TRUE(bar && track);
  // Halfway through, the bar should be about half its track and nothing paid yet. The second half
  // plus 50 ms then carries the clock past the end.
  t.rt.advance(settings.videoMs / 2);
  EXPECT_NEAR(bar->width(), track->width() / 2, 10);
  EXPECT_EQ(cs(), 5000);
  t.rt.advance(settings.videoMs / 2 + 50);
  EXPECT_FALSE(shown("videoAd"));
  EXPECT_EQ(cs(), 5010);
  ASSERT_NE(t.rt.alerts.top(), nullptr);
  EXPECT_EQ(t.rt.alerts.top()->title, "Bingo");
}

TEST_F(HouseAds, VideoClosedEarlyPaysNothing) {
  t.rt.advance(settings.adLoadMs + 100);
  s->adsLib.showFullscreenAd(3);
  tapNamed(t.rt, "houseAd.close");
  s->adsLib.showFullscreenAd(3);
  t.rt.advance(1000);
  tapNamed(t.rt, "videoAd.close");
  // Runs well past the moment the video would have ended, to show that closing it also stopped the
  // pending reward.
  t.rt.advance(settings.videoMs * 2);
  EXPECT_EQ(cs(), 5000);
  EXPECT_EQ(t.rt.alerts.count(), 0u);
  EXPECT_EQ(system().numChildren(), 0u);
}

TEST_F(HouseAds, RewardedVideoWatchedToItsEndPaysAHundred) {
  s->vungleLib.callAddfromButton();  // not arrived yet: nothing, no message
  EXPECT_EQ(system().numChildren(), 0u);
  EXPECT_EQ(t.rt.alerts.count(), 0u);
  t.rt.advance(settings.adLoadMs + 100);
  s->vungleLib.callAddfromButton();
  ASSERT_TRUE(shown("rewardedAd"));
  // The back key is swallowed while it plays.
  EXPECT_TRUE(t.rt.key("back", engine::KeyPhase::Up));
  t.rt.advance(settings.rewardedMs + 50);
  EXPECT_FALSE(shown("rewardedAd"));
  EXPECT_EQ(cs(), 5100);
  ASSERT_NE(t.rt.alerts.top(), nullptr);
  EXPECT_EQ(t.rt.alerts.top()->title, "Casino");
  EXPECT_FALSE(t.rt.key("back", engine::KeyPhase::Up));
}

TEST_F(HouseAds, RewardedVideoSkippedPaysNothingAndAnotherComesLater) {
  t.rt.advance(settings.adLoadMs + 100);
  s->vungleLib.callAddfromButton();
  // Stops 100 ms short of the end; the 200 ms after closing cross the moment when the reward would
  // have been paid.
  t.rt.advance(settings.rewardedMs - 100);
  tapNamed(t.rt, "rewardedAd.close");
  t.rt.advance(200);
  EXPECT_EQ(cs(), 5000);
  EXPECT_EQ(t.rt.alerts.count(), 0u);
  // The skipped advert is used up, so this call finds nothing until another adLoadMs has passed.
  s->vungleLib.callAddfromButton();
  EXPECT_FALSE(shown("rewardedAd"));
  t.rt.advance(settings.adLoadMs + 100);
  s->vungleLib.callAddfromButton();
  EXPECT_TRUE(shown("rewardedAd"));
}

TEST_F(HouseAds, BannerSitsAtTheBottomWithoutTakingTouches) {
  s->adsLib.removeBannerAd();  // none shown: nothing
  s->adsLib.showBannerAd("top");
  EXPECT_FALSE(shown("houseBanner"));
  s->adsLib.showBannerAd("bottom");
  s->adsLib.showBannerAd("bottom");
  auto* banner = find(t.rt.stage.root(), "houseBanner");
  ASSERT_NE(banner, nullptr);
  // The second "bottom" call must not stack another banner on the first.
  EXPECT_EQ(banner->parent()->numChildren(), 1u);
  EXPECT_EQ(system().numChildren(), 0u);
  bool sceneTapped = false;
  auto button = engine::newRect(t.rt.stage.scenes(), 320, 1100, 200, 60);
  button->onTap = [&](engine::TapEvent&) { return sceneTapped = true; };
  t.rt.stage.tap({320, 1100});
  EXPECT_TRUE(sceneTapped);
  s->adsLib.removeBannerAd();
  EXPECT_FALSE(shown("houseBanner"));
  std::vector<std::string> names;
  for (const auto& c : log.take()) names.push_back(c["name"]);
  // Calls with no visible effect are logged as well: removing when none is shown, the "top"
  // request and the repeated "bottom".
  EXPECT_EQ(names, (std::vector<std::string>{"adsLib.init", "adsLib.removeBannerAd",
                                             "adsLib.showBannerAd", "adsLib.showBannerAd",
                                             "adsLib.showBannerAd", "adsLib.removeBannerAd"}));
}

TEST_F(HouseAds, LeavingWhileAVideoPlaysCleansUp) {
  t.rt.advance(settings.adLoadMs + 100);
  s->vungleLib.callAddfromButton();
  s->adsLib.showBannerAd("bottom");
  // The runtime outlives the services here, so destroying them has to take down the card, the
  // banner, the video's timer and the back key handler. The checks below look for each: empty
  // layers, no payment after twice rewardedMs, and a back key that is no longer swallowed.
  s.reset();
  EXPECT_EQ(system().numChildren(), 0u);
  EXPECT_EQ(find(t.rt.stage.root(), "houseBanner"), nullptr);
  t.rt.advance(settings.rewardedMs * 2);
  EXPECT_EQ(cs(), 5000);
  EXPECT_FALSE(t.rt.key("back", engine::KeyPhase::Up));
}

}  // namespace
}  // namespace services
