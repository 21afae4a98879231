#pragma once

#include "app/screen.h"

namespace games::keno {

// "Keno.helpscreen": the rules and the whole pay table on one page, over
// the table and turned sideways like it. The back button (or "back") closes
// it.
class HelpScreen final : public app::Screen {
 public:
  using Screen::Screen;
  void create() override;

  static constexpr engine::Ms kCloseFadeMs = 300;
  static constexpr engine::Ms kBackKeyDelayMs = 100;

 private:
  void close();
  bool closing_ = false;
};

}  // namespace games::keno
