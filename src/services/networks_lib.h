#pragma once

#include <memory>
#include <string>

#include "engine/save_store.h"
#include "services/game_network.h"
#include "services/leaderboard_config.h"

namespace services {

class CallLog;

// Logs into the game network, posts the high score and shows the leaderboards.
class NetworksLib {
 public:
  NetworksLib(CallLog& log, std::string platformName, std::unique_ptr<GameNetwork> network);

  void init(const LeaderboardConfig& config);
  void addScoreToLeaderboard(const engine::Value& score);
  void showLeaderboard();

  // This platform's network name, "" before init.
  const std::string& networkName() const { return name_; }
  GameNetwork& network() { return *network_; }

 private:
  bool active() const { return name_ == "google" || name_ == "gamecenter"; }
  void loginListener();

  CallLog& log_;
  std::string platformName_;
  std::unique_ptr<GameNetwork> network_;
  std::string name_, leaderboardId_;
};

}  // namespace services
