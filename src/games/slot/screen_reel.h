#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/display.h"
#include "engine/scope.h"

namespace games::slot {

// How long a reel's own moves take: the first reel winds up slower and
// overshoots faster than the other two.
struct ReelTiming {
  engine::Ms windUp = 150;
  engine::Ms overshoot = 160;
};

// One reel on screen. Its nine symbols move together, one tweened step at a
// time, and each next step is chosen when the last one ends: wind up, come
// back, run down a symbol per step until allowed to stop with the target in
// the middle row, overshoot and settle. Positions are content units.
class ReelView {
 public:
  static constexpr engine::Ms kReturnMs = 50;
  static constexpr engine::Ms kRunStepMs = 50;
  static constexpr engine::Ms kSettleMs = 160;
  static constexpr double kWindUp = 30;
  static constexpr double kOvershoot = 30;

  // symbols[i] shows strip[i]; rowY are the top, middle and bottom rows.
  ReelView(engine::Scope& scope, std::shared_ptr<engine::Group> group,
           std::array<std::shared_ptr<engine::Image>, 9> symbols, std::array<int, 9> strip,
           std::array<double, 3> rowY, double topY, double wrapY, ReelTiming timing);

  void start(int target);
  // From now on the reel may stop as soon as its target is in the middle row.
  void permitStop() { permitted_ = true; }
  bool running() const { return phase_ != Phase::Stopped; }

  // The symbols standing exactly in the top, middle and bottom rows (0 where
  // none does, as while moving).
  std::array<int, 3> rows() const;
  const std::array<std::shared_ptr<engine::Image>, 9>& symbols() const { return symbols_; }
  // The image standing in a row (0 top, 1 middle, 2 bottom), or none.
  std::shared_ptr<engine::Image> symbolInRow(int row) const;

  std::function<void()> onSettling;  // the settling move begins
  std::function<void()> onStopped;   // settled: the rows may be read

 private:
  enum class Phase { Stopped, WindUp, Return, Running, Overshoot, Settle };
  void move(Phase phase, double dy, engine::Ms time);
  void stepEnded();
  // Folds the group's offset into the symbols so their y are content y again.
  void fold();
  void wrap();

  engine::Scope& scope_;
  std::shared_ptr<engine::Group> group_;
  std::array<std::shared_ptr<engine::Image>, 9> symbols_;
  std::array<int, 9> strip_;
  std::array<double, 3> rowY_;
  double topY_, wrapY_;
  ReelTiming timing_;
  Phase phase_ = Phase::Stopped;
  int target_ = 0;
  bool permitted_ = false;
};

}  // namespace games::slot
