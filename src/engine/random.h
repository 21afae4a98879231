#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The app's one source of randomness. Games re-seed it at the moments their
// rules name; tests replace it with a scripted sequence.
class Random {
 public:
  virtual ~Random() = default;
  virtual void seed(std::uint64_t s) = 0;
  // A whole number drawn uniformly from lo to hi, both included.
  virtual int range(int lo, int hi) = 0;
};

// Mersenne twister with our own range reduction, so that one seed gives the
// same sequence with every standard library.
class SharedRandom final : public Random {
 public:
  explicit SharedRandom(std::uint64_t s = 0) { seed(s); }
  void seed(std::uint64_t s) override { gen_.seed(static_cast<std::uint32_t>(s ^ (s >> 32))); }
  int range(int lo, int hi) override;

 private:
  std::mt19937 gen_;
};

// Hands out queued values (clamped into the asked range so a wrong script
// still stays within the rules); falls back to the low end when empty.
class ScriptedRandom final : public Random {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<int> values) : queue_(values) {}
  void push(int v) { queue_.push_back(v); }
  void seed(std::uint64_t s) override { lastSeed = s, ++seeds; }
  int range(int lo, int hi) override;
  std::size_t pending() const { return queue_.size(); }

  std::uint64_t lastSeed = 0;
  int seeds = 0;

 private:
  std::deque<int> queue_;
};

}  // namespace engine
