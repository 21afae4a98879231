#pragma once

#include <memory>
#include <string>

#include "services/ad_networks.h"
#include "services/ads_config.h"
#include "services/settings.h"

namespace engine {
class Runtime;
}

namespace services {

class CallLog;
class VungleLib;

// A bottom banner; on desktop a house banner drawn in the system layer.
class BannerNetwork {
 public:
  virtual ~BannerNetwork() = default;
  virtual void show(const std::string& position) = 0;  // no-op when shown already
  virtual void remove() = 0;                           // no-op when none is shown
  virtual bool shown() const = 0;
};

struct AdNetworks {
  std::unique_ptr<InterstitialNetwork> interstitial;  // AdMob
  std::unique_ptr<VideoNetwork> video;                // AppLovin
  std::unique_ptr<BannerNetwork> banner;
};

// Full-screen adverts on every third turn, the AppLovin video reward and the
// slot machine's banner.
class AdsLib {
 public:
  AdsLib(engine::Runtime& rt, CallLog& log, const Settings& settings, std::string platformName,
         VungleLib& vungle, AdNetworks networks);

  void init(const AdsConfig& config);
  // Shows at most one advert, and only when n is a multiple of 3.
  void showFullscreenAd(double n);
  void showBannerAd(const std::string& position);
  void removeBannerAd();

  static constexpr double kVideoReward = 10;
  void appLovinListener(const AdEvent& e);

  InterstitialNetwork& interstitial() { return *networks_.interstitial; }
  VideoNetwork& video() { return *networks_.video; }
  BannerNetwork& banner() { return *networks_.banner; }

 private:
  engine::Runtime& rt_;
  CallLog& log_;
  const Settings& settings_;
  std::string platformName_;
  VungleLib& vungle_;
  AdNetworks networks_;
  bool admobStarted_ = false;
};

}  // namespace services
