/*
 * Fetches a featured-app record from a server, keeps it in the store and downloads its icon and
 * banner. init() picks the path and runs dailyCheck(), which asks the server when the timer calls
 * for it; the answer goes through onAnswer() into the store and then on to the pictures. record_
 * holds the decoded form of the stored text, and installed_ decides whether pictures are fetched,
 * so loadStoredRecord() has to run before downloadData().
 */
#include "services/daily_app_lib.h"

#include <iostream>
#include <stdexcept>

#include "engine/runtime.h"
#include "services/call_log.h"
#include "services/timer_lib.h"

namespace services {

namespace fs = std::filesystem;

DailyAppLib::DailyAppLib(engine::Runtime& rt, CallLog& log, const Settings& settings,
                         TimerLib& timers, std::string platformName, std::string gameId,
                         fs::path documentsDir)
    : rt_(rt),
      log_(log),
      settings_(settings),
      timers_(timers),
      platformName_(std::move(platformName)),
      gameId_(std::move(gameId)),
      docs_(std::move(documentsDir)),
      openLink_([](const std::string&) { return false; }),
      scope_(rt.loop),
      fetcher_(rt.loop, settings.http) {
  try {
    if (!rt_.store().get("preInstalled")) rt_.store().set("preInstalled", false, true);
  } catch (const std::exception& e) {
    // Absent reads as not installed, which is what the write would say.
    std::cerr << "dailyAppLib: " << e.what() << "\n";
  }
  installed_ = engine::toNumber(rt_.store().get("preInstalled")) != 0;
}

DailyAppLib::~DailyAppLib() {
  if (auto o = overlay_.lock()) o->removeSelf();
  removeIcon();
}

std::optional<std::string> DailyAppLib::stored(const std::string& key) const {
  const auto v = rt_.store().get(key);
  if (!v) return std::nullopt;
  // A value of another type counts as absent, so callers have one case to handle.
  if (const auto* s = std::get_if<std::string>(&*v)) return *s;
  return std::nullopt;
}

void DailyAppLib::init(const std::string& kind) {
  log_.record("dailyAppLib.init", nlohmann::json::array({kind}));
  if (kind.empty()) {
    path_ = "featured";
  } else if (kind == "casino" || kind == "kids") {
    path_ = "featured-" + kind;
  } else {
    std::cerr << "dailyAppLib: unknown kind \"" << kind << "\", asking for \"featured\"\n";
    path_ = "featured";
  }
  // A new init() allows one more request for a substitute app.
  secondAsked_ = false;
  // Start-up relies on this returning: a store that refuses a write only
  // costs today's promotion.
  try {
    dailyCheck();
  } catch (const std::exception& e) {
    std::cerr << "dailyAppLib: " << e.what() << "\n";
  }
}

void DailyAppLib::dailyCheck() {
  // When addEvent() returns true, only the server is asked. Otherwise the stored record and icon
  // are used at once, even if a new request has just gone out.
  if (timers_.addEvent(kEvent, kPeriod)) {
    connectUrl(0);
    return;
  }
  if (timers_.isTimerExpired(kEvent)) {
    timers_.updateEvent(kEvent, kPeriod);
    connectUrl(0);
  }
  loadStoredRecord();
  showIcon();
}

void DailyAppLib::connectUrl(int n) {
  // Drops the verdict on the previous app; on Android installedCheck() sets it again once a record
  // is loaded.
  installed_ = false;
  const std::string url = settings_.featuredServer + path_ + (n == 1 ? "/1" : "/0");
  if (!isWebAddress(url)) {
    std::cerr << "dailyAppLib: the featured-app server is not an http address: " << url << "\n";
    return;
  }
  fetcher_.get(url, [this](HttpResult r) {
    // A store write that fails must not take the loop down with it.
    try {
      onAnswer(r);
    } catch (const std::exception& e) {
      std::cerr << "dailyAppLib: " << e.what() << "\n";
    }
  });
}

void DailyAppLib::onAnswer(const HttpResult& r) {
  if (!r.ok) {
    std::cerr << "Server is down at the moment (" << r.error << ")\n";
    return;
  }
  if (!decodeRecord(r.body)) {
    std::cerr << "dailyAppLib: the answer is not a featured-app record\n";
    return;
  }
  // With no record yet, the answer becomes the record directly. Later answers wait under tempApp,
  // so compareData() can tell whether the pictures need fetching again.
  if (!stored("dailyApp")) {
    rt_.store().set("dailyApp", r.body, true);
    loadStoredRecord();
    downloadData();
  } else {
    rt_.store().set("tempApp", r.body, true);
    compareData();
  }
}

void DailyAppLib::compareData() {
  const auto temp = stored("tempApp");
  const auto fresh = temp ? decodeRecord(*temp) : std::nullopt;
  if (!fresh) return;
  const auto daily = stored("dailyApp");
  const auto current = daily ? decodeRecord(*daily) : std::nullopt;
  // A stored record that no longer decodes counts as different and is replaced by the fresh one.
  const bool different = !current || !fresh->sameAs(*current);
  if (different) {
    std::cerr << "Data is different\n";
    rt_.store().set("dailyApp", *temp, true);
  }
  loadStoredRecord();
  if (different) {
    downloadData();
  } else {
    offerPictures();
  }
}

void DailyAppLib::loadStoredRecord() {
  const auto text = stored("dailyApp");
  if (!text) return;
  auto rec = decodeRecord(*text);
  if (!rec) {
    std::cerr << "dailyAppLib: the stored record cannot be read\n";
    return;
  }
  record_ = std::move(rec);
  installedCheck();
}

// Dereferences record_, so a record must be loaded first. On Android a missing or malformed
// package name ends the check early and leaves installed_ as it was; without a probe the app
// counts as not installed.
void DailyAppLib::installedCheck() {
  const bool android = platformName_ == "Android";
  if (android) {
    const auto package = record_->get("Android");
    if (!package) return;
    if (!isPackageName(*package)) {
      std::cerr << "dailyAppLib: not a package name: " << *package << "\n";
      return;
    }
    installed_ = probe_ && probe_(*package);
    rt_.store().set("preInstalled", installed_, true);
    if (!installed_) std::cerr << "app not installed\n";
  }
  const auto own = record_->get(android ? "Android" : "iPhone");
  if (!own || *own != gameId_) return;
  // The server features this very app; ask once for another one.
  if (secondAsked_) {
    std::cerr << "dailyAppLib: the featured app is this app again\n";
    return;
  }
  // Set before asking, so if /1 also names this app, the check above ends the exchange instead of
  // looping.
  secondAsked_ = true;
  connectUrl(1);
}

void DailyAppLib::downloadData() {
  if (installed_ || !record_) return;
  fetchPicture(record_->get("icon").value_or(""), "icon.png", {});
  // The banner address is copied now, because record_ may be replaced during the gap. Only an
  // accepted banner leads to offerPictures(); a failed icon is just logged.
  scope_.after(kBannerGapMs, [this, banner = record_->get("banner")] {
    fetchPicture(banner.value_or(""), "banner.png", [this](bool ok) {
      if (ok) offerPictures();
    });
  });
}

void DailyAppLib::fetchPicture(const std::string& url, const std::string& fileName,
                               std::function<void(bool)> done) {
  if (docs_.empty() || !isWebAddress(url)) {
    std::cerr << "dailyAppLib: no documents folder or no http address for " << fileName << "\n";
    if (done) done(false);
    return;
  }
  std::error_code ec;
  fs::create_directories(docs_, ec);
  // The serial keeps two downloads of the same picture from sharing a temporary file. That file
  // lies in the target's own folder, so acceptPicture() can rename it into place rather than copy
  // it.
  static int serial = 0;
  const fs::path temp = docs_ / (".download-" + std::to_string(++serial) + "-" + fileName);
  fetcher_.download(url, temp, [this, temp, fileName, done = std::move(done)](HttpResult r) {
    bool ok = false;
    if (!r.ok) {
      std::cerr << "dailyAppLib: download of " << fileName << " failed (" << r.error << ")\n";
    } else {
      ok = acceptPicture(temp, docs_ / fileName);
      if (!ok) std::cerr << "dailyAppLib: " << fileName << " is not a picture\n";
    }
    std::error_code ec;
    // An accepted picture has already been renamed away, so only rejects and failed downloads can
    // leave something to remove.
    if (!ok) fs::remove(temp, ec);
    try {
      if (done) done(ok);
    } catch (const std::exception& e) {
      std::cerr << "dailyAppLib: " << e.what() << "\n";
    }
  });
}

bool DailyAppLib::acceptPicture(const fs::path& temp, const fs::path& target) {
  // The checks run on the temporary file, so a bad download leaves the picture already in place
  // untouched. The validator is optional and is asked only after checkPicture() passes.
  if (!checkPicture(temp)) return false;
  if (validator_ && !validator_(temp)) return false;
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) return false;
  // A picture shown before under this name must be read again.
  rt_.resources.changed(target.string());
  return true;
}

}  // namespace services
