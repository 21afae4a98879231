#pragma once

#include "app/screen.h"

namespace app {

// The title picture for one second while the home music starts and the
// slot machine's sounds load.
class Splash : public Screen {
 public:
  using Screen::Screen;
  void create() override;
  void enter() override;
};

}  // namespace app
