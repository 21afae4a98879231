#pragma once

#include <functional>

#include "app/globals.h"
#include "engine/runtime.h"

namespace app {

// The audio cues and the high-score raise every screen uses.
class Sounds {
 public:
  Sounds(engine::Runtime& rt, Globals& g) : rt_(rt), g_(g) {}

  // highscore = cs when highscore is lower.
  void updateScorefn();
  void homemusicfn();
  void clickfn();
  void levelwinsoundfn();
  void levellosesoundfn();
  // The slot machine puts its own click in place; it stays for the run.
  void replaceClick(std::function<void()> fn) { click_ = std::move(fn); }
  bool clickReplaced() const { return static_cast<bool>(click_); }

  // Whether the stored `sounds` counts as on (a text "1" does).
  bool on() const;

 private:
  engine::Runtime& rt_;
  Globals& g_;
  std::function<void()> click_;
};

}  // namespace app
