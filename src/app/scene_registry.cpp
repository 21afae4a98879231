/*
 * Fills the scene table in a fixed order: splash and home, then the finished games, then a pending
 * table for each tile whose scene name is still free. What it registers are factories that keep a
 * reference to the App, so the App must outlive them.
 */
#include "app/scene_registry.h"

#include <memory>

#include "app/app.h"
#include "app/homescreen.h"
#include "app/pending_game.h"
#include "app/splash.h"
#include "games/registry.h"

namespace app {

void registerScenes(App& a) {
  auto& scenes = a.rt.scenes;
  scenes.registerScene("splash", [&a] { return std::make_unique<Splash>(a); });
  scenes.registerScene("homescreen", [&a] { return std::make_unique<HomeScreen>(a); });
  // Games that have landed register themselves; the rest get a pending table.
  games::registerGames(a);
  struct Pending {
    int tile;
    const char* title;
    bool sideways;
  };
  for (const Pending& p :
       {Pending{1, "Bingo", false}, Pending{2, "Baccarat", false}, Pending{3, "Blackjack", false},
        Pending{4, "Roulette", false}, Pending{5, "Slots", false}, Pending{6, "Video Poker", true},
        Pending{7, "Deuces Wild", true}, Pending{8, "Craps", true}, Pending{9, "Keno", true}}) {
    const std::string name = sceneForTile(p.tile);
    // A name that registerGames took is kept; running this loop first would claim the names for
    // placeholders.
    if (scenes.known(name)) continue;
    FrameRules rules;
    rules.sideways = p.sideways;
    rules.quitTitle = p.title;
    // `p` and `rules` are captured by copy because both end with this loop step.
    scenes.registerScene(
        name, [&a, p, rules] { return std::make_unique<PendingGame>(a, p.tile, p.title, rules); });
  }
}

}  // namespace app
