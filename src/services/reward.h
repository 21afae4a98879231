#pragma once

#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace services {

// Adds the credits of a video watched to its end to `cs`, then shows the
// congratulation. A write the store refuses keeps the credits owed and tells
// the player; they are added with the next reward that can be stored.
class RewardCredit {
 public:
  explicit RewardCredit(engine::Runtime& rt) : rt_(rt) {}

  // True when the credits (and any owed before) are stored now.
  bool credit(double amount, const std::string& title, const std::string& congratulation);
  double owed() const { return owed_; }
  // Told the credits that have just reached `cs`, so a game that keeps its own
  // working copy of the balance can take them in.
  std::function<void(double amount)> onCredited;

 private:
  engine::Runtime& rt_;
  double owed_ = 0;
};

}  // namespace services
