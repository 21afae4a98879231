/*
 * Gives the default advert networks for both platforms and writes a config as JSON, such as
 * {"Android":{"ads":["admob","vungle"]}}.
 */
#include "services/ads_config.h"

namespace services {

AdsConfig AdsConfig::standard() {
  return AdsConfig{{{"Android", {"admob", "vungle"}}, {"iPhone OS", {"admob", "vungle"}}}};
}

nlohmann::json AdsConfig::toJson() const {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [platform, names] : ads) j[platform] = {{"ads", names}};
  return j;
}

}  // namespace services
