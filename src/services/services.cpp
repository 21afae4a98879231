/*
 * Builds all the services in one go and fills each provider the caller left empty with a house or
 * local one. The work is done in the initialiser list, since several services hold on to earlier
 * ones.
 */
#include "services/services.h"

#include "engine/runtime.h"
#include "services/house_networks.h"
#include "services/local_game_network.h"
#include "services/score_stores.h"

namespace services {

namespace {

AdNetworks withHouseAds(engine::Runtime& rt, const Settings& s, AdNetworks n) {
  if (!n.interstitial) n.interstitial = std::make_unique<HouseInterstitial>(rt, s);
  if (!n.video) n.video = std::make_unique<HouseVideo>(rt, s);
  if (!n.banner) n.banner = std::make_unique<HouseBanner>(rt);
  return n;
}

// Takes a maker rather than a finished object, so the substitute is built only when nothing was
// given.
template <class T, class Make>
std::unique_ptr<T> orElse(std::unique_ptr<T> given, Make make) {
  return given ? std::move(given) : make();
}

}  // namespace

// Members are initialised in the order the struct declares them. settings must stay first, because
// s is moved from and the rest use the member; timerLib and vungleLib must precede the libraries
// that receive them.
Services::Services(engine::Runtime& rt, Settings s, CallLog& log, std::string platformName,
                   std::string gameId, std::filesystem::path documentsDir, Providers providers)
    : settings(std::move(s)),
      timerLib(rt),
      vungleLib(rt, log,
                orElse(std::move(providers.rewarded),
                       [&]() -> std::unique_ptr<RewardedNetwork> {
                         return std::make_unique<HouseRewarded>(rt, settings);
                       })),
      adsLib(rt, log, settings, platformName, vungleLib,
             withHouseAds(rt, settings, std::move(providers.ads))),
      dailyAppLib(rt, log, settings, timerLib, platformName, std::move(gameId),
                  std::move(documentsDir)),
      networksLib(log, platformName,
                  orElse(std::move(providers.gameNetwork),
                         [&]() -> std::unique_ptr<GameNetwork> {
                           return std::make_unique<LocalGameNetwork>(rt, makeScoreStore(rt));
                         })),
      rateit(rt.platform(), log, settings, platformName) {}

}  // namespace services
