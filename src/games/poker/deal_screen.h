#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/game_frame.h"
#include "engine/background.h"
#include "engine/button.h"
#include "games/poker/deal_look.h"
#include "games/poker/layout.h"
#include "games/poker/machine.h"
#include "games/poker/odds.h"
#include "games/poker/table_view.h"

namespace games::poker {

// The deal and draw screen of a poker machine on its sideways table: the
// stake, the deal, holding, the draw with the turn-over of replaced cards,
// the result, the double-up offer and the reset to the next hand.
class DealScreen : public app::GameScreen {
 public:
  DealScreen(app::App& a, const DealLook& look);

  void creditsArrived(double amount) override;

  const PokerMachine& machine() const { return *machine_; }

  static constexpr engine::Ms kKeyDelayMs = 200;
  static constexpr engine::Ms kTurnAt = 500;
  static constexpr engine::Ms kPressMs = 50;
  static constexpr engine::Ms kLostWaitMs = 4000;
  static constexpr engine::Ms kOfferAfterMs = 1000;
  static constexpr const char* kNotSaved = "Your credits could not be saved. Please try again.";

 protected:
  void build() override;
  void onLeave() override;
  void onBackKey() override;

  // Hooks for the machine that shows its pay table on the table itself.
  virtual void buildPayTablePanel() {}
  virtual void stakeChanged() {}
  // The groups of buttons the screen turns on and off together.
  virtual void buttonsOnAfterPayTable();
  virtual void buttonsOffForPayTable();
  virtual void buttonsOnAfterOffer() {}
  virtual void buttonsOffForOffer();

  const DealLook& look() const { return look_; }
  const Layout& layout() const { return layout_; }
  void enable(const std::shared_ptr<engine::ImageButton>& b, bool on) { enableButton(b, on); }
  std::shared_ptr<engine::ImageButton> button(const std::string& name, const std::string& idle,
                                              const std::string& pressed, double w, double h,
                                              engine::Point at, std::function<void()> onRelease) {
    return tableButton(view(), name, idle, pressed, w, h, at, std::move(onRelease));
  }
  void showTexts();

  std::unique_ptr<PokerMachine> machine_;
  std::shared_ptr<engine::ImageButton> deal_, draw_, repeat_, payTable_, bet_, betMax_, home_;
  std::shared_ptr<engine::Text> msg_;

 private:
  // --- building and the stake (deal_screen.cpp) ---
  void buildCards();
  void buildButtons();
  void buildTexts();
  void offerRepeat();
  void tapBet();
  void tapBetMax();
  void tapRepeat();
  void tapHome();
  void askToLeave(bool byKey);
  void lowCreditsAlert();

  // --- the coach (deal_screen_coach.cpp) ---
  void buildCoach();
  // After the deal: the analysis starts off the loop when `coach` is on.
  void startCoach();
  // The analysis came back, or the switch was turned on with it at hand.
  void showCoach();
  // At the draw tap: the marks go; the line compares the player's hold.
  void coachAtDraw();
  void clearCoach();
  void coachSwitched(bool on);

  // --- the hand (deal_screen_hand.cpp) ---
  void tapDealOrDraw();
  void showDeal();
  void tapCard(int p);
  void startDraw();
  void turnOver(int p);
  void advertStep();
  void evaluateHand();
  void payHand();
  void stopPulses();
  void openOffer();
  void answerOffer(bool gamble);
  void resetTable();
  void openPayTable();
  void closePayTable(bool tapped);
  void setFace(int p, const std::string& image);

  // Runs a step that writes the store. A refused write is told, and the
  // step has changed nothing; with retry the step runs again once the
  // player has read the message (a timed step of the hand that must happen).
  bool saved(const std::function<void()>& step, bool retry = false);

  const DealLook& look_;
  Layout layout_;
  std::array<std::shared_ptr<engine::Image>, kHandSize> cards_{}, marks_{};
  std::array<engine::Timer, kHandSize> pulses_{};
  TableTexts texts_;
  std::shared_ptr<engine::Text> wintext_, wintext1_, credits_;
  std::shared_ptr<engine::Image> payTableBg_, payTablePicture_;
  std::shared_ptr<engine::ImageButton> close_;
  std::shared_ptr<engine::Group> coachSwitch_;  // on the pay table sheet
  std::shared_ptr<engine::Text> coach_;
  std::array<std::shared_ptr<engine::Image>, kHandSize> coachMarks_{};
  engine::BackgroundWork coachWork_;
  Hand coachHand_{};                   // the dealt cards the analysis is of
  std::vector<HoldValue> coachHolds_;  // best first; empty until worked out
  bool coachDrawn_ = false;            // the player has drawn this hand
  std::unique_ptr<Offer> offer_;
  bool offerOpen_ = false;
  bool payTableOpen_ = false;
  bool payTableUsable_ = true;
  bool leaving_ = false;
  bool notSavedOpen_ = false;
};

}  // namespace games::poker
