/*
 * Connects the game's score calls to whichever GameNetwork it was given. init picks the network
 * name and leaderboard for this platform and has to run first: until then name_ is empty and
 * scores are logged but not passed on. Each public call is recorded in the call log before any
 * check, so the log also shows calls that had no effect.
 */
#include "services/networks_lib.h"

#include <cmath>
#include <iostream>
#include <limits>

#include "services/call_log.h"

namespace services {

namespace {
// Whatever is neither a number nor a string must be a bool here, since std::get throws for another
// alternative.
nlohmann::json valueJson(const engine::Value& v) {
  if (const auto* d = std::get_if<double>(&v)) return numberJson(*d);
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return std::get<bool>(v);
}
}  // namespace

NetworksLib::NetworksLib(CallLog& log, std::string platformName,
                         std::unique_ptr<GameNetwork> network)
    : log_(log), platformName_(std::move(platformName)), network_(std::move(network)) {}

void NetworksLib::init(const LeaderboardConfig& config) {
  log_.record("networksLib.init", nlohmann::json::array({config.toJson()}));
  const auto it = config.platforms.find(networksPlatformKey(platformName_));
  // A platform without an entry gets "none", which active() turns down.
  name_ = it == config.platforms.end() ? "none" : it->second.network;
  leaderboardId_ = it == config.platforms.end() ? "" : it->second.leaderboardId;
  if (name_ == "google") {
    // Here login has to wait until start reports ready; the other network goes from ready straight
    // to loginListener.
    network_->start(name_, [this] { network_->login(true, [this] { loginListener(); }); });
  } else if (name_ == "gamecenter") {
    network_->start(name_, [this] { loginListener(); });
  }
}

void NetworksLib::loginListener() {
  std::cerr << "User logged in game services\n";
  network_->requestLocalPlayer();
}

void NetworksLib::addScoreToLeaderboard(const engine::Value& score) {
  log_.record("networksLib.addScoreToLeaderboard", nlohmann::json::array({valueJson(score)}));
  if (!active()) return;
  // NaN stands for a score that cannot be converted, so one isfinite check rejects it together
  // with real NaNs and infinities.
  const double value = engine::toNumber(score, std::numeric_limits<double>::quiet_NaN());
  if (!std::isfinite(value)) {
    std::cerr << "Score is not a number: " << valueJson(score).dump() << "\n";
    return;
  }
  network_->setHighScore(leaderboardId_, value, [] { std::cerr << "Score was posted\n"; });
}

void NetworksLib::showLeaderboard() {
  log_.record("networksLib.showLeaderboard");
  std::cerr << "Leaderboards of " << (name_.empty() ? "none" : name_) << "\n";
  if (name_ == "google") {
    network_->showLeaderboards(leaderboardId_, "");
  } else if (name_ == "gamecenter") {
    network_->showLeaderboards(leaderboardId_, "AllTime");
  }
}

}  // namespace services
