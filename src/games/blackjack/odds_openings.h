#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/blackjack/odds.h"

namespace games::blackjack {

// Every opening decision on a fresh deck, as the whole analysis worked it
// out: a hand of two drawing values (ace 0 .. ten 9) against an up value,
// with or without the insurance on an ace; and split hand 1's first
// decision, which sees one card more. Written out at build time and
// compiled in, so the coach answers an opening at once.
struct OpeningEntry {
  int up = 0, first = 0, second = 0;  // drawing values, first <= second
  bool pair = false;                  // the two cards share a name
  bool insured = false;               // an ace up, the free insurance taken
  // Split hand 1's first decision instead: `first` the pair's value (hand
  // 2 holds the other), `second` the card hand 1 drew; no split then.
  bool splitHand1 = false;
  // Stand, hit and double, then split for a pair, before the peek's
  // no-natural weight is taken off.
  std::vector<Option> options;
};

// One line of text(), as the build compiles the table in: no reading
// of figures when the coach starts. The move is S, H, D or P.
struct OpeningRow {
  int up, first, second, pair, insured, splitHand1;
  char move;
  double ev, hit;
};

class OpeningTable {
 public:
  static constexpr int kValues = 10;

  void add(const OpeningEntry& entry);
  const OpeningEntry* find(int up, int first, int second, bool pair, bool insured,
                           bool splitHand1 = false) const;
  bool empty() const { return count_ == 0; }

  // One line per option, the figures as hex floats so they read back to the
  // bit.
  std::string text() const;
  // An opening whose rows are out of range or incomplete is left out (it is
  // then worked out live).
  static OpeningTable fromRows(std::span<const OpeningRow> rows);

 private:
  static std::size_t slot(int up, int first, int second, bool pair, bool insured, bool splitHand1);
  std::array<std::optional<OpeningEntry>, kValues * kValues * kValues * 8> slots_{};
  int count_ = 0;
};

// The table of the last analyse() in this process, as text() writes it
// (empty before one): the build writes it out for the app.
std::string analysedOpenings();

// The table the app was built with (generated at build time); empty in the
// tool that makes it.
std::span<const OpeningRow> builtOpenings();

}  // namespace games::blackjack
