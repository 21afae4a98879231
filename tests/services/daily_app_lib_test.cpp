/*
 * Runs the daily featured-app service against a local HTTP server, a temporary folder and a store
 * held by the test runtime. A launch builds the service and init starts the check; a worker thread
 * fetches the answers, and their effects appear when the runtime's loop advances. The helpers
 * therefore wait for the worker in real time before moving virtual time on. Tests then compare
 * stored keys, files on disk, overlays on the stage and the requests the server counted.
 */
#include "services/daily_app_lib.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fakes.h"
#include "http_server.h"
#include "services/call_log.h"
#include "services/timer_lib.h"
#include "temp_dir.h"

namespace services {
namespace {

using namespace services::testing;
namespace fs = std::filesystem;

// The app's own identifier. An answer that names it makes the service ask again at "/1".
constexpr const char* kGameId = "com.casino.collection";

// lib is declared after the runtime, server, folder, log, settings and timers it works with, so it
// is destroyed before them.
struct DailyApp : ::testing::Test {
  TestRuntime t;
  TestHttpServer server;
  TempDir docs;
  CallLog log;
  Settings settings;
  TimerLib timers{t.rt};
  std::unique_ptr<DailyAppLib> lib;
  std::string platform = "Android";
  bool installed = false;

  DailyApp() {
    settings.featuredServer = server.base();
    settings.http.connectTimeoutMs = 500;
    settings.http.totalTimeoutMs = 1000;  // roomy for a loaded machine, short of the slow answer
    // Kept small so that a record padded with 5000 bytes is well over the limit.
    settings.http.maxRecordBytes = 2048;
    settings.http.maxPictureBytes = 64 * 1024;
    // Both pictures are served by default, but no record is, so each test registers the "featured"
    // answers it needs.
    server.on("pics/icon.png", {200, makePng(57, 57)});
    server.on("pics/banner.png", {200, makePng(120, 60)});
  }

  // A launch of the app: a new service on the same store and folder.
  DailyAppLib& launch() {
    // The old service goes first; assigning alone would build the new one while the old was still
    // working on the same store and folder.
    lib.reset();
    lib = std::make_unique<DailyAppLib>(t.rt, log, settings, timers, platform, kGameId, docs.path);
    // The probe reads installed when it is called, so the flag can be set at any time before that.
    // init is left to the caller, which gives tests room to install further hooks first.
    lib->setAppProbe([this](const std::string&) { return installed; });
    return *lib;
  }

  std::string record(const std::string& name = "Lucky Keno",
                     const std::string& android = "com.other.keno",
                     const std::string& pics = "pics") {
    // nlohmann::json sorts its keys, so equal arguments give identical text. Tests rely on this
    // when they compare the stored record with a fresh call.
    return nlohmann::json{{"name", name},
                          {"Android", android},
                          {"iPhone", "612345678"},
                          {"description", "Pick your spots"},
                          {"icon", server.url(pics + "/icon.png")},
                          {"banner", server.url(pics + "/banner.png")}}
        .dump();
  }

  // Waits (in real time, bounded) for the worker to finish what it has.
  void waitWorker() {
    // The limit of ten seconds keeps a stuck worker from hanging the whole test run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (lib->fetcher().busy() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
  }
  // Runs ms of virtual time, letting the worker finish before each frame.
  void run(engine::Ms ms) {
    // Moves in whole frames of 17 ms and so rounds up: run(1800) takes 106 frames, or 1802 ms.
    for (engine::Ms done = 0; done < ms; done += 17) {
      waitWorker();
      t.rt.advance(17);
    }
  }
  // Runs frames until nothing is in flight (bounded).
  void settle() {
    // Allows at most 100 frames, 1700 ms of virtual time. An idle worker is not enough to stop on,
    // because its answer may be posted to the loop without having run.
    for (int i = 0; i < 100 && lib->fetcher().pending() > 0; ++i) run(17);
  }

  // Returns an empty optional for a missing key, so EXPECT_FALSE on it means that nothing was
  // stored, not that the stored value is false.
  std::optional<engine::Value> get(const std::string& k) { return t.store().get(k); }
  // Compared as a whole, so that a failure does not print the bytes.
  bool holds(const char* file, const std::string& bytes) {
    return readFile(docs.path / file) == bytes;
  }
  bool has(const char* file) { return fs::exists(docs.path / file); }
  // Sorted because a directory is listed in no fixed order. Comparing the full list also reveals
  // leftovers of a download.
  std::vector<std::string> docsFiles() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(docs.path)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(DailyApp, FirstLaunchFetchesTheRecordIconAndLaterTheBanner) {
  server.on("featured/0", {200, record()});
  launch().init();
  lib->hideIcon();
  // No frame has run yet, so this value was written by init itself and not by the answer.
  EXPECT_EQ(get("preInstalled"), engine::Value(false));
  settle();
  EXPECT_EQ(get("dailyApp"), engine::Value(record()));
  // The first answer goes straight to dailyApp; tempApp receives the answer of a later day's
  // check.
  EXPECT_FALSE(get("tempApp"));
  EXPECT_TRUE(has("icon.png"));
  EXPECT_EQ(server.count("pics/banner.png"), 0);
  EXPECT_FALSE(get("bannerAvailable"));
  // After 1802 ms the banner has not been requested; the 18 frames of run(300) bring the total to
  // 2108 ms, by which time it has. This is why other tests use run(2100).
  run(1800);
  EXPECT_EQ(server.count("pics/banner.png"), 0);
  run(300);
  settle();
  EXPECT_TRUE(holds("banner.png", makePng(120, 60)));
  EXPECT_EQ(get("bannerAvailable"), engine::Value(1.0));
  EXPECT_EQ(server.requests(),
            (std::vector<std::string>{"/featured/0", "/pics/icon.png", "/pics/banner.png"}));
  EXPECT_EQ(docsFiles(), (std::vector<std::string>{"banner.png", "icon.png"}));
  EXPECT_FALSE(lib->iconShown());
  ASSERT_NE(lib->record(), nullptr);
  EXPECT_EQ(lib->record()->get("name"), "Lucky Keno");

  const auto calls = log.take();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0]["name"], "dailyAppLib.init");
  EXPECT_EQ(calls[1]["name"], "dailyAppLib.hideIcon");
}

TEST_F(DailyApp, LaterLaunchesTheSameDayAskNothing) {
  server.on("featured/0", {200, record()});
  launch().init();
  settle();
  run(2100);
  settle();
  // One second short of a full day, so the check is not yet due. The tests for the next day use
  // 86400 and find it due.
  t.rt.clock.set(TestRuntime::kStart + 86399);
  launch().init();
  // The stored record is loaded and the corner icon would show, until hidden.
  EXPECT_TRUE(lib->iconShown());
  lib->hideIcon();
  EXPECT_FALSE(lib->iconShown());
  settle();
  EXPECT_EQ(server.count("featured/0"), 1);
  ASSERT_NE(lib->record(), nullptr);
}

TEST_F(DailyApp, NextDayWithTheSameAnswerKeepsThePictures) {
  server.on("featured/0", {200, record()});
  launch().init();
  settle();
  run(2100);
  settle();
  t.store().set("bannerAvailable", 0.0, true);  // to see it written again
  const auto before = server.requests().size();

  t.rt.clock.set(TestRuntime::kStart + 86400);
  launch().init();
  lib->hideIcon();
  settle();
  run(2100);
  settle();
  // The one extra request is for the record. The same answer means that the pictures on disk stay
  // valid, and bannerAvailable returns to 1 without a download.
  EXPECT_EQ(server.requests().size(), before + 1);
  EXPECT_EQ(get("tempApp"), engine::Value(record()));
  EXPECT_EQ(get("bannerAvailable"), engine::Value(1.0));
  EXPECT_TRUE(holds("icon.png", makePng(57, 57)));
}

TEST_F(DailyApp, NextDayWithAChangedAnswerReplacesRecordAndPictures) {
  server.on("featured/0", {200, record()});
  launch().init();
  settle();
  run(2100);
  settle();

  // A separate picture folder makes the new addresses differ from the old ones.
  server.on("featured/0", {200, record("Royal Craps", "com.other.craps", "pics2")});
  server.on("pics2/icon.png", {200, makeJpeg(100, 100)});
  server.on("pics2/banner.png", {200, makePng(100, 50)});
  t.rt.clock.set(TestRuntime::kStart + 90000);
  launch().init();
  lib->hideIcon();
  settle();
  run(2100);
  settle();
  EXPECT_EQ(get("dailyApp"), engine::Value(record("Royal Craps", "com.other.craps", "pics2")));
  // A JPEG is accepted as well and is stored under the same name, icon.png.
  EXPECT_TRUE(holds("icon.png", makeJpeg(100, 100)));
  EXPECT_TRUE(holds("banner.png", makePng(100, 50)));
  EXPECT_EQ(lib->record()->get("name"), "Royal Craps");
}

TEST_F(DailyApp, AnAnswerNamingThisAppAsksOnceMoreWithOne) {
  // The server keeps naming this app: one "/1" request per daily check, no more.
  server.on("featured/0", {200, record("Casino", kGameId)});
  server.on("featured/1", {200, record("Casino", kGameId)});
  launch().init();
  settle();
  run(2100);
  settle();
  EXPECT_EQ(server.count("featured/0"), 1);
  EXPECT_EQ(server.count("featured/1"), 1);

  // A new day allows one more "/1" request, bringing the total to 2.
  t.rt.clock.set(TestRuntime::kStart + 86400);
  launch().init();
  settle();
  EXPECT_EQ(server.count("featured/1"), 2);
}

// The record's iPhone field, 612345678, equals the identifier passed in below, so the answer
// counts as naming this app even though its Android field does not match.
TEST_F(DailyApp, OnIosTheStoreIdentifierIsCompared) {
  platform = "iPhone OS";
  server.on("featured/0", {200, record()});
  server.on("featured/1", {200, record("Other", "com.other.app")});
  launch();
  // launch always passes kGameId, so the service is built again by hand with the numeric
  // identifier.
  lib.reset();
  lib =
      std::make_unique<DailyAppLib>(t.rt, log, settings, timers, platform, "612345678", docs.path);
  lib->init();
  settle();
  EXPECT_EQ(server.count("featured/1"), 1);
  EXPECT_EQ(get("tempApp"), engine::Value(record("Other", "com.other.app")));
}

TEST_F(DailyApp, FailuresLeaveEverythingAsItWas) {
  struct Case {
    const char* what;
    // The reply's values are, in order, status, body, delay in milliseconds, redirect target and
    // whether the body is sent in chunks.
    TestHttpServer::Reply reply;
    bool dead = false;
  };
  // Trailing spaces leave the JSON valid, so size is the only reason to refuse it. Likewise the
  // 404 and 500 cases carry a good record, and the slow one waits 2500 ms against a limit of 1000.
  const std::string big(5000, ' ');
  const Case cases[] = {
      {"server down", {}, true},
      {"404", {404, record()}},
      {"500", {500, record()}},
      {"slower than the limit", {200, record(), 2500}},
      {"malformed JSON", {200, R"({"name": "Lucky Keno", )"}},
      {"not an object", {200, R"(["Lucky Keno"])"}},
      {"a field of the wrong type", {200, R"({"name":"Keno","icon":12,"banner":"x"})"}},
      {"oversized", {200, record() + big}},
      {"oversized in chunks", {200, record() + big, 0, "", true}},
      {"redirect to a file", {302, "", 0, "file:///etc/passwd"}},
      {"redirect to ftp", {302, "", 0, "ftp://127.0.0.1/featured"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir fresh;
    docs.path.swap(fresh.path);  // each case on its own folder
    // An empty store also forgets that today's check was made, so each case sends its own request.
    t.rt.replaceStore(std::make_unique<engine::MemoryStore>());
    settings.featuredServer = c.dead ? TestHttpServer::deadBase() : server.base();
    server.on("featured/0", c.reply);
    launch().init();
    settle();
    run(2100);
    settle();
    EXPECT_FALSE(get("dailyApp"));
    EXPECT_FALSE(get("tempApp"));
    EXPECT_FALSE(get("bannerAvailable"));
    EXPECT_TRUE(docsFiles().empty());
    EXPECT_EQ(lib->record(), nullptr);
    // The event was armed, so the next request comes a day later.
    launch().init();
    settle();
    EXPECT_EQ(lib->fetcher().pending(), 0);
    // Gives docs its own folder back before fresh is destroyed at the end of the case.
    docs.path.swap(fresh.path);
  }
  // Counted over all cases: no failed record led to a request for its icon.
  EXPECT_EQ(server.count("pics/icon.png"), 0);
}

TEST_F(DailyApp, HttpRedirectsAreFollowedUpToALimit) {
  server.on("featured/0", {302, "", 0, server.url("moved/featured")});
  server.on("moved/featured", {200, record()});
  launch().init();
  settle();
  EXPECT_EQ(get("dailyApp"), engine::Value(record()));

  // A loop of redirects ends at the limit and changes nothing.
  server.on("featured/0", {302, "", 0, server.url("featured/0")});
  t.rt.clock.set(TestRuntime::kStart + 86400);
  launch().init();
  settle();
  // One request from the first day, one that starts the second day's check, and one for each
  // redirect followed up to the limit.
  EXPECT_EQ(server.count("featured/0"), 1 + 1 + static_cast<int>(settings.http.maxRedirects));
  EXPECT_FALSE(get("tempApp"));
}

TEST_F(DailyApp, PicturesThatAreNotPicturesReplaceNothing) {
  // Pictures from an earlier day.
  writeFile(docs.path / "icon.png", makePng(10, 10));
  writeFile(docs.path / "banner.png", makePng(20, 10));
  server.on("featured/0", {200, record()});
  struct Case {
    const char* what;
    TestHttpServer::Reply icon, banner;
  };
  // The shortened pictures begin correctly and lack their end, and the banner in the 404 case is a
  // valid picture, so neither a good start nor a good body is sufficient.
  const Case cases[] = {
      {"html", {200, "<html>oops</html>"}, {200, "<html>oops</html>"}},
      {"cut short", {200, makePng(57, 57).substr(0, 40)}, {200, makePng(120, 60).substr(0, 90)}},
      {"404", {404, "missing"}, {404, makePng(120, 60)}},
      {"too large", {200, makePng(200, 120)}, {200, makePng(300, 200)}},
      {"redirected to a file", {302, "", 0, "file:///etc/passwd"}, {302, "", 0, "file:///x.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the store is renewed. The folder keeps the two old pictures from case to case, and each
    // case must leave them as they are.
    t.rt.replaceStore(std::make_unique<engine::MemoryStore>());
    server.on("pics/icon.png", c.icon);
    server.on("pics/banner.png", c.banner);
    launch().init();
    settle();
    run(2100);
    settle();
    // Bad pictures do not cost the record, which is stored all the same.
    EXPECT_EQ(get("dailyApp"), engine::Value(record()));
    EXPECT_FALSE(get("bannerAvailable"));
    EXPECT_TRUE(holds("icon.png", makePng(10, 10)));
    EXPECT_TRUE(holds("banner.png", makePng(20, 10)));
    EXPECT_EQ(docsFiles(), (std::vector<std::string>{"banner.png", "icon.png"}));
  }
}

TEST_F(DailyApp, TheAppsDecoderHasTheLastWord) {
  server.on("featured/0", {200, record()});
  launch();
  int asked = 0;
  // Set between launch and init so that it is in place before the first download. It counts each
  // question and refuses the picture.
  lib->setPictureValidator([&](const fs::path&) { return ++asked, false; });
  lib->init();
  settle();
  run(2100);
  settle();
  // Once for the icon and once for the banner. Both are well formed, so the refusal alone keeps
  // them off the disk.
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(has("icon.png"));
  EXPECT_FALSE(has("banner.png"));
  EXPECT_FALSE(get("bannerAvailable"));
}

struct Banner : DailyApp {
  // Brings the service to the point where a banner can be shown. Its ASSERT leaves only this
  // helper on failure; the calling test carries on.
  void prepare() {
    server.on("featured/0", {200, record()});
    launch().init();
    lib->hideIcon();
    settle();
    run(2100);
    settle();
    ASSERT_EQ(get("bannerAvailable"), engine::Value(1.0));
  }
  engine::Group& system() { return t.rt.stage.system(); }
};

TEST_F(Banner, NothingBeforeABannerWasDownloaded) {
  launch().init();  // the server answers 404
  settle();
  lib->showBanner();
  EXPECT_EQ(system().numChildren(), 0u);
  // The flag by itself is not enough: without the file the overlay stays away.
  t.store().set("bannerAvailable", 1.0, true);
  lib->showBanner();  // no banner.png
  EXPECT_EQ(system().numChildren(), 0u);
}

TEST_F(Banner, OverlayLayoutAndButtons) {
  prepare();
  lib->showBanner();
  lib->showBanner();  // never two
  ASSERT_EQ(system().numChildren(), 1u);
  auto* panel = find(system(), "dailyAppBanner.panel");
  auto* banner = static_cast<engine::Image*>(find(system(), "dailyAppBanner.banner"));
  auto* close = find(system(), "dailyAppBanner.close");
  auto* download = find(system(), "dailyAppBanner.download");
  ASSERT_TRUE(panel && banner && close && download);
  EXPECT_EQ(static_cast<engine::Image*>(panel)->path, "dailyAppLib/banner_bg.png");
  EXPECT_EQ(banner->path, (docs.path / "banner.png").string());
  EXPECT_EQ(banner->x, 320);
  // The panel is centred at 320, 568 and the picture sits 30 above that centre.
  EXPECT_EQ(banner->y, 568 - 30);
  // The close button's top-right corner on the panel's.
  EXPECT_EQ(close->x + 40, 320 + DailyAppLib::kPanelW / 2);
  EXPECT_EQ(close->y - 40, 568 - DailyAppLib::kPanelH / 2);
  // The button is 76 high, so y + 38 is its lower edge, a third of its height (about 25.3) above
  // the bottom of the panel. The division calls for a tolerance.
  EXPECT_NEAR(download->y + 38, 568 + DailyAppLib::kPanelH / 2 - 76.0 / 3, 1e-9);

  // The veil takes every touch meant for the game.
  bool gameTapped = false;
  auto under = engine::newRect(t.rt.stage.scenes(), 320, 100, 640, 200);
  under->onTap = [&](engine::TapEvent&) { return gameTapped = true; };
  t.rt.stage.tap({320, 100});
  EXPECT_FALSE(gameTapped);

  tapNamed(t.rt, "dailyAppBanner.download");
  EXPECT_EQ(t.platform.opened, std::vector<std::string>{
                                   "https://play.google.com/store/apps/details?id=com.other.keno"});
  EXPECT_TRUE(lib->bannerShown());
  tapNamed(t.rt, "dailyAppBanner.close");
  EXPECT_EQ(system().numChildren(), 0u);
}

TEST_F(Banner, OtherPlatformsTryTheAppLinkFirst) {
  // Has to be set before prepare, since launch hands the platform to the service.
  platform = "iPhone OS";
  prepare();
  std::vector<std::string> links;
  bool linkOpens = false;
  // Notes each link and answers with linkOpens, held by reference, so changing the variable later
  // changes the outcome of the next tap.
  lib->setAppLinkOpener([&](const std::string& l) { return links.push_back(l), linkOpens; });
  lib->showBanner();
  tapNamed(t.rt, "dailyAppBanner.download");
  EXPECT_EQ(links, std::vector<std::string>{settings.fixedAppLink});
  // The app link was refused, so the store page is opened, built from the record's iPhone field.
  // Once the link opens, the second tap adds no further page.
  EXPECT_EQ(t.platform.opened, std::vector<std::string>{"https://apps.apple.com/app/id612345678"});
  linkOpens = true;
  tapNamed(t.rt, "dailyAppBanner.download");
  EXPECT_EQ(t.platform.opened.size(), 1u);
}

TEST_F(Banner, BadIdentifiersOpenNothing) {
  // The characters & and = would alter the query of the store address, so the identifier is
  // refused and the tap opens nothing.
  server.on("featured/0", {200, nlohmann::json{{"Android", "com.x&y=1"},
                                               {"banner", server.url("pics/banner.png")},
                                               {"icon", server.url("pics/icon.png")}}
                                    .dump()});
  launch().init();
  settle();
  run(2100);
  settle();
  lib->showBanner();
  tapNamed(t.rt, "dailyAppBanner.download");
  EXPECT_TRUE(t.platform.opened.empty());
}

TEST_F(Banner, AnInstalledFeaturedAppIsNotPromoted) {
  installed = true;
  server.on("featured/0", {200, record()});
  launch().init();
  settle();
  run(2100);
  settle();
  EXPECT_EQ(get("preInstalled"), engine::Value(true));
  EXPECT_EQ(server.count("pics/icon.png"), 0);
  // Flag and file are supplied by hand, which leaves the installed app as the reason for showing
  // no banner.
  t.store().set("bannerAvailable", 1.0, true);
  writeFile(docs.path / "banner.png", makePng(20, 10));
  lib->showBanner();
  EXPECT_EQ(system().numChildren(), 0u);
}

TEST_F(DailyApp, ACompletionAfterTheServiceIsGoneIsDropped) {
  server.on("featured/0", {200, record()});
  launch().init();
  waitWorker();  // the answer is posted to the loop, not yet run
  lib.reset();
  t.rt.advance(100);
  EXPECT_FALSE(get("dailyApp"));

  // And one still on the wire when it goes.
  server.on("featured/0", {200, record(), 3000});
  // The first check already counted for its day, so the clock has to move for another request to
  // be sent.
  t.rt.clock.set(TestRuntime::kStart + 86400);
  settings.http.totalTimeoutMs = 10000;
  launch().init();
  lib.reset();
  t.rt.advance(100);
  EXPECT_FALSE(get("dailyApp"));
}

TEST_F(DailyApp, AStoreThatRefusesWritesOnlyCostsTheDaysPromotion) {
  auto owned = std::make_unique<testing::FailableStore>();
  testing::FailableStore& store = *owned;
  t.rt.replaceStore(std::move(owned));
  server.on("featured/0", {200, record()});
  store.failing = true;
  // This reference hides the fixture's lib and is valid only until launch is called again further
  // down.
  DailyAppLib& lib = launch();
  lib.init();
  lib.hideIcon();
  settle();
  // The day's mark could not be stored either, so the later launch asks again without the clock
  // being moved.
  EXPECT_FALSE(store.get("checkForMoreApp_status"));
  EXPECT_FALSE(store.get("dailyApp"));
  lib.showBanner();
  EXPECT_EQ(find(t.rt.stage.root(), "dailyAppBanner"), nullptr);

  // The next launch, with a store that works again, runs the check.
  store.failing = false;
  launch().init();
  settle();
  EXPECT_TRUE(store.get("dailyApp"));
}

}  // namespace
}  // namespace services
