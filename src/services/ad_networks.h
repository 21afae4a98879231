#pragma once

#include <functional>
#include <string>

namespace services {

// What an advert network tells its listener.
struct AdEvent {
  std::string phase;  // AppLovin: "init", "loaded", "failed", "playbackEnded", ...
  std::string type;   // Vungle: "cachedAdAvailable", "adStart", "adEnd", ...
  bool isError = false;
  std::string response;
};
using AdListener = std::function<void(const AdEvent&)>;

// AdMob's place: full-screen interstitials.
class InterstitialNetwork {
 public:
  virtual ~InterstitialNetwork() = default;
  // The listener is told whether an advert was received.
  virtual void start(const std::string& unitId, std::function<void(bool received)> listener) = 0;
  virtual void load(bool testMode) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show(double x, double y) = 0;
};

// AppLovin's place: full-screen adverts, video included.
class VideoNetwork {
 public:
  virtual ~VideoNetwork() = default;
  virtual void start(const std::string& sdkKey, bool verbose, AdListener listener) = 0;
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

// Vungle's place: rewarded video.
class RewardedNetwork {
 public:
  virtual ~RewardedNetwork() = default;
  virtual void start(const std::string& appId, AdListener listener) = 0;
  virtual bool isAdAvailable() const = 0;
  // backKeyDisabled: the hardware back key does nothing while it plays.
  virtual void show(bool backKeyDisabled) = 0;
};

}  // namespace services
