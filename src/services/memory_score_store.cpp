/*
 * Keeps each board as a vector sorted best first, so that best() only copies its front part.
 */
#include "services/score_stores.h"

#include <algorithm>

namespace services {

namespace {
bool better(const ScoreEntry& a, const ScoreEntry& b) {
  return a.value != b.value ? a.value > b.value : a.time < b.time;
}
}  // namespace

void MemoryScoreStore::add(const std::string& board, const ScoreEntry& e) {
  auto& v = boards_[board];
  if (std::any_of(v.begin(), v.end(), [&](const ScoreEntry& s) { return s.value == e.value; })) {
    return;
  }
  v.push_back(e);
  std::sort(v.begin(), v.end(), better);
  // This must follow the sort, so that the lowest entry is the one dropped. A score below all
  // hundred of a full board is added and falls off again here.
  if (v.size() > static_cast<std::size_t>(kMaxEntries)) v.resize(kMaxEntries);
}

std::vector<ScoreEntry> MemoryScoreStore::best(const std::string& board, int limit) const {
  const auto it = boards_.find(board);
  if (it == boards_.end() || limit <= 0) return {};
  const auto n = std::min<std::size_t>(it->second.size(), static_cast<std::size_t>(limit));
  return {it->second.begin(), it->second.begin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace services
