#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/game_network.h"

struct sqlite3;

namespace engine {
class Runtime;
}

namespace services {

// A leaderboard keeps each value once, with the time it was first posted
// (the home screen posts the same high score on every arrival), and only
// its best kMaxEntries.
constexpr int kMaxEntries = 100;

class MemoryScoreStore final : public ScoreStore {
 public:
  void add(const std::string& board, const ScoreEntry& e) override;
  std::vector<ScoreEntry> best(const std::string& board, int limit) const override;

 private:
  std::map<std::string, std::vector<ScoreEntry>> boards_;
};

// In a table of the store's own SQLite database; while the runtime's store is
// not an SQLite one (tests), in memory.
class SqliteScoreStore final : public ScoreStore {
 public:
  explicit SqliteScoreStore(engine::Runtime& rt) : rt_(rt) {}
  void add(const std::string& board, const ScoreEntry& e) override;
  std::vector<ScoreEntry> best(const std::string& board, int limit) const override;

 private:
  ::sqlite3* db() const;
  engine::Runtime& rt_;
  MemoryScoreStore fallback_;
};

// The leaderboard's store in this build: the SQLite one on the desktop, the
// browser's storage in the web build (each build links one definition).
std::unique_ptr<ScoreStore> makeScoreStore(engine::Runtime& rt);

}  // namespace services
