#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace games::blackjack {

// The analysis's memo of values by a 64-bit key: open addressing in one
// array, since a split round looks up millions of small entries and a node
// per entry costs more than the values. The all-ones key is never used.
template <typename V>
class Memo {
 public:
  // The value stored under key, or nullptr.
  const V* find(std::uint64_t key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = index(key);; i = (i + 1) & mask()) {
      const Slot& s = slots_[i];
      if (s.key == key) return &s.value;
      if (s.key == kEmpty) return nullptr;
    }
  }

  // Stores value under a key not yet stored; returns the stored copy.
  const V& add(std::uint64_t key, const V& value) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    std::size_t i = index(key);
    while (slots_[i].key != kEmpty) i = (i + 1) & mask();
    slots_[i] = {key, value};
    ++count_;
    return slots_[i].value;
  }

  // Starts fetching the slot of key, for a find() soon after.
  void prefetch(std::uint64_t key) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[index(key)]);
  }

  std::size_t size() const { return count_; }

 private:
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  struct Slot {
    std::uint64_t key = kEmpty;
    V value{};
  };

  std::size_t mask() const { return slots_.size() - 1; }
  std::size_t index(std::uint64_t key) const {
    // Fibonacci hashing: the keys are packed counts with few bits changing.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask();
  }
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    count_ = 0;
    for (const Slot& s : old) {
      if (s.key != kEmpty) add(s.key, s.value);
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace games::blackjack
