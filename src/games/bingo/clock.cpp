#include "games/bingo/clock.h"

namespace games::bingo {

std::string clockText(int minutes, int seconds) {
  return std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

bool GameClock::tick() {
  if (atZero()) return false;
  --seconds_;
  text_ = clockText(minutes_, seconds_);
  if (seconds_ == 0 && minutes_ > 0) {
    // "1:00" shows for a second, then the minute is spent.
    --minutes_;
    seconds_ = 60;
  }
  return atZero();
}

}  // namespace games::bingo
