#pragma once

#include <stdexcept>
#include <string>

#include "engine/save_store.h"

namespace testing_support {

// A store that can be told to refuse writes, as a full disk would; reads
// always work.
class FailableStore final : public engine::SaveStore {
 public:
  FailableStore() = default;
  // Starts with a copy of another store's values.
  explicit FailableStore(const engine::SaveStore& from) {
    for (const auto& [key, value] : from.all()) values.set(key, value);
  }
  std::optional<engine::Value> get(const std::string& key) const override {
    return values.get(key);
  }
  void set(const std::string& key, const engine::Value& value, bool saveNow) override {
    if (failing) throw std::runtime_error("Cannot save \"" + key + "\": disk full");
    values.set(key, value, saveNow);
  }
  std::vector<std::pair<std::string, engine::Value>> all() const override { return values.all(); }

  bool failing = false;
  // The values behind it, written directly (setting a test's scene).
  engine::MemoryStore values;
};

}  // namespace testing_support
