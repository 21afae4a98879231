#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class KeyPhase { Down, Up };

struct KeyEvent {
  std::string name;  // "back", "menu", "a", ...
  KeyPhase phase = KeyPhase::Down;
};

// Hardware key listeners, newest first; a listener returning true consumes
// the event (the platform then does nothing with it).
class Keys {
 public:
  int add(std::function<bool(const KeyEvent&)> fn);
  void remove(int id);
  bool dispatch(const KeyEvent& e);
  std::size_t count() const { return listeners_.size(); }

 private:
  struct Entry {
    int id;
    std::function<bool(const KeyEvent&)> fn;
  };
  std::vector<Entry> listeners_;
  int next_ = 1;
};

}  // namespace engine
