#include "games/registry.h"

#include <memory>

#include "app/app.h"
#include "games/bingo/screen.h"
#include "games/blackjack/screen.h"
#include "games/deuceswild/screens.h"
#include "games/slot/screen.h"
#include "games/videopoker/screens.h"

namespace games {

void registerGames(app::App& app) {
  // Each game adds its screens here as it lands.
  app.rt.scenes.registerScene(slot::SlotScreen::kName,
                              [&app] { return std::make_unique<slot::SlotScreen>(app); });
  blackjack::registerBlackjack(app);
  bingo::registerBingo(app);
  videopoker::registerVideoPoker(app);
  deuceswild::registerDeucesWild(app);
}

}  // namespace games
