#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/odds.h"
#include "games/poker/cards.h"
#include "games/poker/machine.h"
#include "games/poker/pay_table.h"

namespace games::poker {

// The hand code of five cards (1: no win).
using HandCode = std::function<int(const Hand&)>;
// A machine's own code: its rank counting, then its evaluation.
HandCode codeOf(const PokerRules& rules);

// A hold and what it is worth: the mean payout per credit bet over every
// draw of the replaced positions from the 47 unseen cards (each replaced
// position takes a distinct one of them, uniformly), and the chance that
// the hand then pays.
struct HoldValue {
  std::array<bool, kHandSize> held{};
  double value = 0;
  double hit = 0;
};

struct MachineOdds {
  double rtp = 0;           // under the best hold of every deal
  double hitFrequency = 0;  // the chance the drawn hand pays
  std::int64_t deals = 0;   // deals valued after the suit symmetry
};

// Sums of the payout and of the paying hands over every five-card hand that
// holds a given set of up to five cards: the tables from which inclusion
// and exclusion value every hold of every deal. Built on all cores.
class DrawTables {
 public:
  DrawTables(const HandCode& code, const PayTable& pays);

  // The 32 holds of a dealt hand, best first.
  std::vector<HoldValue> holds(const Hand& dealt) const;
  // The best hold of each of the 2,598,960 deals, by classes of deals that
  // differ only by a renaming of the suits.
  MachineOdds bestPlay() const;

  struct Sums {
    std::int64_t pay = 0, hits = 0;
  };

 private:
  // Every subset of the (sorted) cards of a hand, by the bits of its
  // positions, with what the hands holding it add up to.
  std::array<Sums, 32> subsetSums(const std::array<int, kHandSize>& sorted) const;

  std::array<std::vector<Sums>, kHandSize + 1> bySize_;
};

// The double-up's one round: the chosen card against the dealer's, on the
// decks the re-shuffle rule lets through. Value per credit gambled.
odds::BetOdds doubleUpRound(bool wildDeuces);

// "SA SK SQ SJ S9" (or "sa,sk,...", "S10" or "ST"), five distinct cards.
std::optional<Hand> parseHand(std::string_view text, std::string& error);
// Every hold of the hand, best first; false after writing why the hand
// cannot be read.
bool printHolds(const HandCode& code, const PayTable& pays, std::string_view text,
                std::ostream& out, std::ostream& err);

// The rows of one machine: the best play over the deals and the double-up.
odds::GameOdds machineOdds(const std::string& title, const PokerRules& rules, bool wildDeuces);

}  // namespace games::poker
