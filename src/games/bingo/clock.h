#pragma once

#include <string>

namespace games::bingo {

// The two-minute clock. It starts at 1 minute and 60 seconds, so the first
// tick shows 1:59 and the 120th shows 0:00 and ends the game.
class GameClock {
 public:
  static constexpr int kTicks = 120;
  static constexpr const char* kStartText = "2:00";

  // One second less; returns true on the last tick. Further ticks do nothing.
  bool tick();
  // The clock stands at 0:00: the game is over.
  bool atZero() const { return minutes_ == 0 && seconds_ == 0; }
  const std::string& text() const { return text_; }
  int minutes() const { return minutes_; }
  int seconds() const { return seconds_; }

 private:
  int minutes_ = 1;
  int seconds_ = 60;
  std::string text_ = kStartText;
};

// Minutes, a colon and the seconds in two digits: "1:05".
std::string clockText(int minutes, int seconds);

}  // namespace games::bingo
