#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/game_frame.h"
#include "engine/button.h"
#include "games/baccarat/screen_layout.h"
#include "games/baccarat/table.h"

namespace games::baccarat {

// The Baccarat table: chips dragged from three stacks onto the player,
// banker and tie spots, the deal with its timed card slides, the result and
// the next button that clears the table.
class BaccaratScreen final : public app::GameScreen {
 public:
  explicit BaccaratScreen(app::App& a);
  void creditsArrived(double amount) override;

  static constexpr const char* kSceneName = "Baccarat.baccarat1";
  static constexpr const char* kHelpName = "Baccarat.help";
  // The deal, timed from the press of deal.
  static constexpr int kSlideMs = 700;
  static constexpr int kStandResultMs = 750;
  static constexpr int kPlayerThirdMs = 750;
  static constexpr int kBankerThirdMs = 800;
  static constexpr int kBankerThirdSlideMs = 750;
  static constexpr int kBankerStandsResultMs = 1700;
  static constexpr int kBankerDrawsResultMs = 1800;
  static constexpr int kChipReturnMs = 300;
  static constexpr int kNoticeMs = 1500;

 protected:
  void build() override;
  void onBackKey() override;
  void onLeave() override;

 private:
  // A chip on a stack that can be picked up and dragged.
  struct Chip {
    std::shared_ptr<engine::Image> image;
    int value = 0;
    int stack = 0;
    bool movable = false;
    engine::Tween slide;  // back to the stack
  };

  // --- the table (screen.cpp) ---
  void drawTable();
  void drawRail(engine::Group& parent);
  void drawSpots(engine::Group& parent);
  void drawButtons(engine::Group& parent);
  void updateTexts();
  void homeTapped();
  void askToLeave(const std::string& title);
  void notSavedAlert();
  void playCue(int sound);

  // --- the chips (screen_chips.cpp) ---
  void callingcoin();
  bool chipTouched(const std::shared_ptr<Chip>& chip, engine::TouchEvent& e);
  void dropChip(const std::shared_ptr<Chip>& chip);
  void returnChip(const std::shared_ptr<Chip>& chip);
  // Sends a chip that lost its finger (a second touch, a button) home.
  void dropDrag();
  void freezeStacks();
  void resetTapped();
  void clearStakedChips();

  // --- the deal and the result (screen_deal.cpp) ---
  void dealTapped();
  void showNotice();
  std::shared_ptr<engine::Image> dealCard(int number, engine::Point to, int slideMs);
  void showResult();
  void nextTapped();

  Layout layout_;
  std::unique_ptr<Table> table_;

  std::shared_ptr<engine::Group> root_, spots_, staked_, cards_, stacks_, controls_, popups_,
      dragLayer_, noticeBox_;
  std::shared_ptr<engine::Text> balance_, bet_, playertext_, dealertext_, notice_;
  std::array<std::shared_ptr<engine::Text>, 3> stakeTexts_;  // playerBet, bankerBet, tieBet
  std::array<int, 3> chipsOnSpot_{};
  std::shared_ptr<engine::ImageButton> deal_, reset_, next_, home_, help_;
  std::shared_ptr<engine::Sprite> result_;
  std::vector<std::shared_ptr<Chip>> chips_;
  std::shared_ptr<Chip> dragging_;
  engine::Point grab_;  // the finger's offset from the dragged chip's centre
  int cardSound_ = 0, chipSound_ = 0;
  bool quitOpen_ = false;
  bool lowCreditOpen_ = false;
  bool notSavedOpen_ = false;
};

// Enables or disables a button, which is drawn faded while disabled.
void enable(engine::ImageButton& b, bool on);

// The scene factories, for the registry.
void registerBaccarat(app::App& a);

}  // namespace games::baccarat
