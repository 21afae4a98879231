#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "services/ads_lib.h"
#include "services/call_log.h"
#include "services/daily_app_lib.h"
#include "services/networks_lib.h"
#include "services/rate_it.h"
#include "services/settings.h"
#include "services/timer_lib.h"
#include "services/vungle_lib.h"

namespace engine {
class Runtime;
}

namespace services {

// Providers to use instead of the desktop stand-ins (tests); empty ones get
// the house providers.
struct Providers {
  AdNetworks ads;
  std::unique_ptr<RewardedNetwork> rewarded;
  std::unique_ptr<GameNetwork> gameNetwork;
};

// Every service the screens reach, under the names they use.
struct Services {
  Services(engine::Runtime& rt, Settings settings, CallLog& log, std::string platformName,
           std::string gameId, std::filesystem::path documentsDir, Providers providers = {});

  Settings settings;
  TimerLib timerLib;
  VungleLib vungleLib;
  AdsLib adsLib;
  DailyAppLib dailyAppLib;
  NetworksLib networksLib;
  RateIt rateit;
};

}  // namespace services
