#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/screen.h"
#include "engine/button.h"

namespace app {

// How one game follows the common frame of every game screen.
struct FrameRules {
  // When `turns` grows on create, and whether the advert is asked then.
  bool countTurnOnCreate = true;
  bool askAdvertOnCreate = true;
  // The quit question: the answer at confirmIndex (1-based) leaves.
  std::string quitTitle = "Casino";
  std::string quitText = "Do you want to leave the table?";
  std::vector<std::string> quitButtons{"Yes", "No"};
  int confirmIndex = 1;
  // The slot machine asks the same for "menu"; the others swallow it.
  bool menuAsks = false;
  // Listening for keys starts this long after create.
  engine::Ms keyDelayMs = 0;
  // The question after a release of "back" comes this much later.
  engine::Ms backDelayMs = 0;
  // Help overlays move the game this far to the right (0: it stays).
  double helpShift = 2000;
  // Sideways tables: every element turned -90 degrees on every frame.
  bool sideways = false;
  engine::Transition leaveTransition{};
  std::string leaveTo = "homescreen";
};

// The frame every game screen is built on: the balance, the turn count and
// advert, the hardware keys with the game's own question, the home button,
// help overlays and sideways tables.
class GameScreen : public Screen {
 public:
  GameScreen(App& a, FrameRules rules) : Screen(a), rules_(std::move(rules)) {}

  void create() final;
  void enter() override;
  void exit() override;
  void overlayBegan(const std::string& overlay) override;
  void overlayEnded(const std::string& overlay) override;

  const FrameRules& rules() const { return rules_; }

  // Credits that reached `cs` from outside the game while it is shown (a
  // video watched to its end). Games that keep a working copy of the balance
  // add them to it, or their next write of `cs` would drop them.
  virtual void creditsArrived(double /*amount*/) {}

 protected:
  // The game's own elements, built on create.
  virtual void build() = 0;
  // Called just before the screen is left through leave() (pay what is owed).
  virtual void onLeave() {}
  // Whether the home button or "back" asks first (false: leaves at once).
  virtual bool shouldAsk() const { return true; }
  // A release of "back" or "menu"; the default asks the quit question.
  virtual void onBackKey();

  // The balance as stored in `cs`, as a number.
  double balance();
  // Stores the balance in `cs`, saved at once.
  void setBalance(double v);
  // Asks the quit question, or leaves at once when shouldAsk() says so.
  void askQuit();
  void leave();
  void openHelp(const std::string& overlay, engine::Transition t = {engine::Effect::Fade, 300});
  // A home button that asks (or leaves) as the game's rules say.
  std::shared_ptr<engine::ImageButton> homeButton(const std::string& idle,
                                                  const std::string& pressed, double w, double h,
                                                  double x, double y);

 private:
  bool handleKey(const engine::KeyEvent& e);
  void turnSideways();

  FrameRules rules_;
  bool asking_ = false;
};

}  // namespace app
