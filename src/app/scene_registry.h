#pragma once

namespace app {

class App;
// Registers every screen of the app under its scene name.
void registerScenes(App& app);

}  // namespace app
