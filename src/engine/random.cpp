/*
 * Draws whole numbers from a range, either from a generator or from a queue of prepared values
 * that are clamped into the range asked.
 */
#include "engine/random.h"

#include <algorithm>

namespace engine {

int SharedRandom::range(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t v = 0;
  // For 1 to 6 the span is 6 and the limit 4294967292, so the top four draws are repeated.
  do {
    v = gen_();
  } while (v >= limit);
  return lo + static_cast<int>(v % span);
}

int ScriptedRandom::range(int lo, int hi) {
  if (queue_.empty()) return lo;
  const int v = queue_.front();
  queue_.pop_front();
  return std::clamp(v, lo, std::max(lo, hi));
}

int QueuedRandom::range(int lo, int hi) {
  if (queue_.empty()) return next_.range(lo, hi);
  const int v = queue_.front();
  queue_.pop_front();
  return std::clamp(v, lo, std::max(lo, hi));
}

}  // namespace engine
