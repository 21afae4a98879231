#pragma once

#include <memory>
#include <string>

#include "services/ad_networks.h"
#include "services/reward.h"

namespace engine {
class Runtime;
}

namespace services {

class CallLog;

// The home screen's free video: a rewarded video worth 100 credits when it
// is watched to its end.
class VungleLib {
 public:
  VungleLib(engine::Runtime& rt, CallLog& log, std::unique_ptr<RewardedNetwork> network);

  // Starts the network with functionAdListener as its listener.
  void init(const std::string& appId);
  // The free-video button: plays an advert if one is available, else nothing.
  void callAddfromButton();
  void functionAdListener(const AdEvent& e);

  static constexpr double kReward = 100;
  RewardedNetwork& network() { return *network_; }
  // Credits for watched videos, this network's and AppLovin's.
  RewardCredit& rewards() { return reward_; }

 private:
  engine::Runtime& rt_;
  CallLog& log_;
  std::unique_ptr<RewardedNetwork> network_;
  RewardCredit reward_;
};

}  // namespace services
