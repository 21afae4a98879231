#pragma once

#include <array>
#include <vector>

#include "games/craps/bets.h"

namespace games::craps {

enum class Phase { ComeOut, Point };

struct Dice {
  int d1 = 6, d2 = 6;
  int total() const { return d1 + d2; }
  // Both dice equal: a hard 4, 6, 8 or 10 (and 1-1, 6-6).
  bool pair() const { return d1 == d2; }
};

// A come or don't-come bet that travelled onto a number.
struct TravelledBet {
  int number = 0;
  int amount = 0;
  bool operator==(const TravelledBet&) const = default;
};

// Everything on the table between rolls: the whole input of the resolution
// besides the dice. Amounts are whole credits.
struct TableState {
  Phase phase = Phase::ComeOut;
  int point = 0;  // 0 in the come-out phase
  std::array<int, kBetCount> bets{};
  std::vector<TravelledBet> comePoints, dontComePoints;  // in order of arrival
  // The number a box bet last travelled onto; while set, the Come and Don't
  // come boxes keep their chips.
  int comeLock = 0;

  int& at(Bet b) { return bets[static_cast<std::size_t>(index(b))]; }
  int at(Bet b) const { return bets[static_cast<std::size_t>(index(b))]; }
  // The sum of every amount on the table, points included.
  int total() const;
  bool operator==(const TableState&) const = default;
};

// When a chip may go onto or come off a position.
bool canPlace(const TableState& s, Bet b);
bool canRemove(const TableState& s, Bet b);

// The steps of one roll, in the order they are resolved.
enum class Step { Field, DontCome, Come, DontPass, PassPlaceLay, Propositions, Big, PhaseChange };
inline constexpr std::array<Step, 8> kSteps{Step::Field,    Step::DontCome,     Step::Come,
                                            Step::DontPass, Step::PassPlaceLay, Step::Propositions,
                                            Step::Big,      Step::PhaseChange};

// What happened to one bet in a step.
enum class Outcome {
  Won,        // paid; stays up or comes down as the bet's rule says
  Lost,       // left the table without payment
  Travelled,  // a box bet moved onto `number`
};
struct Settlement {
  enum class Where { Position, ComePoint, DontComePoint };
  Where where = Where::Position;
  Bet bet = Bet::Pass;  // for positions and for the box a bet travelled from
  int number = 0;       // for points and travels
  Outcome outcome = Outcome::Won;
  int amount = 0;     // the amount the bet held
  int paid = 0;       // credits added to the balance
  bool down = false;  // the amount left the table
  bool operator==(const Settlement&) const = default;
};

struct StepResult {
  int paid = 0;  // credits for the balance, the sum of the settlements
  std::vector<Settlement> settlements;
};

// Resolves one step of a roll on the table as it is now, in place. The
// phase is the one before the roll until the last step changes it.
StepResult resolveStep(TableState& s, Step step, Dice dice);

// A whole roll, every step in order: what the exact analysis calls.
StepResult resolveRoll(TableState& s, Dice dice);

}  // namespace games::craps
