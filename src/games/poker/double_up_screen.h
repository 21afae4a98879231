#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/game_frame.h"
#include "engine/button.h"
#include "games/poker/double_up.h"
#include "games/poker/layout.h"
#include "games/poker/table_view.h"

namespace games::poker {

// Everything in which the double-up screens of the two machines differ.
struct DoubleUpLook {
  const char* scene;
  const char* dealScene;
  const char* quitTitle;
  TableLook table;
  OfferLook offer;
  std::string hold;
  std::string drawIdle, drawPressed;
  std::string inertPayTable, inertBet, inertBetMax;
  std::string dealerLabel;
  int rowDirection = 1;

  const char* startMsg;
  const char* wonText;   // followed by W, " to ", 2 x W and " !"
  const char* pushText;  // the same
  const char* lostText;

  bool wildDeuces = false;
  // The draw button answers from the start (a tap before a pick does
  // nothing); otherwise it is dim until a card is picked.
  bool drawOnFromStart = false;
  // The results are written to msg and stay there, after Yes too, until the
  // next draw; otherwise they go to the result line, blanked on Yes.
  bool resultsInMsg = false;
  // A lost round and collecting also set `bet` to 0.
  bool clearsBet = false;
};

// The double-up of a poker machine: the dealer's card in place 1, four
// face-down cards to pick from, the turn-over and the comparison, then
// double again or collect. Every way out leads back to the deal screen,
// which is built afresh; only `cs`, `bet` and `win` pass between them.
class DoubleUpScreen : public app::GameScreen {
 public:
  DoubleUpScreen(app::App& a, const DoubleUpLook& look);

  void creditsArrived(double amount) override;

  // The deck of the round on show (tests).
  const std::vector<int>& deck() const { return deck_; }

  static constexpr engine::Ms kSlideMs = 500;
  static constexpr engine::Ms kCardTurnMs = 300;
  static constexpr engine::Ms kCompareAt = 1500;
  static constexpr engine::Ms kWonWaitMs = 2000;
  static constexpr engine::Ms kPushWaitMs = 1000;
  static constexpr engine::Ms kLostWaitMs = 1000;
  static constexpr engine::Ms kBackAfterLossMs = 6000;
  static constexpr const char* kNoPick = "";

 protected:
  void build() override;
  void onLeave() override;

 private:
  void newRound();
  void pick(int place);
  void tapDraw();
  void compare();
  void won();
  void push();
  void lost();
  void openOffer();
  void answer(bool again);
  void showTexts();
  void result(const std::string& words);
  std::string doubling(const char* prefix) const;
  // A write that must happen: a refusal is told and the step tried again
  // once the player has read it.
  void mustSave(const std::function<void()>& step);

  const DoubleUpLook& look_;
  Layout layout_;
  std::vector<int> deck_;
  std::shared_ptr<engine::Image> dealer_;
  std::array<std::shared_ptr<engine::Image>, kDoubleUpPicks> cards_{}, marks_{};
  engine::Timer pulse_;
  TableTexts texts_;
  std::shared_ptr<engine::Text> wintext1_;
  std::shared_ptr<engine::ImageButton> draw_;
  std::unique_ptr<Offer> offer_;
  int chosen_ = 1;  // the place picked, 2..5; 1 for none
  bool choosing_ = false;
};

}  // namespace games::poker
