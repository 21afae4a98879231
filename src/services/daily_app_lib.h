#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/display.h"
#include "engine/scope.h"
#include "services/app_probe.h"
#include "services/featured_record.h"
#include "services/http_fetcher.h"
#include "services/picture_check.h"
#include "services/settings.h"

namespace engine {
class Runtime;
}

namespace services {

class CallLog;
class TimerLib;

// The featured-app promotion: once a day asks the maker's server for the
// featured app, keeps its record, downloads its icon and banner into the
// documents folder and shows the banner overlay when a game asks for it.
class DailyAppLib {
 public:
  DailyAppLib(engine::Runtime& rt, CallLog& log, const Settings& settings, TimerLib& timers,
              std::string platformName, std::string gameId, std::filesystem::path documentsDir);
  ~DailyAppLib();
  DailyAppLib(const DailyAppLib&) = delete;
  DailyAppLib& operator=(const DailyAppLib&) = delete;

  static constexpr const char* kEvent = "checkForMoreApp";
  static constexpr double kPeriod = 86400;
  static constexpr engine::Ms kBannerGapMs = 2000;
  // The overlay's panel "dailyAppLib/banner_bg.png".
  static constexpr double kPanelW = 600, kPanelH = 520;

  // Entry points.
  void init(const std::string& kind = "");  // "", "casino" or "kids"
  void hideIcon();
  void showBanner();

  void connectUrl(int n);
  void compareData();
  void downloadData();
  void showIcon();
  void removeIcon();

  // The app sets a full decode with its image library; tests set probes.
  void setPictureValidator(PictureValidator v) { validator_ = std::move(v); }
  void setAppProbe(AppProbe p) { probe_ = std::move(p); }
  // Lets a store identifier link be tried first on platforms other than
  // Android; the desktop has none, so the store page opens.
  void setAppLinkOpener(std::function<bool(const std::string&)> f) { openLink_ = std::move(f); }

  const FeaturedRecord* record() const { return record_ ? &*record_ : nullptr; }
  bool installed() const { return installed_; }
  bool bannerShown() const { return !overlay_.expired(); }
  bool iconShown() const { return !icon_.expired(); }
  const std::filesystem::path& documentsDir() const { return docs_; }
  HttpFetcher& fetcher() { return fetcher_; }

 private:
  void dailyCheck();
  void onAnswer(const HttpResult& r);
  void loadStoredRecord();
  void installedCheck();
  void offerPictures();
  void fetchPicture(const std::string& url, const std::string& fileName,
                    std::function<void(bool)> done);
  bool acceptPicture(const std::filesystem::path& temp, const std::filesystem::path& target);
  void openStorePage();
  std::optional<std::string> stored(const std::string& key) const;

  engine::Runtime& rt_;
  CallLog& log_;
  const Settings& settings_;
  TimerLib& timers_;
  std::string platformName_, gameId_;
  std::filesystem::path docs_;
  std::string path_ = "featured";
  std::optional<FeaturedRecord> record_;
  bool installed_ = false;
  bool iconAllowed_ = true;
  bool secondAsked_ = false;  // the "/1" request of this daily check
  PictureValidator validator_;
  AppProbe probe_;
  std::function<bool(const std::string&)> openLink_;
  std::weak_ptr<engine::DisplayObject> overlay_, icon_;
  engine::Scope scope_;
  HttpFetcher fetcher_;  // last: its worker stops before the rest goes
};

}  // namespace services
