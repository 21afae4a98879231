#pragma once

namespace app {
class App;
}

namespace games::videopoker {

inline constexpr const char* kDealScene = "VideoPoker.gamedeal";
inline constexpr const char* kDoubleUpScene = "VideoPoker.scene1";

// The deal and draw screen and the double-up, for the registry.
void registerVideoPoker(app::App& a);

}  // namespace games::videopoker
