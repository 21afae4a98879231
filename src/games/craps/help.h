#pragma once

#include <memory>
#include <string>

#include "app/screen.h"
#include "engine/button.h"

namespace games::craps {

// "Craps.helpscreen": two pages of rules, turned like the table, with a
// forward and a backward button between them and a close button.
class HelpScreen final : public app::Screen {
 public:
  using Screen::Screen;
  void create() override;

  // The two pages' text, with each bet's return from the build's table.
  static const std::string& page(int n);

 private:
  void showPage(int page);
  void close();

  std::shared_ptr<engine::Text> page_;
  std::shared_ptr<engine::ImageButton> forward_, backward_;
};

}  // namespace games::craps
