#pragma once

#include <memory>
#include <string>

#include "app/game_frame.h"
#include "engine/display.h"

namespace app {

// The table of a game whose rules are still being built: it follows the
// frame (balance, turn, quit question, home) so the collection plays end to
// end while each game lands.
class PendingGame : public GameScreen {
 public:
  PendingGame(App& a, int tile, std::string title, FrameRules rules)
      : GameScreen(a, std::move(rules)), tile_(tile), title_(std::move(title)) {}

 protected:
  void build() override;

 private:
  int tile_;
  std::string title_;
};

}  // namespace app
