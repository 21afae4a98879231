/*
 * Builds the table that gives each of the two platform keys its network and leaderboard, and turns
 * such a table into a JSON object keyed by platform.
 */
#include "services/leaderboard_config.h"

namespace services {

LeaderboardConfig LeaderboardConfig::standard(const std::string& leaderboardId) {
  return LeaderboardConfig{
      {{"Android", {"google", leaderboardId}}, {"iPhone OS", {"none", leaderboardId}}}};
}

nlohmann::json LeaderboardConfig::toJson() const {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [platform, e] : platforms) {
    j[platform] = {{"network", e.network}, {"leaderboard", e.leaderboardId}};
  }
  return j;
}

}  // namespace services
