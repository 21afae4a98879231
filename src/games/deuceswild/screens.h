#pragma once

namespace app {
class App;
}

namespace games::deuceswild {

inline constexpr const char* kDealScene = "DeucesWild.gamedeal";
inline constexpr const char* kDoubleUpScene = "DeucesWild.scene1";

// The deal and draw screen and the double-up, for the registry.
void registerDeucesWild(app::App& a);

}  // namespace games::deuceswild
