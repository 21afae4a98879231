/*
 * Groups store writes so that they stand or fall together, and reads whole credits back.
 */
#include "games/poker/store_writes.h"
#include "engine/stored_numbers.h"

#include <cmath>
#include <exception>
#include <iostream>
#include <optional>
#include <vector>

namespace games::poker {

void writeTogether(engine::SaveStore& store,
                   std::initializer_list<std::pair<std::string, engine::Value>> writes) {
  std::vector<std::pair<std::string, std::optional<engine::Value>>> before;
  try {
    for (const auto& [key, value] : writes) {
      // The old value is noted before the write, so a failed write's entry is the last one in the
      // list.
      before.emplace_back(key, store.get(key));
      store.set(key, value, true);
    }
  } catch (const std::exception&) {
    before.pop_back();  // the failed write changed nothing
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
      try {
        // Going backwards, a key written twice ends at its oldest value; a key that was missing
        // comes back as 0.
        store.set(it->first, it->second.value_or(engine::Value{0.0}), true);
      } catch (const std::exception& e) {
        std::cerr << "poker: could not put back " << it->first << ": " << e.what() << '\n';
      }
    }
    throw;
  }
}

double storedCredits(const engine::SaveStore& store, const std::string& key) {
  return engine::getCredits(store, key);
}

}  // namespace games::poker
