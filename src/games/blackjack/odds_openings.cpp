#include "games/blackjack/odds_openings.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace games::blackjack {

namespace {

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
  return static_cast<std::size_t>(((up * kValues + first) * kValues + second) * 8 +
                                  static_cast<int>(pair) * 4 + static_cast<int>(insured) * 2 +
                                  static_cast<int>(splitHand1));
}

void OpeningTable::add(const OpeningEntry& entry) {
  std::optional<OpeningEntry>& at = slots_[slot(entry.up, entry.first, entry.second, entry.pair,
                                                entry.insured, entry.splitHand1)];
  if (!at) ++count_;
  at = entry;
  if (at->first > at->second && !at->splitHand1) std::swap(at->first, at->second);
}

const OpeningEntry* OpeningTable::find(int up, int first, int second, bool pair, bool insured,
                                       bool splitHand1) const {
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

OpeningTable OpeningTable::parse(std::string_view text) {
  OpeningTable table;
  std::istringstream lines{std::string(text)};
  std::string line;
  // Options arrive in order, an opening's lines together.
  OpeningEntry entry;
  bool bad = false;
  const auto flush = [&] {
    if (!bad && whole(entry)) table.add(entry);
    entry.options.clear();
    bad = false;
  };
  const auto flag = [](int f) { return f == 0 || f == 1; };
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    int up = -1, first = -1, second = -1, pair = -1, insured = -1, hand1 = -1;
    char letter = 0;
    char ev[64] = {}, hit[64] = {};
    const bool read = std::sscanf(line.c_str(), "%d\t%d\t%d\t%d\t%d\t%d\t%c\t%63s\t%63s", &up,
                                  &first, &second, &pair, &insured, &hand1, &letter, ev, hit) == 9;
    if (!entry.options.empty() &&
        (!read || up != entry.up || first != entry.first || second != entry.second ||
         (pair == 1) != entry.pair || (insured == 1) != entry.insured ||
         (hand1 == 1) != entry.splitHand1))
      flush();
    const std::optional<Move> move = read ? moveOf(letter) : std::nullopt;
    char *evEnd = nullptr, *hitEnd = nullptr;
    const double evValue = std::strtod(ev, &evEnd);
    const double hitValue = std::strtod(hit, &hitEnd);
    const auto value = [](int v) { return v >= 0 && v < kValues; };
    if (!read || !move || !value(up) || !value(first) || !value(second) ||
        (first > second && hand1 != 1) || !flag(pair) || !flag(insured) || !flag(hand1) ||
        *evEnd != 0 || *hitEnd != 0 || evEnd == ev || hitEnd == hit) {
      bad = true;
      continue;
    }
    entry.up = up;
    entry.first = first;
    entry.second = second;
    entry.pair = pair == 1;
    entry.insured = insured == 1;
    entry.splitHand1 = hand1 == 1;
    entry.options.push_back({*move, {evValue, hitValue}});
  }
  flush();
  return table;
}

}  // namespace games::blackjack
