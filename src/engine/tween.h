#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class DisplayObject;

enum class Easing { Linear, OutQuad, InQuad, InOutQuad, OutBack };

// Target values of a tween; unset properties are left alone.
struct TweenSpec {
  std::int64_t time = 500;  // ms
  std::int64_t delay = 0;   // ms
  std::optional<double> x, y, alpha, rotation, xScale, yScale, width;
  Easing easing = Easing::Linear;
  std::function<void()> onComplete;
};

class Tween {
 public:
  Tween() = default;
  void cancel();
  bool active() const;

 private:
  friend class Loop;
  struct State;
  explicit Tween(std::weak_ptr<State> s) : state_(std::move(s)) {}
  std::weak_ptr<State> state_;
};

double ease(Easing e, double t);

}  // namespace engine
