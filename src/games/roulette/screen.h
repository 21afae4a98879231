#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/game_frame.h"
#include "engine/button.h"
#include "games/roulette/screen_layout.h"
#include "games/roulette/table.h"

namespace games::roulette {

// The Roulette table: pick a chip, tap a spot, spin; the wheel and the ball
// turn, the ball comes to rest in the drawn pocket and the wager is settled.
class RouletteScreen final : public app::GameScreen {
 public:
  explicit RouletteScreen(app::App& a);
  void creditsArrived(double amount) override;

  static constexpr const char* kSceneName = "Roulette.rouhome";
  static constexpr const char* kHelpName = "Roulette.help";
  // The spin, timed from the tap on Spin.
  static constexpr int kWheelMs = 7000;
  static constexpr int kBallLapsMs = 6000;  // `selection`: the ball turns on to its pocket
  static constexpr int kSettleMs = 2000;
  static constexpr int kShowNumberMs = 8000;  // `shownum`: the number and the settlement
  static constexpr int kNewGameMs = 13000;
  static constexpr int kChipSlideMs = 10;

  const Table& table() const { return *table_; }

 protected:
  void build() override;
  void onBackKey() override;
  void onLeave() override;
  bool shouldAsk() const override;

 private:
  // What the next tap on a spot does: nothing, place the armed chip, or
  // (after a chip went down) only enable Spin and Undo.
  enum class Arming { None, Armed, Placed };

  // --- the table (screen.cpp) ---
  void drawRail();
  void drawBoard();
  void drawControls();
  std::shared_ptr<engine::ImageButton> button(const std::string& idle, const std::string& pressed,
                                              engine::Point at, double w, double h,
                                              const std::string& name,
                                              std::function<void()> onRelease);
  void homefn();
  void notSavedAlert();
  void setEnabled(engine::ImageButton& b, bool on);
  void setArming(Arming a, int chip);

  // --- betting (screen_bet.cpp) ---
  void assigncoin(int value);
  void spotTapped(int spot);
  void undo();
  void enabledfn();
  void enableChipsFor(double balance);
  void showChip(int value, int spot);
  void clearChips();
  void showStake();

  // --- the spin (screen_spin.cpp) ---
  void spin();
  void selection();
  void shownum();
  void newgame();
  void shade(bool spinning);

  Layout layout_;
  std::unique_ptr<Table> table_;
  int resultbool_ = 0;
  Arming arming_ = Arming::None;
  int armedChip_ = 0;

  std::shared_ptr<engine::Text> balanceText_, stakeText_;
  std::shared_ptr<engine::Image> prompt_, chipGlow_;
  std::shared_ptr<engine::ImageButton> help_, spinButton_, undoButton_;
  std::array<std::shared_ptr<engine::ImageButton>, 3> chipButtons_;  // 10, 50, 100
  std::vector<std::shared_ptr<engine::Rect>> shades_;                // numbers 0 to 36
  std::shared_ptr<engine::Group> chipLayer_, wheelLayer_, popupLayer_;
  std::array<std::vector<std::shared_ptr<engine::Image>>, 3> placed_;  // by chip value
  std::vector<int> chipsOnSpot_;
  // The spin's pictures: the turning copy of the wheel, the ball, the
  // number face with the winning number.
  std::shared_ptr<engine::Image> wheelCopy_, face_;
  std::shared_ptr<engine::Group> ball_;
  std::shared_ptr<engine::Text> number_;
  engine::Tween ballTween_;
  bool notSavedOpen_ = false, noCreditsOpen_ = false;
};

void registerRoulette(app::App& a);

}  // namespace games::roulette
