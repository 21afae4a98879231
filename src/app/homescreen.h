#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/screen.h"
#include "engine/button.h"

namespace app {

// The game selector: nine tiles in a horizontal strip and a row of five
// buttons. Every arrival counts a turn.
class HomeScreen : public Screen {
 public:
  using Screen::Screen;
  void create() override;
  void enter() override;

  static constexpr engine::Ms kKeyDelayMs = 300;
  // The pictures its first frames show (the background, the first two
  // tiles, the row of buttons as they stand), which the splash names ahead.
  static std::vector<std::string> firstPictures(bool soundOn);

 private:
  void gameSelectfn(int id);
  void toggleSound(bool turnOn);
  void showSoundButtons();
  bool onKey(const engine::KeyEvent& e);

  std::shared_ptr<engine::ImageButton> soundOn_, soundOff_;
};

}  // namespace app
