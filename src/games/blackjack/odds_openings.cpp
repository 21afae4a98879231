/*
 * Keeps the options of opening decisions in one flat array, at an index computed from the cards
 * and three flags. Storing and looking up share that computation, so an opening is found with its
 * two cards in either order, except for split hand 1, whose cards play different roles. The table
 * can be written as tab-separated lines, one per option, and is rebuilt from rows of the same
 * shape, where consecutive rows with equal cards and flags form one entry and an incomplete group
 * is dropped.
 */
#include "games/blackjack/odds_openings.h"

#include <cstdio>
#include <utility>

namespace games::blackjack {

namespace {

// Indexed by the numeric value of Move, so the order must follow the enum; moveOf() reads it in
// reverse.
constexpr std::array<char, 4> kMoveLetters{'S', 'H', 'D', 'P'};

std::optional<Move> moveOf(char letter) {
  for (std::size_t i = 0; i < kMoveLetters.size(); ++i) {
    if (kMoveLetters[i] == letter) return static_cast<Move>(i);
  }
  return std::nullopt;
}

// Stand, hit, double, and split for a pair's opening: an entry missing one
// would leave it out of the coach's list.
bool whole(const OpeningEntry& e) {
  const std::size_t count = e.pair && !e.splitHand1 ? 4 : 3;
  if (e.options.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (e.options[i].move != static_cast<Move>(i)) return false;
  }
  return true;
}

}  // namespace

std::size_t OpeningTable::slot(int up, int first, int second, bool pair, bool insured,
                               bool splitHand1) {
  // An opening's two cards in either order; a split hand's are not alike.
  if (first > second && !splitHand1) std::swap(first, second);
  // Each combination gets its own index: up 9, cards 3 and 5 with no flags give 935 * 8 = 7480,
  // and the largest is 999 * 8 + 7 = 7999, the last slot.
  return static_cast<std::size_t>(((up * kValues + first) * kValues + second) * 8 +
                                  static_cast<int>(pair) * 4 + static_cast<int>(insured) * 2 +
                                  static_cast<int>(splitHand1));
}

void OpeningTable::add(const OpeningEntry& entry) {
  std::optional<OpeningEntry>& at = slots_[slot(entry.up, entry.first, entry.second, entry.pair,
                                                entry.insured, entry.splitHand1)];
  if (!at) ++count_;
  at = entry;
  // slot() sorted only its own copies, so the stored cards are sorted here too; fromRows() rejects
  // an unsorted row.
  if (at->first > at->second && !at->splitHand1) std::swap(at->first, at->second);
}

const OpeningEntry* OpeningTable::find(int up, int first, int second, bool pair, bool insured,
                                       bool splitHand1) const {
  // Checked before slot(), since a second card of 10 would land on the entry for first + 1 and 0.
  if (up < 0 || up >= kValues || first < 0 || first >= kValues || second < 0 || second >= kValues)
    return nullptr;
  const std::optional<OpeningEntry>& at =
      slots_[slot(up, first, second, pair, insured, splitHand1)];
  return at ? &*at : nullptr;
}

std::string OpeningTable::text() const {
  std::string out = "# up\tfirst\tsecond\tpair\tinsured\tsplit hand 1\tmove\tev\thit\n";
  for (const std::optional<OpeningEntry>& e : slots_) {
    if (!e) continue;
    for (const Option& o : e->options) {
      char line[128];
      std::snprintf(line, sizeof line, "%d\t%d\t%d\t%d\t%d\t%d\t%c\t%a\t%a\n", e->up, e->first,
                    e->second, static_cast<int>(e->pair), static_cast<int>(e->insured),
                    static_cast<int>(e->splitHand1), kMoveLetters[static_cast<std::size_t>(o.move)],
                    o.value.ev, o.value.hit);
      out += line;
    }
  }
  return out;
}

OpeningTable OpeningTable::fromRows(std::span<const OpeningRow> rows) {
  OpeningTable table;
  // Rows arrive in order, an opening's together.
  OpeningEntry entry;
  bool bad = false;
  const auto flush = [&] {
    if (!bad && whole(entry)) table.add(entry);
    entry.options.clear();
    bad = false;
  };
  const auto flag = [](int f) { return f == 0 || f == 1; };
  const auto value = [](int v) { return v >= 0 && v < kValues; };
  for (const OpeningRow& r : rows) {
    if (!entry.options.empty() &&
        (r.up != entry.up || r.first != entry.first || r.second != entry.second ||
         (r.pair == 1) != entry.pair || (r.insured == 1) != entry.insured ||
         (r.splitHand1 == 1) != entry.splitHand1))
      flush();
    const std::optional<Move> move = moveOf(r.move);
    if (!move || !value(r.up) || !value(r.first) || !value(r.second) ||
        (r.first > r.second && r.splitHand1 != 1) || !flag(r.pair) || !flag(r.insured) ||
        !flag(r.splitHand1)) {
      bad = true;
      continue;
    }
    entry.up = r.up;
    entry.first = r.first;
    entry.second = r.second;
    entry.pair = r.pair == 1;
    entry.insured = r.insured == 1;
    entry.splitHand1 = r.splitHand1 == 1;
    entry.options.push_back({*move, {r.ev, r.hit}});
  }
  // No later row closes the last group. With no rows at all, the entry has no options and whole()
  // refuses it.
  flush();
  return table;
}

}  // namespace games::blackjack
