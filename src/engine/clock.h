#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// Wall-clock seconds, for seeding and for the daily timers. The runtime's
// clock starts at a given time and advances with the loop's virtual time, so
// tests and the automation mode can set it.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::int64_t seconds() const = 0;
};

class SettableClock final : public WallClock {
 public:
  explicit SettableClock(std::int64_t startSeconds = static_cast<std::int64_t>(std::time(nullptr)))
      : start_(startSeconds) {}
  std::int64_t seconds() const override { return start_ + elapsedMs_ / 1000; }
  void set(std::int64_t s) { start_ = s, elapsedMs_ = 0; }
  void advanceMs(std::int64_t ms) { elapsedMs_ += ms; }

 private:
  std::int64_t start_;
  std::int64_t elapsedMs_ = 0;
};

}  // namespace engine
