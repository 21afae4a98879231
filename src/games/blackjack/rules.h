#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "games/blackjack/deck.h"
#include "games/blackjack/rules_amount.h"
#include "games/blackjack/rules_dealer.h"
#include "games/blackjack/rules_hand.h"

namespace games::blackjack {

// The chips on the table.
inline constexpr std::array<int, 3> betAmount{10, 25, 50};
// Below this balance no chip can be taken; the screen warns.
inline constexpr double minimumChip = 10;

enum class Phase {
  Betting,     // chips accepted, no cards
  Insurance,   // the dealer shows an ace: waiting for the insurance answer
  PlayerTurn,  // the single hand, or the split hand handTurn() names
  SplitPause,  // split hand 1 stood on a two-card 21: call startPlayer2Round()
  DealerTurn,  // the dealer must take another card: call dealerDraw()
  Settled,     // the round is paid; call newGame() after nextRoundDelayMs()
};

// What the round ended in, for the result picture.
enum class Result {
  None,           // not settled yet
  Push,           // a tie of the single hand, both naturals, a split push
  PlayerWins,     // the single hand or at least one split hand is paid
  PlayerNatural,  // the player's natural, paid 3:2
  DealerNatural,
  DealerWins,  // the dealer beat the hand(s), or the single hand bust
};

enum class HandResult { Pending, Won, Push, Lost };

// The buttons the screen shows. Shown is not the same as working: after a
// natural, in the insurance offer and in the split pause the buttons stay
// visible, but actionsEnabled() is false and every action is ignored.
struct Offers {
  bool hit = false;
  bool stand = false;
  bool doubleDown = false;
  bool split = false;
};

// Where each round's deck comes from; by default a fresh shuffle. Tests hand
// in exact orders (see stackedDeck).
using DeckSource = std::function<std::vector<int>()>;

// One visit's Blackjack table: the round as a state machine the screen
// drives step by step. Every change of the balance by a stake or a payment is
// written to `cs` at once. Actions called at the wrong moment are ignored and
// return false.
class Table {
 public:
  // Reads the balance from `cs` and builds the first round (newGame). The
  // store, generator and clock must outlive the table.
  Table(engine::SaveStore& store, engine::Random& random, const engine::WallClock& clock,
        DeckSource deckSource = {});
  // Makes a last attempt to store a payment the store refused earlier.
  ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // Told each time the store refuses a write of the balance. A refused stake
  // is not taken; a refused payment stays in the working balance and is
  // stored by the next write that succeeds (or by saveBalance()).
  std::function<void()> onStoreFailure;
  // The working balance differs from the stored `cs`.
  bool balanceUnsaved() const { return unsaved_; }
  // Stores a balance that a refused payment left unsaved; true when nothing
  // is left unsaved.
  bool saveBalance();

  // --- betting ---------------------------------------------------------
  // Takes a chip of `value` from the balance onto the stake. Refused (false,
  // nothing changes) outside betting, for a value that is not positive, or
  // one above the balance.
  bool betHandler(double value);
  // The balance covers at least the smallest chip.
  bool canAffordChip() const { return balance_ >= minimumChip; }
  // Deals the four opening cards and runs the natural checks. Needs a stake.
  bool deal();

  // --- insurance -------------------------------------------------------
  bool insuranceOffered() const { return phase_ == Phase::Insurance; }
  // Yes sets ins = half the stake, rounded down; nothing is taken for it.
  bool answerInsurance(bool accept);

  // --- the single hand (handTurn 0) -------------------------------------
  bool hit();
  bool stand();
  bool doubleDown();
  bool splitfn();

  // --- split hands (handTurn 1 or 2) -------------------------------------
  bool hitfn();
  bool standfn();
  bool doublefn();
  // Ends the split pause: hand 2 takes its second card. The screen calls it
  // 1000 ms after splitfn() left the round in Phase::SplitPause.
  bool startPlayer2Round();

  // --- the dealer --------------------------------------------------------
  // True while the dealer must take another card.
  bool dealerShouldDraw() const { return phase_ == Phase::DealerTurn; }
  // One more dealer card (the screen calls it 1000 ms after the previous
  // one); settles the round when the dealer then stops.
  bool dealerDraw();

  // --- the next round ---------------------------------------------------
  // Discards the round (a stake still on the table stays lost), keeps the
  // balance and re-seeds the generator from the clock's whole seconds.
  void newGame();
  // The pause before newGame(): 1500 ms after a push or win of a single
  // hand, 2000 ms after a natural, any dealer win and every split round.
  int nextRoundDelayMs() const;

  // --- queries -------------------------------------------------------------
  Phase phase() const { return phase_; }
  const Offers& offers() const { return offers_; }
  bool actionsEnabled() const { return phase_ == Phase::PlayerTurn && !roundLocked_; }
  bool isRoundOver() const { return phase_ == Phase::Settled; }
  // The dealer's hole card is face up (after a natural, or in the dealer's
  // turn).
  bool holeCardShown() const { return holeCardShown_; }

  double balance() const { return balance_; }
  // Credits already stored in `cs` by someone else (a rewarded video).
  void addStoredCredits(double amount) { balance_ += amount; }
  double currentBet() const { return currentBet_; }
  double playerBet1() const { return playerBet1_; }
  double playerBet2() const { return playerBet2_; }
  double ins() const { return ins_; }
  int handTurn() const { return handTurn_; }
  bool dealerbool() const { return dealerbool_; }
  bool roundLocked() const { return roundLocked_; }
  bool dealerBjbool() const { return dealerBjbool_; }
  bool playerHasBj() const { return playerHasBj_; }
  bool isSplit() const { return handTurn_ > 0; }

  const std::vector<int>& randomtable() const { return deck_.randomtable(); }
  int deckIndex() const { return deck_.deckIndex(); }
  // The opening hand; after a split it keeps the two opening cards.
  const Hand& playerCards() const { return playerCards_; }
  const Hand& playercards1() const { return playercards1_; }
  const Hand& playercards2() const { return playercards2_; }
  // Up card first, hole card second (face down until holeCardShown()).
  const Hand& dealerCards() const { return dealerCards_; }
  // Hand 0 is the single hand, 1 and 2 the split hands.
  const Hand& hand(int which) const;
  int total(int which) const { return getCardValue(hand(which)); }
  int dealerTotal() const { return getCardValue(dealerCards_); }
  // The stake on hand 0 (currentBet), 1 or 2.
  double stake(int which) const;

  Result result() const { return result_; }
  HandResult handResult(int which) const;
  // What the settlement paid into the balance, in all and per hand; ins is
  // counted with the single hand or split hand 1.
  double payment() const { return payment_[0] + payment_[1] + payment_[2]; }
  double handPayment(int which) const;

 private:
  enum class Write { Stake, Payment };
  bool writeBalance(double newBalance, Write kind);
  bool takeStake(double amount);
  void pay(double amount);

  Hand& handInPlay();
  double& stakeInPlay();
  void checkBustOrStand();
  void endHandTurn();
  void beginHandTwo();
  void startDealerRound();
  void evaluateDealer();
  void settleSingle();
  void settle(Result result, HandResult h0, HandResult h1, HandResult h2);
  void settleSplit(SplitVerdict verdict);

  engine::SaveStore& store_;
  engine::Random& random_;
  const engine::WallClock& clock_;
  DeckSource deckSource_;

  double balance_ = 0;
  Phase phase_ = Phase::Betting;
  Offers offers_;
  Deck deck_;
  Hand playerCards_, playercards1_, playercards2_, dealerCards_;
  double currentBet_ = 0, playerBet1_ = 0, playerBet2_ = 0, ins_ = 0;
  int handTurn_ = 0;
  bool dealerbool_ = false;
  bool roundLocked_ = false;
  bool dealerBjbool_ = false;
  bool playerHasBj_ = false;
  bool holeCardShown_ = false;
  Result result_ = Result::None;
  std::array<HandResult, 3> handResults_{};
  std::array<double, 3> payment_{};
  bool unsaved_ = false;
};

}  // namespace games::blackjack
