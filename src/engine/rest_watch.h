#pragma once

#include <cstdint>

#include "engine/display.h"
#include "engine/loop.h"

namespace engine {

// What the picture depends on, folded into one number: every visible
// object's place, opacity, clip and content. Two frames with the same
// signature look the same, so the second need not be drawn.
std::uint64_t frameSignature(const DisplayObject& root);

// Tells a presenter when a frame must be drawn and how long it may sleep.
// At rest (nothing moved for a few frames, no tween running, no completion
// waiting) it sleeps until the next timer, for at most kMaxRestMs so that
// a per-frame listener that changes the screen later is still seen soon.
class RestWatch {
 public:
  static constexpr Ms kMaxRestMs = 100;
  static constexpr int kQuietFrames = 2;

  RestWatch(const Loop& loop, const DisplayObject& root) : loop_(loop), root_(root) {}

  // After a frame's work: whether it shows anything new since the last
  // frame drawn. `extra` folds in what lies outside the tree (the window's
  // size, replaced pictures).
  bool needsDraw(std::uint64_t extra = 0);
  // After a frame's work, for a presenter that finds what changed itself
  // (a painter that draws only the changed areas): whether anything did.
  void noteFrame(bool changed) { quiet_ = changed && !steadyStep() ? 0 : quiet_ + 1; }
  // The next frame is drawn whatever it shows (the window was uncovered).
  void invalidate() { everDrawn_ = false; }
  // Virtual milliseconds the presenter may wait for input before the next
  // frame; 0 while anything moves (a tween waiting out its delay does not).
  Ms restFor() const;

 private:
  // At rest, a frame whose only work was steady timers' steps keeps the
  // rest: what they changed is drawn, and nothing else moves.
  bool steadyStep() const { return quiet_ >= kQuietFrames && loop_.lastFrameSteady(); }

  const Loop& loop_;
  const DisplayObject& root_;
  std::uint64_t drawn_ = 0;
  bool everDrawn_ = false;
  int quiet_ = 0;  // frames in a row with nothing new
};

}  // namespace engine
