#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_frame.h"
#include "engine/background.h"
#include "engine/button.h"
#include "games/blackjack/odds.h"
#include "games/blackjack/rules.h"
#include "games/blackjack/screen_hand.h"
#include "games/blackjack/screen_layout.h"

namespace games::blackjack {

// The Blackjack table: chips, the deal from the shoe, the player's buttons,
// the dealer's turn card by card and the result, then the next round.
class BlackjackScreen final : public app::GameScreen {
 public:
  explicit BlackjackScreen(app::App& a);
  void creditsArrived(double amount) override;

  static constexpr const char* kSceneName = "Blackjack.blackjack";
  static constexpr const char* kHelpName = "Blackjack.help";
  // The card slides of the deal, and the dealer's pace.
  static constexpr int kSlideMs = 300;
  static constexpr int kDealerCardMs = 1000;
  static constexpr int kSplitTwentyOneMs = 1000;

 protected:
  void build() override;
  void onBackKey() override;
  void onLeave() override;

 private:
  // Everything drawn for one round; newGame() throws it away.
  struct Round {
    std::shared_ptr<engine::Group> root, pile, cards, marks, controls, popups;
    std::shared_ptr<engine::Text> balance, bet, insurance, coach;
    std::shared_ptr<engine::Image> prompt;
    std::vector<std::shared_ptr<engine::DisplayObject>> chips;
    std::shared_ptr<engine::ImageButton> help, deal, hit, stand, doubleDown, split;
    std::shared_ptr<engine::ImageButton> splitHit, splitStand, splitDouble;
    std::shared_ptr<engine::Image> insuranceOffer;
    std::shared_ptr<engine::ImageButton> yes, no;
    std::optional<HandView> dealer, player, hand1, hand2;
    int pileCount = 0;
    bool dealt = false;        // the rules have dealt (the third card is up)
    bool dealerShown = false;  // the hole card is up and the dealer's box shown
    bool resultShown = false;
    bool actionsPlaced = false;  // the opening buttons are laid out
    int smallButtonsHand = 1;    // the split hand the small buttons lie under
    bool hand2TwentyOneShown = false;
  };

  // --- the table (screen.cpp) ---
  void newGame();
  void drawTable();
  void quit();
  void updateTexts();
  std::shared_ptr<engine::ImageButton> button(engine::Group& parent, const std::string& idle,
                                              const std::string& pressed, double w, double h,
                                              engine::Point at, const std::string& name,
                                              std::function<void()> onRelease);

  // --- betting (screen_bet.cpp) ---
  void drawChips();
  bool chipTouched(int value, engine::TouchEvent& e);
  void lowCreditAlert();
  void notSavedAlert();
  void addToPile(int value);
  void dealTapped();

  // --- the deal and the dealer (screen_deal.cpp) ---
  void startDeal();
  std::shared_ptr<engine::Image> shoeCard(int depth);
  void slide(const std::shared_ptr<engine::Image>& card, engine::Point to);
  void finishDeal();
  void startDealerView();
  void dealerStep();
  void showResult();
  void showPopup(const std::string& name, const std::string& image, engine::Point at, double scale,
                 int removeAfterMs);

  // --- the player's buttons (screen_play.cpp) ---
  void drawActions();
  void drawInsuranceOffer();
  void answerInsurance(bool accept);
  void act(bool (Table::*action)(), bool click);
  void splitTapped();
  void drawSmallButtons();
  // Brings every picture in line with the rules after an action.
  void sync();
  void syncHands();
  void syncButtons();
  void moveSmallButtons(int hand);
  void finishSplitPause();

  // --- the coach (screen_coach.cpp) ---
  void drawCoach();
  // After every change of the round: the advice for the decision the
  // player now faces is started, kept or taken away.
  void syncCoach();
  // At the deal's tap: the opening decision its cards will bring.
  void coachDeal();
  void startCoach(const Decision& decision);
  void warmCoach(const Decision& decision);
  void startWarmUp(const Decision& decision);
  void showCoach(const std::vector<Option>& options);
  void stopCoachWork();
  // The round is over: the next one's deck owes nothing to this one's.
  void stopCoach();
  double coachRoom() const;

  Layout layout_;
  std::vector<int> nextDeck_;
  std::unique_ptr<Table> table_;
  Round r_;
  bool lowCreditOpen_ = false;
  bool notSavedOpen_ = false;
  std::shared_ptr<Solver> coachSolver_ = std::make_shared<Solver>();
  engine::BackgroundWork coachWork_;
  engine::BackgroundWork coachWarmUp_;  // what a split hand's next decisions need
  std::vector<int> coachAsked_;         // the decision the coach's work is for
  std::vector<Option> coachOptions_;    // its answer, once worked out
};

// The scene factories, for the registry.
void registerBlackjack(app::App& a);

}  // namespace games::blackjack
