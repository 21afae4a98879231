#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace services {

// Google Play Games' or Game Center's place: login, one score request and
// the leaderboard screen.
class GameNetwork {
 public:
  virtual ~GameNetwork() = default;
  // "google" or "gamecenter"; onReady once the network can take a login.
  virtual void start(const std::string& name, std::function<void()> onReady) = 0;
  virtual void login(bool userInitiated, std::function<void()> listener) = 0;
  virtual void requestLocalPlayer() = 0;
  virtual void setHighScore(const std::string& category, double value,
                            std::function<void()> posted) = 0;
  // timeScope: "" or "AllTime".
  virtual void showLeaderboards(const std::string& category, const std::string& timeScope) = 0;
};

struct ScoreEntry {
  double value = 0;
  std::int64_t time = 0;  // wall-clock seconds when posted
};

// Where the local leaderboard keeps its scores.
class ScoreStore {
 public:
  virtual ~ScoreStore() = default;
  virtual void add(const std::string& board, const ScoreEntry& e) = 0;
  // Best first (ties: earliest first), at most limit entries.
  virtual std::vector<ScoreEntry> best(const std::string& board, int limit) const = 0;
};

}  // namespace services
