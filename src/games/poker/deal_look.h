#pragma once

#include <array>
#include <string>

#include "engine/loop.h"
#include "games/poker/machine.h"
#include "games/poker/table_view.h"

namespace games::poker {

// Everything in which the deal and draw screens of the two poker machines
// differ: their rules, pictures, texts and a few steps of their own.
struct DealLook {
  const char* scene;
  const char* doubleUpScene;
  const PokerRules* rules;

  TableLook table;
  OfferLook offer;
  std::string hold;
  std::string coachMark;  // the coach's frame around a card of the best hold
  std::string buttons;    // "dealbutton.png", "bet_off.png" ... lie here
  std::string payTableBackground, payTablePicture, closeIdle, closePressed;
  // The coach's switch on the pay table sheet, in the room below its notes.
  double coachSwitchY = 241;

  // The row of cards: +1 puts position 1 at the left of the turned table
  // (nearest the bottom edge of the portrait area), -1 at the right.
  int rowDirection = 1;
  double cardScale = 1;
  double cardsY = Layout::kCardsY;
  double resultsY = Layout::kResultsY;
  // The coach's line, clear of the instruction line and the card row.
  double coachY = Layout::kCoachY;
  double coachSize = 22;

  const char* startMsg;
  const char* holdMsg;

  // A deal with no stake says "Place your bet first" whatever the balance
  // (false: a balance below 10 asks for credits instead).
  bool betFirstAlways = false;
  bool raiseHighscoreOnBuild = true;
  bool raiseHighscoreOnYes = true;
  // The pay table button goes dim 500 ms into the draw and stays so.
  bool payTableOffAtTurn = true;
  bool payTableClicks = true;
  bool loseJingle = false;
  // Collecting on the deal screen also clears `bet` before the reset.
  bool collectClearsBet = false;
  // The cards that make a paying hand, which pulse until the offer is
  // answered (none: nothing pulses).
  std::array<bool, kHandSize> (*winningCards)(const Hand&, int code) = nullptr;

  // From the draw tap: the counting and the evaluation; the pay follows.
  engine::Ms countAt = 1500;
  engine::Ms evaluateAt = 1600;
  engine::Ms payDelay = 100;
};

}  // namespace games::poker
