/*
 * Drives one reel as a chain of tweens on its group: the end of each tween calls stepEnded(),
 * which picks the next. The group carries the motion and fold() hands it to the symbols after each
 * step, so wrapping and row tests work on plain content positions. start() must come before
 * permitStop(), because it clears the permission.
 */
#include "games/slot/screen_reel.h"

#include "app/button_slot.h"

namespace games::slot {

ReelView::ReelView(engine::Scope& scope, std::shared_ptr<engine::Group> group,
                   std::array<std::shared_ptr<engine::Image>, 9> symbols, std::array<int, 9> strip,
                   std::array<double, 3> rowY, double topY, double wrapY, ReelTiming timing)
    : scope_(scope),
      group_(std::move(group)),
      symbols_(std::move(symbols)),
      strip_(strip),
      rowY_(rowY),
      topY_(topY),
      wrapY_(wrapY),
      timing_(timing) {}

void ReelView::start(int target) {
  target_ = target;
  permitted_ = false;
  fold();
  move(Phase::WindUp, -kWindUp, timing_.windUp);
}

void ReelView::move(Phase phase, double dy, engine::Ms time) {
  phase_ = phase;
  engine::TweenSpec s;
  s.time = time;
  s.y = group_->y + dy;
  s.onComplete = [this] { stepEnded(); };
  scope_.tween(group_, s);
}

// Wind-up and overshoot are each undone by an equal move back: -30 then +30 leaves the symbols on
// their rows again, which the exact test in symbolInRow() needs.
void ReelView::stepEnded() {
  fold();
  switch (phase_) {
    case Phase::WindUp:
      move(Phase::Return, kWindUp, kReturnMs);
      return;
    case Phase::Overshoot:
      if (onSettling) onSettling();
      move(Phase::Settle, -kOvershoot, kSettleMs);
      return;
    case Phase::Settle:
      // Set before the callback, so running() is already false when a listener asks.
      phase_ = Phase::Stopped;
      if (onStopped) onStopped();
      return;
    case Phase::Return:
    case Phase::Running:
      break;
    case Phase::Stopped:
      return;
  }
  wrap();
  if (permitted_ && rows()[1] == target_) {
    move(Phase::Overshoot, kOvershoot, timing_.overshoot);
  } else {
    move(Phase::Running, app::kReelPitch, kRunStepMs);
  }
}

void ReelView::fold() {
  if (group_->y == 0) return;
  for (const auto& s : symbols_) s->y += group_->y;
  group_->y = 0;
}

void ReelView::wrap() {
  for (const auto& s : symbols_) {
    // With rows 90 apart, nine symbols starting at -500 reach down to 220; one more step takes the
    // last to 310 and back to -500.
    if (s->y >= wrapY_) s->y = topY_;
  }
}

std::shared_ptr<engine::Image> ReelView::symbolInRow(int row) const {
  if (row < 0 || row > 2) return nullptr;
  for (const auto& s : symbols_) {
    // Exact on purpose: a symbol between two rows is in neither.
    if (group_->y + s->y == rowY_[static_cast<std::size_t>(row)]) return s;
  }
  return nullptr;
}

std::array<int, 3> ReelView::rows() const {
  std::array<int, 3> out{};
  for (int row = 0; row < 3; ++row) {
    const auto s = symbolInRow(row);
    for (std::size_t i = 0; s && i < symbols_.size(); ++i) {
      if (symbols_[i] == s) out[static_cast<std::size_t>(row)] = strip_[i];
    }
  }
  return out;
}

}  // namespace games::slot
