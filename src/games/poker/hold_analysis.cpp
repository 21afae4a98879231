#include "games/poker/hold_analysis.h"

#include <algorithm>
#include <bit>

namespace games::poker {

namespace {

constexpr int kLow = 2, kHigh = 14;  // the values, ace high
constexpr int kUnseen = kDeckSize - kHandSize;

constexpr std::int64_t choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

int numberOf(int suit, int value) {
  return suit * 13 + (value == kHigh ? 1 : value);
}

// The values of a final hand: how many cards of each.
using Counts = std::array<int, kHigh + 1>;

}  // namespace

HoldAnalysis::HoldAnalysis(const PokerRules& rules, const Hand& dealt)
    : rules_(rules), dealt_(dealt) {
  for (int i = 0; i < kHandSize; ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [&](int a, int b) { return dealt[a] < dealt[b]; });
  for (int v = kLow; v <= kHigh; ++v) {
    unseen_[v] = 4;
    for (int s = 0; s < 4; ++s) inDeck_[s][v] = true;
  }
  for (int c : dealt) {
    --unseen_[valueOf(c)];
    inDeck_[suitOf(c)][valueOf(c)] = false;
  }
  // Drawing five is as much work as the other 31 holds together: it goes
  // in thirteen pieces.
  for (int v = kLow; v <= kHigh; ++v) pieces_.push_back({0, v});
  for (int set = 1; set < kHolds; ++set) pieces_.push_back({set, 0});
}

bool HoldAnalysis::step() {
  if (finished()) return true;
  const Piece& piece = pieces_[next_++];
  const Tally t = valueDraws(piece.set, piece.lowest);
  tallies_[piece.set].pay += t.pay;
  tallies_[piece.set].hits += t.hits;
  return finished();
}

HoldAnalysis::Tally HoldAnalysis::valueDraws(int set, int lowest) const {
  const int wild = rules_.wildValue;
  Counts held{};
  int heldSuits = 0;  // the suits of the held cards that are not wild, one bit each
  int kept = 0;
  for (int i = 0; i < kHandSize; ++i) {
    if (!((set >> i) & 1)) continue;
    const int c = dealt_[order_[i]];
    ++held[valueOf(c)];
    if (valueOf(c) != wild) heldSuits |= 1 << suitOf(c);
    ++kept;
  }
  const int draw = kHandSize - kept;

  auto payOf = [&](const Counts& final, bool suited) {
    // One hand of these values: the j-th card of a value in suit j, and,
    // when it must not be suited, the last card that is not wild moved to
    // another suit (it is alone of its value whenever that is needed).
    Hand hand{};
    int p = 0, lastNatural = -1;
    for (int v = kLow; v <= kHigh; ++v) {
      for (int j = 0; j < final[v]; ++j) {
        if (v != wild) lastNatural = p;
        hand[p++] = numberOf(j, v);
      }
    }
    if (!suited && lastNatural >= 0 && suitOf(hand[lastNatural]) == 0) {
      hand[lastNatural] = numberOf(1, valueOf(hand[lastNatural]));
    }
    return rules_.payTable->multiplier(rules_.evaluate(hand, rules_.count(hand)));
  };

  Tally t;
  Counts drawn{};
  // Every way to draw `left` more cards from the values from v up.
  auto visit = [&](auto&& self, int v, int left, std::int64_t ways) -> void {
    if (left == 0) {
      Counts final = held;
      int naturals = 0;
      bool distinct = true;
      for (int u = kLow; u <= kHigh; ++u) {
        final[u] += drawn[u];
        if (u == wild) continue;
        naturals += final[u];
        if (final[u] > 1) distinct = false;
      }
      // The draws among these whose cards that are not wild share one suit.
      std::int64_t suited = 0;
      if (naturals == 0) {
        suited = ways;
      } else if (distinct && std::popcount(static_cast<unsigned>(heldSuits)) <= 1) {
        const std::int64_t wildWays = wild ? choose(unseen_[wild], drawn[wild]) : 1;
        for (int s = 0; s < 4; ++s) {
          if (heldSuits && !((heldSuits >> s) & 1)) continue;
          bool all = true;
          for (int u = kLow; u <= kHigh && all; ++u) {
            if (u != wild && drawn[u] && !inDeck_[s][u]) all = false;
          }
          if (all) suited += wildWays;
        }
      }
      if (suited > 0) {
        const int pay = payOf(final, true);
        t.pay += suited * pay;
        if (pay > 0) t.hits += suited;
      }
      if (ways > suited) {
        const int pay = payOf(final, false);
        t.pay += (ways - suited) * pay;
        if (pay > 0) t.hits += ways - suited;
      }
      return;
    }
    if (v > kHigh) return;
    // The lowest value of a piece is drawn at least once.
    const int least = v == lowest ? 1 : 0;
    for (int n = std::min(left, unseen_[v]); n >= least; --n) {
      drawn[v] = n;
      self(self, v + 1, left - n, ways * choose(unseen_[v], n));
    }
    drawn[v] = 0;
  };
  visit(visit, lowest ? lowest : kLow, draw, 1);
  return t;
}

std::vector<HoldValue> HoldAnalysis::holds() const {
  std::vector<HoldValue> out;
  out.reserve(kHolds);
  for (int set = 0; set < kHolds; ++set) {
    HoldValue h;
    for (int i = 0; i < kHandSize; ++i) h.held[order_[i]] = ((set >> i) & 1) != 0;
    const double draws =
        static_cast<double>(choose(kUnseen, kHandSize - std::popcount(static_cast<unsigned>(set))));
    h.value = static_cast<double>(tallies_[set].pay) / draws;
    h.hit = static_cast<double>(tallies_[set].hits) / draws;
    out.push_back(h);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const HoldValue& a, const HoldValue& b) { return a.value > b.value; });
  return out;
}

std::vector<HoldValue> analyseHolds(const PokerRules& rules, const Hand& dealt) {
  HoldAnalysis a(rules, dealt);
  while (!a.step()) {
  }
  return a.holds();
}

}  // namespace games::poker
