/*
 * Makes the games' screens known to the app: the slot screen is registered here directly, and the
 * other games through their own functions.
 */
#include "games/registry.h"

#include <memory>

#include "app/app.h"
#include "games/baccarat/screen.h"
#include "games/bingo/screen.h"
#include "games/blackjack/screen.h"
#include "games/craps/screen.h"
#include "games/deuceswild/screens.h"
#include "games/keno/screen.h"
#include "games/roulette/screen.h"
#include "games/slot/screen.h"
#include "games/videopoker/screens.h"

namespace games {

// The slot factory builds a new screen on each call and captures the app by reference, so the app
// must outlive any use of it.
void registerGames(app::App& app) {
  // Each game adds its screens here as it lands.
  app.rt.scenes.registerScene(slot::SlotScreen::kName,
                              [&app] { return std::make_unique<slot::SlotScreen>(app); });
  blackjack::registerBlackjack(app);
  baccarat::registerBaccarat(app);
  bingo::registerBingo(app);
  craps::registerCraps(app);
  roulette::registerRoulette(app);
  keno::registerKeno(app);
  videopoker::registerVideoPoker(app);
  deuceswild::registerDeucesWild(app);
}

}  // namespace games
