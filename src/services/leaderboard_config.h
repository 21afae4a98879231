#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

struct LeaderboardEntry {
  std::string network;  // "google", "gamecenter" or "none"
  std::string leaderboardId;
};

// For each platform key ("Android", "iPhone OS") its network and leaderboard.
struct LeaderboardConfig {
  std::map<std::string, LeaderboardEntry> platforms;
  // What start-up passes: "google" on Android, "none" on iOS.
  static LeaderboardConfig standard(const std::string& leaderboardId);
  nlohmann::json toJson() const;
};

// The leaderboard's platform key: anything but "iPhone OS" counts as "Android".
inline std::string networksPlatformKey(const std::string& platformName) {
  return platformName == "iPhone OS" ? "iPhone OS" : "Android";
}

}  // namespace services
