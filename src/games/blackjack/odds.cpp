#include "games/blackjack/odds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "games/blackjack/odds_memo.h"
#include "games/blackjack/odds_openings.h"
#include "games/blackjack/rules_dealer.h"

namespace games::blackjack {

namespace {

// The deck by the ten drawing values: ace, 2 .. 9, and the 16 cards worth
// ten. A card's name only matters for the opening pair, dealt by 13 ranks.
constexpr int kValues = 10;
constexpr int kTen = kValues - 1;
// Every dealer bust counts as this total.
constexpr int kBust = 22;

int valueIndex(const Card& c) {
  return c.isAce() ? 0 : c.value - 1;
}

// One card of each drawing value (the spades ace to ten), to put into hands
// for the rules code.
// Copied out once: the analysis asks for them millions of times.
const Card& valueCard(int index) {
  static const std::array<Card, kValues> cards = [] {
    std::array<Card, kValues> out{};
    for (int v = 0; v < kValues; ++v) out[static_cast<std::size_t>(v)] = cardByNumber(v + 1);
    return out;
  }();
  return cards[static_cast<std::size_t>(index)];
}

// The counts packed into a key: 3 bits for each of ace .. 9 (at most 4), 5
// for the tens (at most 16). One card of value v weighs unit(v) in it.
constexpr std::uint64_t unit(int v) {
  return v == kTen ? 1 : std::uint64_t{1} << (5 + 3 * (kTen - 1 - v));
}

struct Counts {
  std::array<int, kValues> n{};
  int left = 0;
  // Kept as the counts change: the analysis asks for it at every step.
  std::uint64_t packed = 0;

  static Counts fresh() {
    Counts c;
    for (const Card& card : cardTable()) c.put(valueIndex(card));
    return c;
  }
  int& at(int v) { return n[static_cast<std::size_t>(v)]; }
  int at(int v) const { return n[static_cast<std::size_t>(v)]; }
  void take(int v) {
    --at(v);
    --left;
    packed -= unit(v);
  }
  void put(int v) {
    ++at(v);
    ++left;
    packed += unit(v);
  }
  void take(const Hand& hand) {
    for (const Card& c : hand) take(valueIndex(c));
  }
  std::uint64_t key() const { return packed; }
};

// What decides a hand's future draws: the hard sum and whether it holds an
// ace (the rules' total is a function of the two). Only used as a memo key.
std::uint64_t handKey(const Hand& hand) {
  int hard = 0;
  bool ace = false;
  for (const Card& c : hand) {
    hard += c.isAce() ? 1 : c.value;
    ace = ace || c.isAce();
  }
  return static_cast<std::uint64_t>(hard) << 1 | static_cast<std::uint64_t>(ace);
}

// Every bust is alike to the dealer's rules and the settlement; one bust
// total keeps the memos small.
int settledTotal(const Hand& hand) {
  return std::min(getCardValue(hand), 22);
}

// A split hand as its handKey(): the hard sum times two, plus one with an
// ace. Cheaper to carry through the recursion than its cards.
int sumOf(const Hand& hand) {
  return static_cast<int>(handKey(hand));
}
int withCard(int sum, int v) {
  return (sum + 2 * (v + 1)) | static_cast<int>(v == 0);
}
// settledTotal() of a hand with that sum, asked of the rules once for each.
int settledOf(int sum) {
  static const std::array<int, 128> table = [] {
    std::array<int, 128> out{};
    for (int hard = 1; hard < 64; ++hard) {
      for (int ace = 0; ace < 2; ++ace) {
        // Any cards with that sum will do: an ace if there is one, then
        // tens, then what is left, as two cards where one would be an ace.
        Hand hand;
        int rest = hard;
        if (ace == 1) {
          hand.push_back(valueCard(0));
          --rest;
        }
        for (; rest > 11; rest -= 10) hand.push_back(valueCard(kTen));
        if (rest == 11) {
          hand.push_back(valueCard(8));
          hand.push_back(valueCard(1));
        } else if (rest == 1 && ace == 0) {
          continue;  // no such hand without an ace
        } else if (rest > 0) {
          hand.push_back(valueCard(rest - 1));
        }
        out[static_cast<std::size_t>(hard << 1 | ace)] = settledTotal(hand);
      }
    }
    return out;
  }();
  return table[static_cast<std::size_t>(sum)];
}

// The chances of the dealer's verdicts, indexed by SingleOutcome or
// SplitVerdict, over the rounds in which the dealer had no natural.
using Verdicts = std::array<double, 6>;
// The dealer's chances of stopping on its lowest stopping total and on one
// above it; a bust is the rest of the rounds without a natural.
using Stops = std::array<double, 2>;

template <typename E>
constexpr std::size_t at(E e) {
  return static_cast<std::size_t>(e);
}

bool better(const Value& a, const Value& b) {
  return a.ev > b.ev + 1e-12;
}

void addWeighted(Value& sum, double w, const Value& v) {
  sum.ev += w * v.ev;
  sum.hit += w * v.hit;
}

using Choice = std::pair<Value, Move>;

// The moves open at one decision with their values, in the order stand, hit,
// double, split: on a tie the earlier one is best.
struct Options {
  std::array<Option, 4> at{};
  int count = 0;

  void add(Move move, const Value& value) { at[static_cast<std::size_t>(count++)] = {move, value}; }
  Choice best() const {
    Choice b{at[0].value, at[0].move};
    for (int i = 1; i < count; ++i) {
      const Option& o = at[static_cast<std::size_t>(i)];
      if (better(o.value, b.first)) b = {o.value, o.move};
    }
    return b;
  }
  std::vector<Option> bestFirst() const {
    std::vector<Option> out(at.begin(), at.begin() + count);
    std::stable_sort(out.begin(), out.end(),
                     [](const Option& x, const Option& y) { return better(x.value, y.value); });
    return out;
  }
};

}  // namespace

struct Solver::Impl {
  Counts deck;
  Card up;
  // The free insurance adds half the opening stake to a win of the single
  // hand or split hand 1.
  double ins = 0;

  // --- the dealer ---------------------------------------------------------
  //
  // The hole card was dealt before the player drew, but unseen it is as good
  // as drawn when the dealer's turn begins. A hole card that makes a natural
  // carries no weight: that round ended at the deal (opening() charges it).
  // So the chances add up to the chance of no dealer natural, the same for
  // every move, and the best move is the best one given no natural.
  //
  // The chance of one order of dealer cards depends on the deck only through
  // how many of each value it holds, so each multiset of cards on which the
  // dealer stops is found once per up card and stopping rule, with the
  // number of orders that reach it; every deck then weighs the same list.

  // Only the hands on which the dealer stands on 21 or less are listed; a
  // bust is the rest. A hand's cards are in two parts, its low values (ace
  // .. 3) and its high ones (4 .. 10); each part's ways to be drawn from a
  // deck are worked out once per deck for every part the list holds, which
  // are far fewer than its hands (that split measured best). Plain and
  // small: this is the loop the whole analysis runs in.
  static constexpr int kCounts = 17;
  static constexpr int kLowValues = 3;
  static constexpr int kPartValues = kValues - kLowValues;  // the most a part holds
  // A part's values as slots of the deck's table of ways (value * kCounts +
  // count); a value it lacks holds slot 0, whose factor is 1.
  struct Part {
    std::array<std::uint16_t, kPartValues> slot{};
  };
  struct DealerHand {
    double orders = 0;
    std::uint16_t low = 0, high = 0;  // the parts
    std::uint8_t cards = 0;
    std::uint8_t total = 0;
  };
  struct DealerHands {
    std::vector<DealerHand> hands;
    std::vector<Part> lows, highs;
    // The most of each value any hand holds: the ways dealerFinals needs.
    std::array<int, kValues> most{};
  };
  // Each part's ways from the deck in hand, by part.
  std::vector<double> lowWays, highWays;
  std::unordered_map<std::uint64_t, DealerHands> dealerHandsMemo;

  // Bit d of the mask is set when the dealer stops on total d.
  template <typename Stops>
  static std::uint32_t stopMask(const Stops& stops) {
    std::uint32_t mask = 0;
    for (int d = 0; d < 32; ++d) mask |= static_cast<std::uint32_t>(stops(d)) << d;
    return mask;
  }

  // The total of the up card and the cards `m`, asked of the rules once for
  // each hard sum with or without an ace.
  std::array<int, 128> totals{};
  int dealerTotal(const Counts& m) {
    int hard = up.isAce() ? 1 : up.value;
    for (int v = 0; v < kValues; ++v) hard += m.at(v) * (v + 1);
    const bool ace = up.isAce() || m.at(0) > 0;
    int& t = totals[static_cast<std::size_t>(hard << 1 | static_cast<int>(ace))];
    if (t == 0) {
      Hand d{up};
      for (int v = 0; v < kValues; ++v) d.insert(d.end(), m.at(v), valueCard(v));
      t = getCardValue(d);
    }
    return t;
  }

  const DealerHands& dealerHands(std::uint32_t mask) {
    const std::uint64_t key = mask | static_cast<std::uint64_t>(valueIndex(up)) << 32;
    auto [it, fresh] = dealerHandsMemo.try_emplace(key);
    if (!fresh) return it->second;
    DealerHands& list = it->second;
    std::vector<DealerHand>& hands = list.hands;
    const Counts full = Counts::fresh();
    std::array<int, kValues> most{};
    for (int v = 0; v < kValues; ++v) {
      most[static_cast<std::size_t>(v)] = full.at(v) - (v == valueIndex(up));
    }
    // Layer by layer: the multisets on which the dealer draws on, with the
    // number of orders reaching each.
    using Layer = std::unordered_map<std::uint64_t, std::pair<Counts, double>>;
    Layer layer{{0, {Counts{}, 1.0}}};
    std::unordered_map<std::uint64_t, std::pair<Counts, double>> stopped;
    for (bool hole = true; !layer.empty(); hole = false) {
      Layer next;
      for (const auto& [unused, entry] : layer) {
        const auto& [m, orders] = entry;
        for (int v = 0; v < kValues; ++v) {
          if (m.at(v) == most[static_cast<std::size_t>(v)]) continue;
          if (hole && isNatural(up, valueCard(v))) continue;
          Counts grown = m;
          grown.put(v);
          const int t = dealerTotal(grown);
          auto& into = t > 31 || (mask >> t & 1) ? stopped : next;
          auto& slot = into.try_emplace(grown.key(), grown, 0.0).first->second;
          slot.second += orders;
        }
      }
      layer = std::move(next);
    }
    std::array<std::unordered_map<std::uint64_t, std::uint16_t>, 2> partIndex;
    const auto partOf = [&](const Counts& m, int from) {
      std::vector<Part>& parts = from == 0 ? list.lows : list.highs;
      Part part;
      std::uint64_t key = 0;
      for (int i = 0; i < (from == 0 ? kLowValues : kPartValues); ++i) {
        const int v = from + i, n = m.at(v);
        key = key << 5 | static_cast<std::uint64_t>(n);
        if (n != 0)
          part.slot[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(v * kCounts + n);
      }
      auto [at, added] = partIndex[from == 0 ? 0 : 1].try_emplace(key, parts.size());
      if (added) parts.push_back(part);
      return at->second;
    };
    for (const auto& [unused, entry] : stopped) {
      const auto& [m, orders] = entry;
      // A bust is what is left over (dealerFinals).
      if (dealerTotal(m) > 21) continue;
      DealerHand h{};
      h.low = partOf(m, 0);
      h.high = partOf(m, kLowValues);
      h.cards = static_cast<std::uint8_t>(m.left);
      h.total = static_cast<std::uint8_t>(dealerTotal(m));
      h.orders = orders;
      hands.push_back(h);
      for (int v = 0; v < kValues; ++v) {
        int& most = list.most[static_cast<std::size_t>(v)];
        most = std::max(most, m.at(v));
      }
    }
    // By total: dealerFinals sums each total's hands in a register, not
    // through the memory of the last one's total.
    std::stable_sort(hands.begin(), hands.end(),
                     [](const DealerHand& a, const DealerHand& b) { return a.total < b.total; });
    return list;
  }

  // falling[n][k] = n (n - 1) .. (n - k + 1), the ordered ways to draw k of
  // n cards.
  // inverse[n][k] = 1 / falling[n][k], or 0 where there are no ways.
  struct Falling {
    double at[deckSize + 1][deckSize + 1];
    double inverse[deckSize + 1][deckSize + 1];
    Falling() : at{}, inverse{} {
      for (int n = 0; n <= deckSize; ++n) {
        at[n][0] = 1;
        for (int k = 1; k <= deckSize; ++k) at[n][k] = at[n][k - 1] * std::max(n - k + 1, 0);
        for (int k = 0; k <= deckSize; ++k) inverse[n][k] = at[n][k] == 0 ? 0 : 1 / at[n][k];
      }
    }
  };
  static const Falling& falling() {
    static const Falling table;
    return table;
  }

  // The hole card makes no natural.
  std::array<bool, kValues> naturals{};  // by the hole card's value
  void seat(const Card& upCard) {
    up = upCard;
    for (int v = 0; v < kValues; ++v)
      naturals[static_cast<std::size_t>(v)] = isNatural(up, valueCard(v));
  }
  double noNatural() const {
    int natural = 0;
    for (int v = 0; v < kValues; ++v) {
      if (naturals[static_cast<std::size_t>(v)]) natural += deck.at(v);
    }
    return 1 - natural / static_cast<double>(deck.left);
  }

  // Each part's ways from the deck's table of ways, into `out`; a part has
  // kSize values.
  template <int kSize>
  static const double* partWays(const std::vector<Part>& parts, const double* factor,
                                std::vector<double>& out) {
    out.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      double w = 1;
      for (int j = 0; j < kSize; ++j) w *= factor[parts[i].slot[static_cast<std::size_t>(j)]];
      out[i] = w;
    }
    return out.data();
  }

  // The chance of each final dealer total from the deck as it stands; every
  // bust counts as kBust.
  struct Finals {
    double at[32];
  };
  Finals dealerFinals(std::uint32_t mask) {
    const DealerHands& list = dealerHands(mask);
    const std::vector<DealerHand>& hands = list.hands;
    const Falling& table = falling();
    // A hand of more cards than are left weighs nothing (its inverse is 0).
    const double* perOrder = table.inverse[deck.left];
    double factor[kValues * kCounts];
    for (int v = 0; v < kValues; ++v) {
      const double* ways = table.at[deck.at(v)];
      for (int c = 0; c <= list.most[static_cast<std::size_t>(v)]; ++c) {
        factor[v * kCounts + c] = ways[c];
      }
    }
    const double* low = partWays<kLowValues>(list.lows, factor, lowWays);
    const double* high = partWays<kPartValues>(list.highs, factor, highWays);
    Finals f{};
    double standing = 0;
    for (const DealerHand *h = hands.data(), *end = h + hands.size(); h != end;) {
      const std::uint8_t total = h->total;
      double sum = 0;
      for (; h != end && h->total == total; ++h) {
        sum += h->orders * perOrder[h->cards] * low[h->low] * high[h->high];
      }
      f.at[total] = sum;
      standing += sum;
    }
    // Every order of the deck busts a dealer that draws on long enough, so
    // the bust is the rest of the rounds without a natural.
    f.at[kBust] = noNatural() - standing;
    return f;
  }

  // The verdicts when the dealer stops as `judge` says: judge(total) is the
  // verdict index on that total, or -1 while the dealer draws on.
  template <typename Judge>
  static std::uint32_t stopsOf(const Judge& judge) {
    return stopMask([&](int d) { return judge(d) >= 0; });
  }
  template <typename Judge>
  static Verdicts verdicts(const Finals& f, const Judge& judge) {
    Verdicts out{};
    for (int d = 0; d < 32; ++d) {
      if (f.at[d] > 0) out[static_cast<std::size_t>(judge(d))] += f.at[d];
    }
    return out;
  }

  // --- the single hand ----------------------------------------------------

  std::unordered_map<std::uint64_t, Verdicts> standMemo;
  std::unordered_map<std::uint64_t, Choice> laterMemo;
  std::unordered_map<std::uint64_t, Options> openingMemo;

  std::uint64_t deckKey(std::uint64_t extra) const {
    return deck.key() | static_cast<std::uint64_t>(valueIndex(up)) << 32 | extra << 36;
  }

  Value stand(const Hand& hand, double stake) {
    const int p = settledTotal(hand);
    const std::uint64_t key = deckKey(static_cast<std::uint64_t>(p));
    auto it = standMemo.find(key);
    if (it == standMemo.end()) {
      const auto judge = [p](int d) {
        return dealerDrawsAgainst(d, p) ? -1 : static_cast<int>(comparefn(d, p));
      };
      const Verdicts v = verdicts(dealerFinals(stopsOf(judge)), judge);
      it = standMemo.emplace(key, v).first;
    }
    const Verdicts& v = it->second;
    const double won = v[at(SingleOutcome::PlayerWins)];
    return {won * (stake + ins) - v[at(SingleOutcome::DealerWins)] * stake,
            won + v[at(SingleOutcome::Push)]};
  }

  // Sums fn() over the next card into the hand, weighted by its chance.
  template <typename Fn>
  Value overNextCard(Hand& hand, const Fn& fn) {
    Value sum;
    const double total = deck.left;
    for (int v = 0; v < kValues; ++v) {
      const int n = deck.at(v);
      if (n == 0) continue;
      deck.take(v);
      hand.push_back(valueCard(v));
      addWeighted(sum, n / total, fn());
      hand.pop_back();
      deck.put(v);
    }
    return sum;
  }

  // One card: a double then stands whatever it makes; a hit plays on below
  // 21 (a hit to 21 or more ends the turn).
  Value doubled(Hand& hand) {
    return overNextCard(hand, [&] { return stand(hand, 2); });
  }

  Value hitValue(Hand& hand) {
    return overNextCard(
        hand, [&] { return getCardValue(hand) >= 21 ? stand(hand, 1) : later(hand).first; });
  }

  // The single hand when it may hit or stand.
  Choice later(Hand& hand) {
    const std::uint64_t key = deckKey(1);
    if (auto it = laterMemo.find(key); it != laterMemo.end()) return it->second;
    Options o;
    o.add(Move::Stand, stand(hand, 1));
    o.add(Move::Hit, hitValue(hand));
    const Choice best = o.best();
    laterMemo.emplace(key, best);
    return best;
  }

  Options openingOptions(Hand& hand, bool mayDouble, bool maySplit) {
    Options o;
    o.add(Move::Stand, stand(hand, 1));
    o.add(Move::Hit, hitValue(hand));
    if (mayDouble) o.add(Move::Double, doubled(hand));
    if (maySplit && splitting) o.add(Move::Split, split(hand));
    return o;
  }

  // --- a split round --------------------------------------------------------
  //
  // Every card a split hand takes comes out of the deck for the other hand
  // and for the dealer. Hand 1 plays knowing its own cards and hand 2's first
  // one; hand 2 knows hand 1's cards and how it ended. Each decision is made
  // on the deck as it then stands, so the deck itself keys the memos.

  // How the dealer's rule against two hands of p1 and p2 reads: the
  // dealer stops on every total from `lowest` up, and every total above it,
  // up to 21, gives the same verdict. Then three chances say all there is.
  struct Shape {
    bool known = false;
    bool simple = false;
    int lowest = 0;
    std::uint32_t mask = 0;
    std::array<int, 3> verdict{};  // on lowest, above it, bust
    // Every stop gives one verdict (both hands bust), or the dealer stops
    // only on a bust: no need to ask the dealer's chances.
    bool blind = false;
    // What each of the three pays and whether it pays anything, by whether
    // hand 1 and hand 2 doubled.
    std::array<std::array<std::array<Value, 3>, 2>, 2> pays{};
  };

  // The memos of hand 2's play and of the dealer's stops hold the most
  // entries (millions for low pairs); bounded, they take some 20 MB, and a
  // value pushed out is worked out again when asked for.
  static constexpr std::size_t kHand2Slots = std::size_t{1} << 20;
  static constexpr std::size_t kDealerSlots = std::size_t{1} << 19;
  struct SplitRound {
    explicit SplitRound(bool wholeAnalysis, bool clearLater = false)
        : hand2(kHand2Slots, wholeAnalysis, clearLater),
          dealer(kDealerSlots, wholeAnalysis, clearLater) {}
    bool cleared() const { return hand2.cleared() && dealer.cleared(); }
    // Clears a piece of the memos (see Memo); whether they are all cleared.
    bool clearSome() {
      constexpr std::size_t kSlots = std::size_t{1} << 16;
      return hand2.clearSome(kSlots) && dealer.clearSome(kSlots);
    }
    Card second;  // hand 2's first card
    Memo<Value> hand1;
    Memo<Value> hand2;
    // Hand 2's play from the pieces the coach's steps start from (never
    // pushed out: the last step reads them all).
    Memo<Value> hand2Roots;
    // By deck and the lowest total the dealer stops on.
    Memo<Stops> dealer;
    std::array<std::array<Shape, 23>, 23> shapes{};
  };
  SplitRound* round = nullptr;

  // The round's result per verdict, with the insurance on hand 1's win.
  Value paid(SplitVerdict verdict, int b1, int b2) const {
    switch (verdict) {
      case SplitVerdict::Hand1Wins:
        return {b1 + ins - b2, 1};
      case SplitVerdict::Hand2Wins:
        return {static_cast<double>(b2 - b1), 1};
      case SplitVerdict::BothWin:
        return {b1 + b2 + ins, 1};
      case SplitVerdict::Push:
        return {0, 1};
      case SplitVerdict::DealerWins:
      case SplitVerdict::Draw:
        break;
    }
    return {-static_cast<double>(b1 + b2), 0};
  }

  Shape& shapeOf(int p1, int p2) {
    Shape& shape = round->shapes[static_cast<std::size_t>(p1)][static_cast<std::size_t>(p2)];
    if (shape.known) return shape;
    const auto judge = [p1, p2](int d) {
      const SplitVerdict verdict = splitDealerRule(d, p1, p2);
      return verdict == SplitVerdict::Draw ? -1 : static_cast<int>(verdict);
    };
    shape.known = true;
    shape.mask = stopsOf(judge);
    shape.lowest = std::countr_zero(shape.mask);
    shape.simple = shape.lowest <= kBust && shape.mask == ~0u << shape.lowest;
    for (int d = shape.lowest + 2; d <= 21; ++d) shape.simple &= judge(d) == judge(d - 1);
    shape.verdict = {judge(shape.lowest), judge(std::min(shape.lowest + 1, 21)), judge(kBust)};
    shape.blind = shape.simple && (shape.lowest == kBust || (shape.verdict[0] == shape.verdict[2] &&
                                                             shape.verdict[1] == shape.verdict[2]));
    for (int b1 = 1; b1 <= 2; ++b1) {
      for (int b2 = 1; b2 <= 2; ++b2) {
        for (std::size_t i = 0; shape.simple && i < 3; ++i) {
          shape.pays[static_cast<std::size_t>(b1 - 1)][static_cast<std::size_t>(b2 - 1)][i] =
              paid(static_cast<SplitVerdict>(shape.verdict[i]), b1, b2);
        }
      }
    }
    return shape;
  }

  Value settleSplit(int p1, int b1, int p2, int b2) {
    const Shape& shape = shapeOf(p1, p2);
    if (!shape.simple) {
      const auto judge = [p1, p2](int d) {
        const SplitVerdict verdict = splitDealerRule(d, p1, p2);
        return verdict == SplitVerdict::Draw ? -1 : static_cast<int>(verdict);
      };
      const Verdicts v = verdicts(dealerFinals(shape.mask), judge);
      Value out;
      for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] != 0) addWeighted(out, v[i], paid(static_cast<SplitVerdict>(i), b1, b2));
      }
      return out;
    }
    const auto& pays =
        shape.pays[static_cast<std::size_t>(b1 - 1)][static_cast<std::size_t>(b2 - 1)];
    if (shape.blind) {
      Value out;
      addWeighted(out, noNatural(), pays[2]);
      return out;
    }
    const std::uint64_t key = deck.key() | static_cast<std::uint64_t>(shape.lowest) << 32;
    const Stops* found = round->dealer.find(key);
    if (found == nullptr) {
      const Finals f = dealerFinals(shape.mask);
      Stops s{};
      for (int d = shape.lowest; d <= 21; ++d) s[d == shape.lowest ? 0 : 1] += f.at[d];
      found = &round->dealer.add(key, s);
    }
    const Stops& s = *found;
    Value out;
    addWeighted(out, s[0], pays[0]);
    addWeighted(out, s[1], pays[1]);
    addWeighted(out, noNatural() - s[0] - s[1], pays[2]);
    return out;
  }

  // Hand 2 knows how hand 1 ended. A two-card 21 does not end its turn.
  // Hit and double take the same next cards: one pass over them.
  Options hand2Options(int p1, int b1, int h2, bool mayDouble) {
    Options out;
    prefetchHand2(p1, b1, h2);
    out.add(Move::Stand, settleSplit(p1, b1, settledOf(h2), 1));
    Value hit, doubled;
    const double total = deck.left;
    for (int v = 0; v < kValues; ++v) {
      const int n = deck.at(v);
      if (n == 0) continue;
      deck.take(v);
      const int h = withCard(h2, v);
      const int t = settledOf(h);
      addWeighted(hit, n / total,
                  t >= 21 ? settleSplit(p1, b1, t, 1) : playHand2(p1, b1, h, false));
      if (mayDouble) addWeighted(doubled, n / total, settleSplit(p1, b1, t, 2));
      deck.put(v);
    }
    out.add(Move::Hit, hit);
    if (mayDouble) out.add(Move::Double, doubled);
    return out;
  }

  static std::uint64_t hand2Key(std::uint64_t deckKey, int h2, int p1, int b1, bool first) {
    return deckKey | static_cast<std::uint64_t>(h2) << 32 | static_cast<std::uint64_t>(p1) << 38 |
           static_cast<std::uint64_t>(b1 == 2) << 43 | static_cast<std::uint64_t>(first) << 44;
  }

  // The memo slots the next card's hands will ask for, fetched together:
  // the lookups wait on memory, not on sums.
  void prefetchHand2(int p1, int b1, int h2) {
    const std::uint64_t here = deck.key();
    for (int v = 0; v < kValues; ++v) {
      if (deck.at(v) == 0) continue;
      const int h = withCard(h2, v);
      const int t = settledOf(h);
      if (t < 21) round->hand2.prefetch(hand2Key(here - unit(v), h, p1, b1, false));
      const Shape& shape = round->shapes[static_cast<std::size_t>(p1)][static_cast<std::size_t>(t)];
      if (shape.known && shape.simple && !shape.blind) {
        round->dealer.prefetch((here - unit(v)) | static_cast<std::uint64_t>(shape.lowest) << 32);
      }
    }
  }

  Value playHand2(int p1, int b1, int h2, bool first) {
    const std::uint64_t key = hand2Key(deck.key(), h2, p1, b1, first);
    // The roots first: few, and the last step asks only for them.
    if (const Value* root = round->hand2Roots.find(key)) return *root;
    if (const Value* known = round->hand2.find(key)) return *known;
    return round->hand2.add(key, hand2Options(p1, b1, h2, first).best().first);
  }

  // Sums fn(sum) over the next card into a split hand, weighted by its
  // chance.
  template <typename Fn>
  Value overNextCard(int sum, const Fn& fn) {
    Value out;
    const double total = deck.left;
    for (int v = 0; v < kValues; ++v) {
      const int n = deck.at(v);
      if (n == 0) continue;
      deck.take(v);
      addWeighted(out, n / total, fn(withCard(sum, v)));
      deck.put(v);
    }
    return out;
  }

  // Hand 2 takes its second card once hand 1 is done.
  Value startHand2(int p1, int b1) {
    return overNextCard(sumOf({round->second}),
                        [&](int h2) { return playHand2(p1, b1, h2, true); });
  }

  Options hand1Options(int h1, bool mayDouble) {
    Options out;
    out.add(Move::Stand, startHand2(settledOf(h1), 1));
    out.add(Move::Hit, overNextCard(h1, [&](int h) {
              const int t = settledOf(h);
              return t >= 21 ? startHand2(t, 1) : playHand1(h, false);
            }));
    if (mayDouble) {
      out.add(Move::Double, overNextCard(h1, [&](int h) { return startHand2(settledOf(h), 2); }));
    }
    return out;
  }

  Value playHand1(int h1, bool first) {
    const std::uint64_t key = deck.key() << 1 | static_cast<std::uint64_t>(first);
    if (const Value* known = round->hand1.find(key)) return *known;
    return round->hand1.add(key, hand1Options(h1, first).best().first);
  }

  // On for the fresh deck's analysis, on every core.
  bool wholeAnalysis = false;
  // Where split() lists hand 1's first decisions, when asked to.
  std::vector<OpeningEntry>* firstHand1 = nullptr;
  // Off: the pair is never split (the figure without splits).
  bool splitting = true;
  // Split rounds already valued, by the deck after the deal.
  std::unordered_map<std::uint64_t, Value> splits;
  // The last split round worked out, kept with its memos: the decisions of
  // a round the table plays then find their values there.
  std::unique_ptr<SplitRound> kept;
  std::uint64_t keptDeck = 0;

  // The split round whose deck after the deal has the key `dealt`.
  // clearLater: the round may come with its memos still to clear, which the
  // coach's steps do a piece at a time; otherwise they are cleared now.
  SplitRound& splitRoundFor(std::uint64_t dealt, const Card& second, bool clearLater = false) {
    if (!kept || keptDeck != dealt || kept->second.number != second.number) {
      kept = std::make_unique<SplitRound>(wholeAnalysis, clearLater);
      kept->second = second;
      keptDeck = dealt;
    }
    if (!clearLater) {
      while (!kept->clearSome()) {
      }
    }
    return *kept;
  }

  // The coach's step before a split round's work: clears a piece of the
  // round's memos; whether they were cleared already.
  bool splitRoundCleared(const Decision& d) {
    begin(d.cards, d.up, d.ins);
    SplitRound& r = splitRoundFor(deckKey(0), d.cards.at(1), true);
    if (r.cleared()) return true;
    r.clearSome();
    return false;
  }

  Value split(const Hand& pair) {
    const std::uint64_t key = deckKey(0);
    if (auto it = splits.find(key); it != splits.end()) return it->second;
    SplitRound* outer = round;
    round = &splitRoundFor(key, pair[1]);
    const int pairSum = sumOf({pair[0]});
    const Value v = overNextCard(pairSum, [&](int h1) {
      // A two-card 21 on hand 1 stands at once.
      if (settledOf(h1) == 21) return startHand2(21, 1);
      if (firstHand1 == nullptr) return playHand1(h1, true);
      // Listed for the coach: hand 1's first decision, whatever it drew.
      const Options o = hand1Options(h1, true);
      const int drawn = (h1 >> 1) - (pairSum >> 1) - 1;
      firstHand1->push_back({valueIndex(up), valueIndex(pair[0]), drawn, true,
                             up.isAce() && ins == 0.5, true,
                             std::vector<Option>(o.at.begin(), o.at.begin() + o.count)});
      return o.best().first;
    });
    round = outer;
    splits.emplace(key, v);
    return v;
  }

  // The split round of a decision, its deck as the decision finds it. Only
  // the first begin() may forget the memos: once the round is chosen,
  // forgetting would free it under `round`.
  void enterSplit(const Decision& d) {
    begin(d.cards, d.up, d.ins);
    round = &splitRoundFor(deckKey(0), d.cards.at(1));
    Hand seen = d.hand1;
    if (d.hand1.empty()) seen.push_back(d.cards.at(0));
    if (d.hand2.size() > 1) seen.insert(seen.end(), d.hand2.begin() + 1, d.hand2.end());
    seen.push_back(d.cards.at(1));
    deck = Counts::fresh();
    deck.take(seen);
    deck.take(valueIndex(d.up));
  }

  // --- in steps ---------------------------------------------------------------
  //
  // A split round's work is nearly all hand 2's play after each way hand 1
  // can end; those are listed first, then worked out a few pieces a step
  // into the round's memos, and the last step reads the moves' values from
  // them. A piece is hand 2's play from one next card after one end.

  struct Ending {
    Counts deck;
    int p1, b1;
  };
  struct Piece {
    Counts deck;
    int h2;
    bool first, root;
  };
  // A hand 2 whose cards count less than this (aces as 1) has much ahead of
  // it: the hands it leads to are pieces before it.
  static constexpr int kPartBelow = 6;
  static constexpr std::chrono::microseconds kStepTime{2000};
  Decision pending;
  std::vector<Ending> endings;
  std::size_t nextEnding = 0;
  // Hand 2 as every end finds it; whether its next card may be doubled on.
  int startH2 = 0;
  bool startFirst = false;
  std::vector<Piece> pieces;
  std::size_t nextPiece = 0;
  std::vector<Option> answer;

  // Before a single hand's moves are valued, its play after each next card,
  // a piece each (and the same again for a hand with much ahead of it).
  struct Single {
    Counts deck;
    Hand hand;
  };
  std::vector<Single> singles;
  std::size_t nextSingle = 0;
  // A split round's ways for hand 1 to end are listed a next card a step
  // (a low pair has tens of thousands); kValues when none is left.
  int nextCollect = kValues;
  std::unordered_set<std::uint64_t> collectSeen;
  void addSingles(Hand& hand) {
    for (int v = 0; v < kValues; ++v) {
      if (deck.at(v) == 0) continue;
      deck.take(v);
      hand.push_back(valueCard(v));
      if (getCardValue(hand) < 21) {
        if (static_cast<int>(handKey(hand) >> 1) < kPartBelow) addSingles(hand);
        singles.push_back({deck, hand});
      }
      hand.pop_back();
      deck.put(v);
    }
  }

  // The pieces after one end, each hand after the hands it leads to.
  void addPieces(int h2, bool first, bool root) {
    for (int v = 0; v < kValues; ++v) {
      if (deck.at(v) == 0) continue;
      deck.take(v);
      const int h = withCard(h2, v);
      const int t = settledOf(h);
      if (first || t < 21) {
        if (t < 21 && (h >> 1) < kPartBelow) addPieces(h, false, false);
        pieces.push_back({deck, h, first, root});
      }
      deck.put(v);
    }
  }

  // Every way hand 1 can end from here, each deck once.
  void collectEndings(int h1, bool first, std::unordered_set<std::uint64_t>& seen) {
    if (!seen.insert(deck.key() << 1 | static_cast<std::uint64_t>(first)).second) return;
    endings.push_back({deck, settledOf(h1), 1});
    for (int v = 0; v < kValues; ++v) {
      if (deck.at(v) == 0) continue;
      deck.take(v);
      const int h = withCard(h1, v);
      const int t = settledOf(h);
      if (t >= 21) {
        endings.push_back({deck, t, 1});
      } else {
        collectEndings(h, false, seen);
      }
      if (first) endings.push_back({deck, t, 2});
      deck.put(v);
    }
  }

  // --- the opening ----------------------------------------------------------

  void reset(const Hand& seen, const Card& upCard) {
    deck = Counts::fresh();
    deck.take(seen);
    seat(upCard);
    useInsurance(up.isAce() ? aceInsurance : 0);
  }
  // What opening() takes on an ace: the free insurance, or (for the coach's
  // table, as a player who declined it) none.
  double aceInsurance = 0.5;

  // The memos are keyed by the deck and the up card; the insurance each up
  // card's values were found with is kept here, and another one starts
  // them afresh (the table's player may decline it, or stake an odd sum).
  std::array<double, kValues> memoIns{};
  std::array<bool, kValues> memoUsed{};
  void useInsurance(double insurance) {
    const auto u = static_cast<std::size_t>(valueIndex(up));
    if ((memoUsed[u] && memoIns[u] != insurance) || laterMemo.size() > kMemoLimit) forget();
    memoUsed[u] = true;
    memoIns[u] = insurance;
    ins = insurance;
  }
  static constexpr std::size_t kMemoLimit = 1 << 20;
  void forget() {
    standMemo.clear();
    laterMemo.clear();
    openingMemo.clear();
    splits.clear();
    kept.reset();
    memoUsed = {};
  }

  // A decision at the table: every card but the up card and `seen` unseen.
  void begin(const Hand& seen, const Card& upCard, double insurance) {
    deck = Counts::fresh();
    deck.take(seen);
    deck.take(valueIndex(upCard));
    seat(upCard);
    useInsurance(insurance);
  }

  // --- the built table ------------------------------------------------------

  bool useTable = true;
  static const OpeningTable& builtTable() {
    static const OpeningTable table = OpeningTable::fromRows(builtOpenings());
    return table;
  }
  // The opening's options as the build worked them out, when begin() has
  // dealt the deck the analysis saw: two cards and the up card gone, the
  // insurance it took on an ace.
  std::optional<Options> tabled(const Hand& cards, bool mayDouble, bool maySplit) const {
    if (cards.size() != 2) return std::nullopt;
    const bool pair = cards[0].name == cards[1].name;
    return tabled(cards, pair, false, mayDouble, maySplit && splitting);
  }
  // Split hand 1's first decision: the pair's card and the one it drew.
  std::optional<Options> tabledHand1(const Decision& d) const {
    if (d.hand1.size() != 2 || d.hand2.size() != 1) return std::nullopt;
    return tabled(d.hand1, true, true, d.mayDouble, false);
  }
  std::optional<Options> tabled(const Hand& cards, bool pair, bool splitHand1, bool mayDouble,
                                bool wantSplit) const {
    const bool insured = up.isAce() && ins == 0.5;
    if (!useTable || (ins != 0 && !insured)) return std::nullopt;
    const OpeningEntry* e = builtTable().find(valueIndex(up), valueIndex(cards[0]),
                                              valueIndex(cards[1]), pair, insured, splitHand1);
    if (e == nullptr || (wantSplit && !e->pair)) return std::nullopt;
    Options o;
    for (const Option& each : e->options) {
      if ((each.move == Move::Double && !mayDouble) || (each.move == Move::Split && !wantSplit))
        continue;
      o.add(each.move, each.value);
    }
    return o;
  }

  // Split hand 1's first decision as begin() deals it, without choosing its
  // round (the table may answer it); false when it is not that decision.
  bool beginHand1(const Decision& d) {
    if (d.hand1.size() != 2 || d.hand2.size() != 1 || d.cards.size() != 2) return false;
    begin({d.hand1[0], d.hand1[1], d.hand2[0]}, d.up, d.ins);
    return true;
  }

  // The values so far carry the chance that the hole card makes no natural;
  // at a decision the peek has shown it does not.
  std::vector<Option> given(const Options& o) const {
    const double given = noNatural();
    std::vector<Option> out = o.bestFirst();
    for (Option& each : out) {
      each.value.ev /= given;
      each.value.hit /= given;
    }
    return out;
  }
};

Solver::Solver() : impl_(std::make_unique<Impl>()) {}
Solver::~Solver() = default;

Value Solver::opening(const Card& first, const Card& up, const Card& second) {
  Impl& s = *impl_;
  s.reset({first, up, second}, up);
  double dealerNatural = 0;
  for (int v = 0; v < kValues; ++v) {
    if (isNatural(up, valueCard(v)))
      dealerNatural += s.deck.at(v) / static_cast<double>(s.deck.left);
  }
  if (isNatural(first, second)) {
    // Both naturals push: the stake comes back, which counts as paid.
    return {1.5 * (1 - dealerNatural), 1};
  }
  const bool pair = first.name == second.name;
  const std::uint64_t key = s.deckKey(static_cast<std::uint64_t>(pair) << 1);
  auto it = s.openingMemo.find(key);
  if (it == s.openingMemo.end()) {
    Hand hand{first, second};
    it = s.openingMemo.emplace(key, s.openingOptions(hand, true, pair)).first;
  }
  // The values carry the no-natural chance as weight; a natural loses the stake.
  Value out = it->second.best().first;
  out.ev -= dealerNatural;
  return out;
}

std::optional<Decision> decisionAt(const Table& table) {
  if (!table.actionsEnabled()) return std::nullopt;
  Decision d;
  d.up = table.dealerCards().at(0);
  d.cards = table.playerCards();
  d.hand1 = table.playercards1();
  d.hand2 = table.playercards2();
  d.handTurn = table.handTurn();
  d.hand1Doubled = table.playerBet1() > table.currentBet();
  d.mayDouble = table.offers().doubleDown;
  d.maySplit = table.offers().split;
  d.ins = table.currentBet() > 0 ? table.ins() / table.currentBet() : 0;
  return d;
}

std::vector<Option> Solver::options(const Table& table) {
  const auto d = decisionAt(table);
  return d ? options(*d) : std::vector<Option>{};
}

std::vector<Option> Solver::options(const Decision& d) {
  Impl& s = *impl_;
  if (d.handTurn == 0) {
    Hand hand = d.cards;
    s.begin(hand, d.up, d.ins);
    if (const auto o = s.tabled(hand, d.mayDouble, d.maySplit)) return s.given(*o);
    return s.given(s.openingOptions(hand, d.mayDouble, d.maySplit));
  }
  if (d.handTurn == 1 && s.beginHand1(d)) {
    if (const auto o = s.tabledHand1(d)) return s.given(*o);
  }
  s.enterSplit(d);
  const Options o = d.handTurn == 1 ? s.hand1Options(sumOf(d.hand1), d.mayDouble)
                                    : s.hand2Options(settledTotal(d.hand1), d.hand1Doubled ? 2 : 1,
                                                     sumOf(d.hand2), d.mayDouble);
  s.round = nullptr;
  return s.given(o);
}

void Solver::prepare(const Decision& d) {
  Impl& s = *impl_;
  s.pending = d;
  s.endings.clear();
  s.nextEnding = 0;
  s.pieces.clear();
  s.nextPiece = 0;
  s.startH2 = sumOf(d.handTurn == 2 ? d.hand2 : Hand{d.cards.at(1)});
  s.startFirst = d.handTurn != 2;
  s.singles.clear();
  s.nextSingle = 0;
  s.nextCollect = kValues;
  s.collectSeen.clear();
  if (d.handTurn == 0) {
    s.begin(d.cards, d.up, d.ins);
    // The first step answers from the table.
    if (s.tabled(d.cards, d.mayDouble, d.maySplit)) return;
    Hand hand = d.cards;
    s.addSingles(hand);
  }
  if (d.handTurn == 0 && d.maySplit && s.splitting) {
    s.begin(d.cards, d.up, d.ins);
    if (s.splits.count(s.deckKey(0)) == 0) s.nextCollect = 0;
  } else if (d.handTurn == 1) {
    // The first step answers from the table.
    if (s.beginHand1(d) && s.tabledHand1(d)) return;
    s.enterSplit(d);
    std::unordered_set<std::uint64_t> seen;
    s.collectEndings(sumOf(d.hand1), d.mayDouble, seen);
  } else if (d.handTurn == 2) {
    s.enterSplit(d);
    s.endings.push_back({s.deck, settledTotal(d.hand1), d.hand1Doubled ? 2 : 1});
  }
  s.round = nullptr;
}

bool Solver::step() {
  Impl& s = *impl_;
  if (s.nextSingle < s.singles.size()) {
    s.begin(s.pending.cards, s.pending.up, s.pending.ins);
    const auto start = std::chrono::steady_clock::now();
    do {
      const Impl::Single& single = s.singles[s.nextSingle++];
      s.deck = single.deck;
      Hand hand = single.hand;
      s.later(hand);
    } while (s.nextSingle < s.singles.size() &&
             std::chrono::steady_clock::now() - start < Impl::kStepTime);
    return false;
  }
  if ((s.nextCollect < kValues || s.nextPiece < s.pieces.size() ||
       s.nextEnding < s.endings.size()) &&
      !s.splitRoundCleared(s.pending)) {
    return false;
  }
  if (s.nextCollect < kValues) {
    s.enterSplit(s.pending);
    const auto start = std::chrono::steady_clock::now();
    do {
      const int v = s.nextCollect++;
      if (s.deck.at(v) == 0) continue;
      s.deck.take(v);
      const int h1 = withCard(sumOf({s.pending.cards[0]}), v);
      if (settledOf(h1) == 21) {
        s.endings.push_back({s.deck, 21, 1});
      } else {
        s.collectEndings(h1, true, s.collectSeen);
      }
      s.deck.put(v);
    } while (s.nextCollect < kValues && std::chrono::steady_clock::now() - start < Impl::kStepTime);
    s.round = nullptr;
    return false;
  }
  if (s.nextPiece < s.pieces.size() || s.nextEnding < s.endings.size()) {
    s.enterSplit(s.pending);
    // As many pieces as fit the step's time (one at least).
    const auto start = std::chrono::steady_clock::now();
    do {
      if (s.nextPiece == s.pieces.size()) {
        const Impl::Ending& e = s.endings[s.nextEnding];
        s.deck = e.deck;
        s.pieces.clear();
        s.nextPiece = 0;
        s.addPieces(s.startH2, s.startFirst, true);
        if (s.pieces.empty()) ++s.nextEnding;
        continue;
      }
      Impl::Piece& piece = s.pieces[s.nextPiece++];
      const Impl::Ending& e = s.endings[s.nextEnding];
      s.deck = piece.deck;
      const Value v = s.playHand2(e.p1, e.b1, piece.h2, piece.first);
      const std::uint64_t key = Impl::hand2Key(s.deck.key(), piece.h2, e.p1, e.b1, piece.first);
      if (piece.root && s.round->hand2Roots.find(key) == nullptr) s.round->hand2Roots.add(key, v);
      if (s.nextPiece == s.pieces.size()) ++s.nextEnding;
    } while ((s.nextPiece < s.pieces.size() || s.nextEnding < s.endings.size()) &&
             std::chrono::steady_clock::now() - start < Impl::kStepTime);
    s.round = nullptr;
    return false;
  }
  s.answer = options(s.pending);
  return true;
}

std::vector<Option> Solver::result() const {
  return impl_->answer;
}

void Solver::splitPairs(bool on) {
  impl_->splitting = on;
}

void Solver::openingTable(bool on) {
  impl_->useTable = on;
}

Move Solver::best(const Table& table) {
  const std::vector<Option> all = options(table);
  return all.empty() ? Move::Stand : all.front().move;
}

std::vector<Option> Solver::options(const Hand& player, const Card& up) {
  Impl& s = *impl_;
  Hand hand = player;
  s.begin(hand, up, up.isAce() ? 0.5 : 0);
  if (hand.size() == 2) {
    if (const auto o = s.tabled(hand, true, hand[0].name == hand[1].name)) return s.given(*o);
    return s.given(s.openingOptions(hand, true, hand[0].name == hand[1].name));
  }
  Options o;
  o.add(Move::Stand, s.stand(hand, 1));
  o.add(Move::Hit, s.hitValue(hand));
  return s.given(o);
}

Value freshDeckValue(bool splits, OpeningTable* openings) {
  // The split rounds first, each pair by value against each up value, on
  // every core (the low pairs, which draw the most cards, first). Then the
  // three cards seen at the deal by the 13 ranks (a pair splits by name);
  // one up value per core, its ranks sharing a solver.
  constexpr int kRanks = 13;
  //
  // For the coach's table, the ace up once more without the insurance (a
  // player may decline it): the last up "value" kValues stands for it. Its
  // rounds are listed, not counted into the figure.
  const int ups = openings != nullptr ? kValues + 1 : kValues;
  const auto upOf = [](int task) { return task == kValues ? 0 : task; };
  const auto insuranceOf = [](int task) { return task == 0 ? 0.5 : 0; };
  std::array<std::array<Value, kValues + 1>, kValues> splitValues{};
  std::vector<std::vector<OpeningEntry>> firstHand1(static_cast<std::size_t>(kValues * ups));
  odds::parallelFor(splits ? kValues * ups : 0, [&](int task) {
    const int pair = task / ups, upTask = task % ups;
    Solver solver;
    Solver::Impl& s = *solver.impl_;
    s.wholeAnalysis = true;
    if (openings != nullptr) s.firstHand1 = &firstHand1[static_cast<std::size_t>(task)];
    const Hand cards{valueCard(pair), cardByNumber(kRanks + pair + 1)};
    s.begin(cards, cardByNumber(2 * kRanks + upOf(upTask) + 1), insuranceOf(upTask));
    splitValues[static_cast<std::size_t>(pair)][static_cast<std::size_t>(upTask)] = s.split(cards);
  });
  std::array<Value, kValues + 1> byUp{};
  std::array<std::vector<OpeningEntry>, kValues + 1> entries;
  odds::parallelFor(ups, [&](int upTask) {
    const int upValue = upOf(upTask);
    Solver solver;
    Solver::Impl& s = *solver.impl_;
    s.splitting = splits;
    s.aceInsurance = insuranceOf(upTask);
    for (int pair = 0; splits && pair < kValues; ++pair) {
      const Hand cards{valueCard(pair), cardByNumber(kRanks + pair + 1)};
      s.begin(cards, valueCard(upValue), insuranceOf(upTask));
      s.splits.emplace(
          s.deckKey(0),
          splitValues[static_cast<std::size_t>(pair)][static_cast<std::size_t>(upTask)]);
    }
    Value sum;
    for (int u = 0; u < kRanks; ++u) {
      if (valueIndex(cardByNumber(u + 1)) != upValue) continue;
      for (int a = 0; a < kRanks; ++a) {
        for (int b = 0; b < kRanks; ++b) {
          const double w = 4.0 / 52 * (4 - (u == a)) / 51 * (4 - (b == a) - (b == u)) / 50;
          const Card first = cardByNumber(a + 1), second = cardByNumber(b + 1);
          const Value v = solver.opening(first, cardByNumber(u + 1), second);
          addWeighted(sum, w, v);
          // As the solver's memo holds it (ranks of one value give the same).
          if (openings == nullptr || isNatural(first, second)) continue;
          const bool pair = first.name == second.name;
          const Options& all = s.openingMemo.at(s.deckKey(static_cast<std::uint64_t>(pair) << 1));
          entries[static_cast<std::size_t>(upTask)].push_back(
              {upValue, valueIndex(first), valueIndex(second), pair, upTask == 0, false,
               std::vector<Option>(all.at.begin(), all.at.begin() + all.count)});
        }
      }
    }
    byUp[static_cast<std::size_t>(upTask)] = sum;
  });
  for (const std::vector<OpeningEntry>& list : entries) {
    for (const OpeningEntry& e : list) openings->add(e);
  }
  for (const std::vector<OpeningEntry>& list : firstHand1) {
    for (const OpeningEntry& e : list) openings->add(e);
  }
  Value total;
  for (int up = 0; up < kValues; ++up) addWeighted(total, 1, byUp[static_cast<std::size_t>(up)]);
  return total;
}

namespace {
std::mutex analysedMutex;
std::string analysedText;
}  // namespace

std::string analysedOpenings() {
  const std::lock_guard lock(analysedMutex);
  return analysedText;
}

odds::GameOdds analyse() {
  OpeningTable openings;
  const Value v = freshDeckValue(true, &openings);
  {
    const std::lock_guard lock(analysedMutex);
    analysedText = openings.text();
  }
  odds::GameOdds game;
  game.title = "Blackjack (one fresh deck, best play)";
  odds::BetOdds hand;
  hand.bet = "Hand";
  hand.rtp = 1 + v.ev;
  hand.hitFrequency = v.hit;
  hand.method = "exact recursion over the deck by values, split rounds included";
  game.bets.push_back(hand);
  game.notes.push_back(
      "Per credit of the opening stake, every decision made on all the cards seen. The dealer "
      "draws until it reaches the player's total, so a hand wins only by a blackjack or a dealer "
      "bust; the free insurance is always taken (half the stake added to a win, as for stakes of "
      "10 and 50), doubles and splits are taken as covered by the balance, and a push counts as "
      "paid.");
  game.notes.push_back(
      "Splits: every card a split hand takes is gone from the deck for the other hand and the "
      "dealer; hand 1 plays for the round knowing its own cards, hand 2 knowing hand 1's too.");
  return game;
}

}  // namespace games::blackjack
