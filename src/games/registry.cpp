#include "games/registry.h"

#include "app/app.h"

namespace games {

void registerGames(app::App& /*app*/) {
  // Each game adds its screens here as it lands.
}

}  // namespace games
