#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

// For each platform key ("Android", "iPhone OS") the networks to start, in order.
struct AdsConfig {
  std::map<std::string, std::vector<std::string>> ads;
  // What start-up passes: "admob" then "vungle" on both platforms.
  static AdsConfig standard();
  nlohmann::json toJson() const;
};

// The advert services' platform key: anything but "Android" counts as "iPhone OS".
inline std::string adsPlatformKey(const std::string& platformName) {
  return platformName == "Android" ? "Android" : "iPhone OS";
}

}  // namespace services
