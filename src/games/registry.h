#pragma once

namespace app {
class App;
}

namespace games {

// Registers the screens of every game that has landed.
void registerGames(app::App& app);

}  // namespace games
