/*
 * Starts the configured advert networks and routes the screens' advert requests to them. Requests
 * are logged first, so the log shows even those that display nothing. A full-screen request goes
 * to the interstitial network, or to the video network when no interstitial is loaded; a finished
 * video feeds the reward account held by VungleLib.
 */
#include "services/ads_lib.h"

#include <cmath>
#include <iostream>

#include "engine/runtime.h"
#include "services/call_log.h"
#include "services/vungle_lib.h"

namespace services {

AdsLib::AdsLib(engine::Runtime& rt, CallLog& log, const Settings& settings,
               std::string platformName, VungleLib& vungle, AdNetworks networks)
    : rt_(rt),
      log_(log),
      settings_(settings),
      platformName_(std::move(platformName)),
      vungle_(vungle),
      networks_(std::move(networks)) {}

void AdsLib::init(const AdsConfig& config) {
  log_.record("adsLib.init", nlohmann::json::array({config.toJson()}));
  const std::string key = adsPlatformKey(platformName_);
  const auto it = config.ads.find(key);
  if (it == config.ads.end()) return;
  const AdIds& ids = settings_.adsFor(key);
  for (const std::string& name : it->second) {
    if (name == "admob") {
      // One name starts two networks, so both ids must be present. The flag keeps a repeated name
      // or a second init() from starting them twice; when an id is missing it stays false, and a
      // later init() can still start them.
      if (ids.admobUnitId.empty() || ids.applovinSdkKey.empty() || admobStarted_) continue;
      admobStarted_ = true;
      networks_.interstitial->start(ids.admobUnitId, [](bool received) {
        std::cerr << (received ? "AdMob: interstitial received\n" : "AdMob: no interstitial\n");
      });
      networks_.video->start(ids.applovinSdkKey, true,
                             [this](const AdEvent& e) { appLovinListener(e); });
      networks_.interstitial->load(false);
    } else if (name == "vungle") {
      if (ids.vungleAppId.empty()) continue;
      std::cerr << "Vungle app id: " << ids.vungleAppId << "\n";
      // Nothing else starts the rewarded network, and the free-video button needs it.
      vungle_.init(ids.vungleAppId);
    }
  }
}

void AdsLib::appLovinListener(const AdEvent& e) {
  if (e.phase == "init") {
    // The video is loaded only once the network reports that it has started; the interstitial, by
    // contrast, is loaded straight from init().
    networks_.video->load();
  } else if (e.phase == "failed") {
    std::cerr << "AppLovin failed: " << e.type << " " << e.isError << " " << e.response << "\n";
  } else if (e.phase == "playbackEnded") {
    // One account of owed credits for both videos.
    vungle_.rewards().credit(kVideoReward, "Bingo", "Congratulations?\nYou have received 10 coins");
  }
}

void AdsLib::showFullscreenAd(double n) {
  log_.record("adsLib.showFullscreenAd", nlohmann::json::array({numberJson(n)}));
  std::cerr << "showFullscreenAd " << n << "\n";
  // 6 leaves remainder 0 and goes on, 7 leaves 1 and returns; 0 passes too.
  if (!std::isfinite(n) || std::fmod(n, 3.0) != 0) return;
  if (networks_.interstitial->isLoaded()) {
    networks_.interstitial->show(0, 0);
  } else if (networks_.video->isLoaded()) {
    networks_.video->show();
  }
}

void AdsLib::showBannerAd(const std::string& position) {
  log_.record("adsLib.showBannerAd", nlohmann::json::array({position}));
  networks_.banner->show(position);
}

void AdsLib::removeBannerAd() {
  log_.record("adsLib.removeBannerAd");
  networks_.banner->remove();
}

}  // namespace services
