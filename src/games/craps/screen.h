#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/game_frame.h"
#include "engine/button.h"
#include "games/craps/game.h"

namespace games::craps {

// "Craps.craps": the sideways table. Chips go on and come off the bets, a
// tap on the dice throws them, and the steps of the roll are resolved one by
// one at the table's pace while the chips follow.
class CrapsScreen final : public app::GameScreen {
 public:
  explicit CrapsScreen(app::App& a);
  void creditsArrived(double amount) override;

  static constexpr const char* kSceneName = "Craps.craps";
  static constexpr const char* kHelpName = "Craps.helpscreen";
  static constexpr const char* kShortTitle = "Casino Craps Game";
  static constexpr const char* kShortText = "Don't have enough chips!! Bring some chips first";
  // The roll, from the tap on a die.
  static constexpr engine::Ms kThrowMs = 200;
  static constexpr engine::Ms kUnlockMs = 1200;
  static constexpr engine::Ms kWonShownMs = 1000;
  static constexpr engine::Ms kSlideMs = 300;
  // A travelling come or don't-come chip: its slide, and when it lands.
  static constexpr engine::Ms kTravelSlideMs = 500;
  static constexpr engine::Ms kLandMs = 1000;
  // A paid point's chip stays on view this long.
  static constexpr engine::Ms kPaidShownMs = 1000;

  const CrapsGame& game() const { return *game_; }
  bool rolling() const { return rolling_; }

 protected:
  void build() override;
  void onBackKey() override;
  void onLeave() override;

 private:
  // A chip with its amount written on it.
  struct ChipView {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<engine::Text> label;
    double size = 0;  // the chip's width; its label shrinks to fit inside
  };
  // What a point's chip shows while a payment or a landing is on its way.
  struct PointView {
    ChipView chip;
    bool held = false;
    int heldAmount = 0;  // 0: hidden while held
    int generation = 0;
  };

  // --- the table (screen.cpp) ---
  void drawTable();
  void drawAreas();
  void drawChipButtons();
  void drawDice();
  ChipView newChip(engine::Group& parent, double x, double y, double size, const std::string& name);
  void tapArea(Bet b);
  void tapNumberBox();
  void tapChip(Bet b);
  void selectChip(int i);
  void shortAlert();
  void notSavedAlert();
  void quit(const char* title, const char* text);
  void syncTexts();
  void syncChips();
  void syncPointChip(bool come, int number);
  void showAmount(ChipView& chip, int amount);

  // --- the roll (screen_roll.cpp) ---
  void tapDice();
  void throwDice();
  void runStep(Step step);
  void showSettlements(const StepResult& r);
  void holdPoint(bool come, int number, int amount, engine::Ms ms);
  void travel(Bet box, int number, int amount);
  void movePuck();
  void finishRoll();

  std::unique_ptr<CrapsGame> game_;
  std::shared_ptr<engine::Group> table_, travelling_;
  std::shared_ptr<engine::Text> balance_, total_, wonLabel_, wonAmount_;
  std::array<ChipView, kBetCount> chips_;
  std::array<PointView, 6> comePoints_, dontComePoints_;
  std::array<std::shared_ptr<engine::Group>, 2> dice_;
  std::array<std::shared_ptr<engine::ImageButton>, 4> chipButtons_;
  std::shared_ptr<engine::Image> ring_, puck_;
  bool rolling_ = false;
  double balanceAtThrow_ = 0;
  int wonGeneration_ = 0;
  bool alertOpen_ = false;
};

void registerCraps(app::App& a);

}  // namespace games::craps
