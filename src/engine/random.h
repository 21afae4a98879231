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

// Another generator with draws queued ahead of it, each clamped into the
// range asked; once they are used up the other one answers again. The
// automation sets up a round this way (the next shuffle's picks) while the
// rules draw as they always do.
class QueuedRandom final : public Random {
 public:
  explicit QueuedRandom(Random& next) : next_(next) {}
  void queue(std::deque<int> values) { queue_ = std::move(values); }
  void seed(std::uint64_t s) override { next_.seed(s); }
  int range(int lo, int hi) override;
  std::size_t pending() const { return queue_.size(); }
  Random& next() { return next_; }

 private:
  Random& next_;
  std::deque<int> queue_;
};

}  // namespace engine
