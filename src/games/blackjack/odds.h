#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "games/blackjack/rules.h"
#include "games/odds.h"

namespace games::blackjack {

enum class Move { Stand, Hit, Double, Split };

// Expected net gain per credit of the opening stake, and the chance that the
// round pays anything back (a push returns the stake).
struct Value {
  double ev = 0;
  double hit = 0;
};

struct Option {
  Move move = Move::Stand;
  Value value;
};

// One decision at the table, copied out of it: what the player has seen and
// may do.
struct Decision {
  Card up;
  Hand cards;         // the opening cards, or the single hand with its draws
  Hand hand1, hand2;  // the split hands (hand 2 its first card only, until its turn)
  int handTurn = 0;   // 0 the single hand, 1 or 2 the split hand in play
  bool hand1Doubled = false;
  bool mayDouble = false, maySplit = false;
  double ins = 0;  // the insurance per credit of the opening stake
};

class OpeningTable;

// The decision the table waits for; none while it waits for no move.
std::optional<Decision> decisionAt(const Table& table);

// The best play of a round dealt from a fresh deck, by recursion over the
// cards left, counted by the ten drawing values. Every total, drawing
// decision and settlement is asked of the table's own rules.
//
// Insurance costs nothing here and is always taken (worth half the opening
// stake on a win, as for even stakes); double and split are assumed covered
// by the balance. Each decision knows every card seen: after a split, hand 1
// its own cards and hand 2's first, hand 2 all of hand 1's as well, and every
// card either hand takes is gone for the other and for the dealer. Hand 1
// plays for the round, not for itself.
class Solver {
 public:
  Solver();
  ~Solver();
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;

  // The round from the deal on, given the two opening cards and the up card,
  // every other card still unseen.
  Value opening(const Card& first, const Card& up, const Card& second);

  // Every move the table offers the hand in play, best first: the round's
  // expected result from here per credit of the opening stake, given that
  // the dealer has no natural (the peek has shown it), with the insurance
  // the table holds. Empty while the table waits for no move.
  std::vector<Option> options(const Table& table);
  std::vector<Option> options(const Decision& decision);
  // options(decision) in small steps, for the coach: prepare, then step()
  // until it answers true, then result(). A step works for about 3 ms.
  void prepare(const Decision& decision);
  bool step();
  std::vector<Option> result() const;

  // The first of options(table); Stand when there is none.
  Move best(const Table& table);
  // Off: a pair is never split, as if the table did not offer it.
  void splitPairs(bool on);
  // Off: an opening on a fresh deck is worked out live rather than read
  // from the table the build worked out (the same figures, to the bit).
  void openingTable(bool on);

  // The same for a single hand of two or more cards against the up card,
  // every other card unseen, the insurance taken and every double and split
  // covered. The hand must still have a decision (below 21, no natural).
  std::vector<Option> options(const Hand& player, const Card& up);

 private:
  friend Value freshDeckValue(bool splits, OpeningTable* openings);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The whole round from a fresh deck: every ordered deal of the three seen
// cards by the 13 ranks, on every core. Without splits: as if a pair were
// never split. Every opening's options go into `openings` when given.
Value freshDeckValue(bool splits = true, OpeningTable* openings = nullptr);

odds::GameOdds analyse();

}  // namespace games::blackjack
