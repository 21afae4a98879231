/*
 * Runs the command protocol across two threads: a reader splits the input into lines and queues
 * them under the mutex, and step() takes them out on the loop's thread, has them handled and
 * writes the answers. An advance only sets an end time; until it passes, step() leaves the queue
 * alone, so answers keep the order of the commands.
 */
#include "backend/headless/automation_window.h"

#include <poll.h>
#include <unistd.h>

#include <cmath>
#include <ostream>

namespace backend::headless {

WindowAutomation::WindowAutomation(engine::Runtime& rt, AutomationHooks hooks, int inFd,
                                   std::ostream& out)
    : rt_(rt),
      automation_(rt,
                  [&] {
                    hooks.startAdvance = [this](engine::Ms ms) {
                      advanceEnds_ = Clock::now() + std::chrono::milliseconds(ms);
                    };
                    return std::move(hooks);
                  }()),
      out_(out) {
  if (pipe(stop_) != 0) stop_[0] = stop_[1] = -1;
  reader_ = std::thread([this, inFd] { readLines(inFd); });
}

WindowAutomation::~WindowAutomation() {
  stopping_ = true;
  if (stop_[1] >= 0) {
    const char bye = 0;
    [[maybe_unused]] const ssize_t written = write(stop_[1], &bye, 1);
  }
  // The reader polls the pipe until it returns, so the pipe is closed only after the join.
  reader_.join();
  for (const int fd : stop_) {
    if (fd >= 0) close(fd);
  }
}

void WindowAutomation::setWaker(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

// Waits on the input and on the stop pipe, so that the thread sleeps until
// a command comes and can be stopped while the input stays open.
void WindowAutomation::readLines(int fd) {
  std::string partial;
  char buf[4096];
  while (!stopping_) {
    pollfd p[2] = {{fd, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    // Without the pipe only the input is polled, for 50 ms at a time so that stopping_ is
    // rechecked; p[1].revents then keeps its initial 0.
    if (poll(p, stop_[0] >= 0 ? 2 : 1, stop_[0] >= 0 ? -1 : 50) <= 0) continue;
    if (p[1].revents != 0) return;
    const ssize_t n = read(fd, buf, sizeof buf);
    std::lock_guard lock(mutex_);
    // A read error ends the input as end of file does; a last line without a newline still counts.
    if (n <= 0) {
      if (!partial.empty()) lines_.push_back(partial);
      ended_ = true;
    } else {
      for (ssize_t i = 0; i < n; ++i) {
        if (buf[i] != '\n') {
          partial.push_back(buf[i]);
          continue;
        }
        lines_.push_back(std::move(partial));
        partial.clear();
      }
    }
    // Runs with mutex_ held, so the waker must not call step() or setWaker(), which lock it too.
    if (wake_) wake_();
    if (ended_) return;
  }
}

std::optional<std::string> WindowAutomation::nextLine() {
  std::lock_guard lock(mutex_);
  if (lines_.empty()) return std::nullopt;
  std::string line = std::move(lines_.front());
  lines_.pop_front();
  return line;
}

bool WindowAutomation::step() {
  if (advanceEnds_) {
    if (Clock::now() < *advanceEnds_) return true;
    advanceEnds_.reset();
    out_ << answerLine({{"ok", true}, {"now", rt_.loop.now()}}) << '\n' << std::flush;
  }
  while (!automation_.quitRequested()) {
    auto line = nextLine();
    if (!line) break;
    const nlohmann::json answer = automation_.respond(*line);
    if (answer.is_null()) return true;  // an advance: answered when its time has passed
    out_ << answerLine(answer) << '\n' << std::flush;
  }
  if (automation_.quitRequested()) return false;
  std::lock_guard lock(mutex_);
  // The reader may have queued a last line since the loop found none, so ended_ alone is not
  // enough.
  return !(ended_ && lines_.empty());
}

engine::Ms WindowAutomation::restLimit() const {
  if (!advanceEnds_) return -1;
  const auto left = std::chrono::duration<double, std::milli>(*advanceEnds_ - Clock::now());
  // Rounded up so that a wait this long does not finish early: 2.3 ms left gives 3, an overdue
  // advance 0.
  return std::max<engine::Ms>(0, static_cast<engine::Ms>(std::ceil(left.count())));
}

}  // namespace backend::headless
