#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/scope.h"
#include "services/ad_networks.h"
#include "services/ads_lib.h"
#include "services/settings.h"
#include "services/video_card.h"

namespace engine {
class Runtime;
}

namespace services {

// The desktop's stand-ins for the advert networks. Adverts "arrive" after
// Settings::adLoadMs of loop time and are drawn in the system layer; after
// one has been shown the network fetches the next one by itself.

// AdMob's place: a house card for another game, with a close button.
class HouseInterstitial final : public InterstitialNetwork {
 public:
  HouseInterstitial(engine::Runtime& rt, const Settings& settings);
  ~HouseInterstitial() override;
  void start(const std::string& unitId, std::function<void(bool)> listener) override;
  void load(bool testMode) override;
  bool isLoaded() const override { return loaded_; }
  void show(double x, double y) override;
  bool showing() const { return !view_.expired(); }

 private:
  engine::Runtime& rt_;
  const Settings& settings_;
  std::function<void(bool)> listener_;
  bool started_ = false, loading_ = false, loaded_ = false;
  std::weak_ptr<engine::Group> view_;
  engine::Scope scope_;
};

// AppLovin's place: full-screen video cards that report "playbackEnded".
class HouseVideo final : public VideoNetwork {
 public:
  HouseVideo(engine::Runtime& rt, const Settings& settings);
  void start(const std::string& sdkKey, bool verbose, AdListener listener) override;
  void load() override;
  bool isLoaded() const override { return loaded_; }
  void show() override;
  VideoCard* card() { return card_.get(); }

 private:
  void tell(AdEvent e);
  engine::Runtime& rt_;
  const Settings& settings_;
  AdListener listener_;
  bool loading_ = false, loaded_ = false;
  std::unique_ptr<VideoCard> card_;
  engine::Scope scope_;
};

// Vungle's place: a rewarded video card that reports "adEnd" only when
// watched to its end.
class HouseRewarded final : public RewardedNetwork {
 public:
  HouseRewarded(engine::Runtime& rt, const Settings& settings);
  void start(const std::string& appId, AdListener listener) override;
  bool isAdAvailable() const override { return available_; }
  void show(bool backKeyDisabled) override;
  VideoCard* card() { return card_.get(); }

 private:
  void fetch();
  engine::Runtime& rt_;
  const Settings& settings_;
  AdListener listener_;
  bool fetching_ = false, available_ = false;
  std::unique_ptr<VideoCard> card_;
  engine::Scope scope_;
};

// A small house banner along the bottom edge, in the promotion layer: it
// takes no touches, so the screen it sits on stays usable.
class HouseBanner final : public BannerNetwork {
 public:
  explicit HouseBanner(engine::Runtime& rt);
  ~HouseBanner() override;
  void show(const std::string& position) override;
  void remove() override;
  bool shown() const override { return !view_.expired(); }

  static constexpr double kHeight = 96;
  // On areas under 1000 units high (960) the banner is this high.
  static constexpr double kCompactHeight = 60;
  static double heightFor(double areaH) { return areaH < 1000 ? kCompactHeight : kHeight; }

 private:
  engine::Runtime& rt_;
  std::weak_ptr<engine::Group> view_;
};

}  // namespace services
