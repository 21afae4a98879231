/*
 * Keeps named countdowns in the store and works out the time left from the stored start plus the
 * stored length. due builds on the rest: it creates the event, or asks isTimerExpired, which goes
 * through getEventTime, and then re-arms it.
 */
#include "services/timer_lib.h"

#include "engine/runtime.h"

namespace services {

namespace {
std::string key(const std::string& name, const char* suffix) {
  return name + suffix;
}
}  // namespace

bool TimerLib::addEvent(const std::string& name, double seconds) {
  // Tests presence, not value: a run-out event, with status 1, still counts as existing.
  if (rt_.store().get(key(name, "_status"))) return false;
  updateEvent(name, seconds);
  return true;
}

void TimerLib::updateEvent(const std::string& name, double seconds) {
  auto& s = rt_.store();
  s.set(key(name, "_frequency"), seconds, true);
  s.set(key(name, "_regtime"), static_cast<double>(rt_.clock.seconds()), true);
  // Written last: the event exists only once it is complete.
  s.set(key(name, "_status"), 0.0, true);
}

double TimerLib::getEventTime(const std::string& name) {
  auto& s = rt_.store();
  const auto status = s.get(key(name, "_status"));
  if (!status || engine::toNumber(status, -1) != 0) return 0;
  const double end =
      engine::getNumber(s, key(name, "_regtime")) + engine::getNumber(s, key(name, "_frequency"));
  const double now = static_cast<double>(rt_.clock.seconds());
  // Armed at 1000 for 60 s, it returns 1 at 1059; at 1060 it stores status 1 and returns 0.
  if (end <= now) {
    s.set(key(name, "_status"), 1.0, true);
    return 0;
  }
  return end - now;
}

bool TimerLib::due(const std::string& name, double seconds) {
  if (addEvent(name, seconds)) return true;
  if (!isTimerExpired(name)) return false;
  updateEvent(name, seconds);
  return true;
}

}  // namespace services
