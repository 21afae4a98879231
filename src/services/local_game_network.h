#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display.h"
#include "engine/scope.h"
#include "services/game_network.h"

namespace engine {
class Runtime;
}

namespace services {

// The desktop's game network: the player is always logged in, scores go to
// a local store, and the leaderboard is an overlay in the system layer.
class LocalGameNetwork final : public GameNetwork {
 public:
  LocalGameNetwork(engine::Runtime& rt, std::unique_ptr<ScoreStore> scores);
  ~LocalGameNetwork() override;

  void start(const std::string& name, std::function<void()> onReady) override;
  void login(bool userInitiated, std::function<void()> listener) override;
  void requestLocalPlayer() override {}
  void setHighScore(const std::string& category, double value,
                    std::function<void()> posted) override;
  void showLeaderboards(const std::string& category, const std::string& timeScope) override;

  bool leaderboardShown() const { return !view_.expired(); }
  void closeLeaderboard();
  ScoreStore& scores() { return *scores_; }

  static constexpr int kRows = 10;

 private:
  engine::Runtime& rt_;
  std::unique_ptr<ScoreStore> scores_;
  std::weak_ptr<engine::Group> view_;
  std::optional<int> backKey_;
  engine::Scope scope_;
};

// The shortest decimal form of an amount: 5000, 62.5.
std::string formatAmount(double v);

}  // namespace services
