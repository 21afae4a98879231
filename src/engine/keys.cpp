/*
 * Keeps key listeners in the order they were added and offers an event from the newest back until
 * one returns true.
 */
#include "engine/keys.h"

#include <algorithm>

namespace engine {

int Keys::add(std::function<bool(const KeyEvent&)> fn) {
  listeners_.push_back({next_, std::move(fn)});
  return next_++;
}

void Keys::remove(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

bool Keys::dispatch(const KeyEvent& e) {
  // Newest first; copy so a listener may remove itself or others.
  auto snapshot = listeners_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    // A listener removed by an earlier one during this dispatch is skipped, although the snapshot
    // still holds it.
    const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                        [&](const Entry& x) { return x.id == it->id; });
    if (stillThere && it->fn(e)) return true;
  }
  return false;
}

}  // namespace engine
