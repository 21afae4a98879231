#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "backend/headless/automation.h"
#include "backend/sdl/desktop.h"

namespace backend::headless {

// The automation protocol driving the real window build: commands read from
// a file descriptor (standard input) on a thread of their own are handled on
// the loop's thread between frames, while the loop runs on the real clock.
// `advance MS` is answered once MS of real time has passed; the commands
// after it wait until then, as they would behind a headless advance.
class WindowAutomation : public sdl::DesktopDriver {
 public:
  WindowAutomation(engine::Runtime& rt, AutomationHooks hooks, int inFd, std::ostream& out);
  ~WindowAutomation() override;
  WindowAutomation(const WindowAutomation&) = delete;
  WindowAutomation& operator=(const WindowAutomation&) = delete;

  void setWaker(std::function<void()> wake) override;
  bool step() override;
  engine::Ms restLimit() const override;

 private:
  using Clock = std::chrono::steady_clock;
  void readLines(int fd);  // the reader thread
  std::optional<std::string> nextLine();

  engine::Runtime& rt_;
  Automation automation_;
  std::ostream& out_;
  std::optional<Clock::time_point> advanceEnds_;  // while an advance is under way

  std::mutex mutex_;  // guards what the reader shares: the lines, the end, the waker
  std::deque<std::string> lines_;
  bool ended_ = false;  // the input is over (after the lines still queued)
  std::function<void()> wake_;
  int stop_[2] = {-1, -1};             // a pipe: a byte written ends the reader
  std::atomic<bool> stopping_{false};  // for a reader without the pipe
  std::thread reader_;
};

}  // namespace backend::headless
