#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace engine {

class Runtime;

// Modal alerts drawn by the app: a title, a text and a row of buttons. The
// listener is told which button (1-based, in the order given) was pressed,
// after the alert has closed. Nothing waits for the answer.
class Alerts {
 public:
  explicit Alerts(Runtime& rt) : rt_(rt) {}

  int show(const std::string& title, const std::string& text,
           const std::vector<std::string>& buttons, std::function<void(int index)> listener = {});
  void cancel(int id);
  // Presses the button with this label on the front-most alert.
  bool press(const std::string& label);

  struct Open {
    int id;
    std::string title, text;
    std::vector<std::string> buttons;
  };
  const Open* top() const { return open_.empty() ? nullptr : &open_.back().info; }
  std::size_t count() const { return open_.size(); }
  // Turns the panels for sideways screens (degrees).
  void setRotation(double degrees);

 private:
  struct Entry {
    Open info;
    std::function<void(int)> listener;
    std::shared_ptr<Group> view;
  };
  void build(Entry& e);
  void close(int id, int index);

  Runtime& rt_;
  std::vector<Entry> open_;
  int next_ = 1;
  double rotation_ = 0;
};

}  // namespace engine
