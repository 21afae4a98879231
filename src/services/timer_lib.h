#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace services {

// Named events that run out after a period, kept in the store across
// launches: "<name>_frequency", "<name>_regtime" and "<name>_status", on the
// runtime's wall clock in whole seconds.
class TimerLib {
 public:
  explicit TimerLib(engine::Runtime& rt) : rt_(rt) {}

  // Creates the event armed now; false (and untouched) when it exists.
  bool addEvent(const std::string& name, double seconds);
  // Re-arms the event now, whether or not it existed.
  void updateEvent(const std::string& name, double seconds);
  // Seconds left, never negative; records status 1 once the period is over.
  double getEventTime(const std::string& name);
  bool isTimerExpired(const std::string& name) { return getEventTime(name) == 0; }

  // The once-per-period pattern: true the very first time and whenever the
  // period has run out (re-arming it then); false while it runs.
  bool due(const std::string& name, double seconds);

 private:
  engine::Runtime& rt_;
};

}  // namespace services
