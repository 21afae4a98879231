#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_frame.h"
#include "engine/button.h"
#include "games/slot/model.h"
#include "games/slot/screen_reel.h"

namespace games::slot {

// "Slot.game": the machine's face over three reels, the five pay lines, the
// bet and spin keys, the meters, the pay table and the free-spin badge. It
// animates the reels to the targets the model decides and shows the win.
class SlotScreen : public app::GameScreen {
 public:
  static constexpr const char* kName = "Slot.game";
  static constexpr engine::Ms kFreeSpinDelayMs = 1000;
  static constexpr engine::Ms kInstalmentMs = 100;
  static constexpr std::array<engine::Ms, 3> kStopPermitMs = {1000, 1800, 2500};

  explicit SlotScreen(app::App& a);
  ~SlotScreen() override;

  void exit() override;
  void creditsArrived(double amount) override;

  // The screen's model (tests look at the decided targets through it).
  const SlotModel& model() const { return *model_; }
  bool busy() const { return spinning_ || payTableOpen_; }

 protected:
  void build() override;
  void onLeave() override;

 private:
  struct Key {
    std::shared_ptr<engine::ImageButton> active, pressedLook;
  };

  // Building.
  void buildReels(double w1, double h1);
  void buildKeys(double w1, double h1);
  void buildPayTable(double w1, double h1);
  void buildMeters(double w1, double h1);
  void buildFreeSpinBadge(double w1, double h1);
  Key key(const std::string& name, const std::string& look, double x, double y,
          std::function<void()> onPress);

  // The controls.
  void pressLines();
  void pressBetOne();
  void pressBetMax();
  void pressSpin();
  void openPayTable();
  void closePayTable();
  void insufficientCoins();
  void goHome();

  // One spin, from the start to the shown result.
  void beginSpin();
  void reelStopped();
  void showWin(const Evaluation& e);
  void blink(int half);
  void stopBlinking();
  void payInstalment();
  void nextFreeSpin();

  // What the screen shows.
  void showPressedLooks(bool pressed);
  void showChoice();
  void showBalance();
  void showLines(int upTo);
  void play(int sound);
  // Runs a step that writes the store; a write that fails is reported, and
  // the model has kept its state.
  bool saved(const std::function<void()>& step);

  std::unique_ptr<SlotModel> model_;
  std::string folder_;  // the theme's pictures
  std::vector<std::unique_ptr<ReelView>> reels_;
  std::array<std::shared_ptr<engine::Image>, 5> lines_{};
  std::vector<Key> keys_;
  std::shared_ptr<engine::Image> payTable_;
  std::shared_ptr<engine::ImageButton> close_;
  std::shared_ptr<engine::Text> lastWin_, stake_, balance_, betText_, linesText_;
  std::shared_ptr<engine::Sprite> freeSpinBadge_;
  std::vector<std::shared_ptr<engine::Image>> blinking_;
  std::vector<engine::Tween> blinkTweens_;
  bool spinning_ = false;
  bool payTableOpen_ = false;
  bool left_ = false;
};

}  // namespace games::slot
