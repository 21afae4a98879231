// The local leaderboard of the web build, kept beside the store in the
// browser's storage.

#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "backend/web/web_store.h"
#include "engine/runtime.h"
#include "services/score_stores.h"

namespace services {

namespace {

// The scores sit under their own key, apart from the store's document, so saving one never
// rewrites the other.
constexpr const char* kScoresKey = "casino-collection/leaderboard";

// The scores live in a MemoryScoreStore, and the board names are kept in a set beside it because
// save() needs them to know which boards to write out. Each add rewrites the whole document.
class WebScoreStore final : public ScoreStore {
 public:
  explicit WebScoreStore(engine::Runtime& rt) : rt_(rt) { load(); }

  void add(const std::string& board, const ScoreEntry& e) override {
    scores_.add(board, e);
    boards_.insert(board);
    save();
  }
  std::vector<ScoreEntry> best(const std::string& board, int limit) const override {
    return scores_.best(board, limit);
  }

 private:
  // Null when the runtime's store is not a WebStore; load() and save() then do nothing and the
  // scores last only as long as this object.
  backend::web::TextStorage* storage() const {
    auto* store = dynamic_cast<backend::web::WebStore*>(&rt_.store());
    return store ? &store->storage() : nullptr;
  }

  // Scores that cannot be read are left out; the board goes on without them.
  void load() {
    auto* s = storage();
    if (!s) return;
    const auto text = s->get(kScoresKey);
    if (!text) return;
    // With exceptions switched off, text that is not JSON gives a discarded value, which the
    // object check below turns away.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) return;
    for (const auto& [board, entries] : doc.items()) {
      if (!entries.is_array()) continue;
      for (const auto& e : entries) {
        // An entry is a pair of value and time, such as [1500, 1700000000]. A bad entry is skipped
        // alone; its neighbours still load.
        if (!e.is_array() || e.size() != 2 || !e[0].is_number() || !e[1].is_number()) continue;
        scores_.add(board, {e[0].get<double>(), e[1].get<std::int64_t>()});
        boards_.insert(board);
      }
    }
  }

  void save() {
    auto* s = storage();
    if (!s) return;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& board : boards_) {
      auto& list = doc[board] = nlohmann::json::array();
      // The pair order must match what load() reads back. At most kMaxEntries per board are
      // written.
      for (const auto& e : scores_.best(board, kMaxEntries)) list.push_back({e.value, e.time});
    }
    if (!s->set(kScoresKey, doc.dump())) std::fprintf(stderr, "leaderboard: cannot save\n");
  }

  engine::Runtime& rt_;
  MemoryScoreStore scores_;
  std::set<std::string> boards_;
};

}  // namespace

std::unique_ptr<ScoreStore> makeScoreStore(engine::Runtime& rt) {
  return std::make_unique<WebScoreStore>(rt);
}

}  // namespace services
