#include "games/blackjack/odds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "games/blackjack/rules_dealer.h"

namespace games::blackjack {

namespace {

// The deck by the ten drawing values: ace, 2 .. 9, and the 16 cards worth
// ten. A card's name only matters for the opening pair, dealt by 13 ranks.
constexpr int kValues = 10;
constexpr int kTen = kValues - 1;

int valueIndex(const Card& c) {
  return c.isAce() ? 0 : c.value - 1;
}

// One card of each drawing value (the spades ace to ten), to put into hands
// for the rules code.
const Card& valueCard(int index) {
  return cardByNumber(index + 1);
}

struct Counts {
  std::array<int, kValues> n{};
  int left = 0;

  static Counts fresh() {
    Counts c;
    for (const Card& card : cardTable()) ++c.n[static_cast<std::size_t>(valueIndex(card))];
    c.left = deckSize;
    return c;
  }
  int& at(int v) { return n[static_cast<std::size_t>(v)]; }
  int at(int v) const { return n[static_cast<std::size_t>(v)]; }
  void take(int v) {
    --at(v);
    --left;
  }
  void put(int v) {
    ++at(v);
    ++left;
  }
  void take(const Hand& hand) {
    for (const Card& c : hand) take(valueIndex(c));
  }
  // 3 bits for each of ace .. 9 (at most 4), 5 for the tens (at most 16).
  std::uint64_t key() const {
    std::uint64_t k = 0;
    for (int v = 0; v < kTen; ++v) k = k << 3 | static_cast<std::uint64_t>(at(v));
    return k << 5 | static_cast<std::uint64_t>(at(kTen));
  }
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

// The chances of the dealer's verdicts, indexed by SingleOutcome or
// SplitVerdict, over the rounds in which the dealer had no natural.
using Verdicts = std::array<double, 6>;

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

  // Plain arrays: this is the loop the whole analysis runs in, also in
  // unoptimised builds.
  struct DealerHand {
    int value[kValues];
    int count[kValues];
    int kinds = 0;
    int cards = 0;
    int total = 0;
    double orders = 0;
  };
  std::unordered_map<std::uint64_t, std::vector<DealerHand>> dealerHandsMemo;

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

  const std::vector<DealerHand>& dealerHands(std::uint32_t mask) {
    const std::uint64_t key = mask | static_cast<std::uint64_t>(valueIndex(up)) << 32;
    auto [it, fresh] = dealerHandsMemo.try_emplace(key);
    if (!fresh) return it->second;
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
    for (const auto& [unused, entry] : stopped) {
      const auto& [m, orders] = entry;
      DealerHand h{};
      for (int v = 0; v < kValues; ++v) {
        if (m.at(v) == 0) continue;
        h.value[h.kinds] = v;
        h.count[h.kinds++] = m.at(v);
      }
      h.cards = m.left;
      h.total = std::min(dealerTotal(m), 31);
      h.orders = orders;
      it->second.push_back(h);
    }
    return it->second;
  }

  // falling[n][k] = n (n - 1) .. (n - k + 1), the ordered ways to draw k of
  // n cards.
  struct Falling {
    double at[deckSize + 1][deckSize + 1];
    Falling() : at{} {
      for (int n = 0; n <= deckSize; ++n) {
        at[n][0] = 1;
        for (int k = 1; k <= deckSize; ++k) at[n][k] = at[n][k - 1] * std::max(n - k + 1, 0);
      }
    }
  };
  static const Falling& falling() {
    static const Falling table;
    return table;
  }

  // The chance of each final dealer total from the deck as it stands.
  struct Finals {
    double at[32];
  };
  Finals dealerFinals(std::uint32_t mask) {
    const std::vector<DealerHand>& hands = dealerHands(mask);
    const auto& ways = falling().at;
    const int* n = deck.n.data();
    double perOrder[deckSize + 1];
    for (int k = 0; k <= deck.left; ++k) perOrder[k] = 1 / ways[deck.left][k];
    Finals f{};
    for (const DealerHand *h = hands.data(), *end = h + hands.size(); h != end; ++h) {
      if (h->cards > deck.left) continue;
      double w = h->orders * perOrder[h->cards];
      for (int i = 0; i < h->kinds; ++i) w *= ways[n[h->value[i]]][h->count[i]];
      f.at[h->total] += w;
    }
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
  std::unordered_map<std::uint64_t, Value> openingMemo;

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

  // The single hand when it may hit or stand.
  Choice later(Hand& hand) {
    const std::uint64_t key = deckKey(1);
    if (auto it = laterMemo.find(key); it != laterMemo.end()) return it->second;
    Choice best{stand(hand, 1), Move::Stand};
    const Value hit = overNextCard(
        hand, [&] { return getCardValue(hand) >= 21 ? stand(hand, 1) : later(hand).first; });
    if (better(hit, best.first)) best = {hit, Move::Hit};
    laterMemo.emplace(key, best);
    return best;
  }

  Choice openingMove(Hand& hand, bool mayDouble, bool maySplit) {
    Choice best = later(hand);
    if (mayDouble) {
      const Value twice = doubled(hand);
      if (better(twice, best.first)) best = {twice, Move::Double};
    }
    if (maySplit) {
      const Value s = split(hand);
      if (better(s, best.first)) best = {s, Move::Split};
    }
    return best;
  }

  // --- a split round --------------------------------------------------------
  //
  // Valued on the deck as it stood after the deal: every card of the two
  // hands comes from it with the same chances, and the dealer draws from it
  // as if they had not been taken. The joint play is the best one on that
  // deck.

  struct SplitRound {
    std::array<double, kValues> chance{};
    Counts deck;
    std::unordered_map<int, Verdicts> dealer;
    std::unordered_map<std::uint32_t, Finals> finals;
    std::unordered_map<std::uint64_t, Choice> hand1, hand2;
  };
  std::unordered_map<std::uint64_t, SplitRound> splitRounds;
  SplitRound* round = nullptr;

  // The split round of the pair in the opening hand, against the up card,
  // every card else unseen.
  SplitRound& splitRound(const Hand& pair) {
    Counts d = Counts::fresh();
    d.take(pair);
    d.take(valueIndex(up));
    const std::uint64_t key = d.key() | static_cast<std::uint64_t>(valueIndex(up)) << 32;
    auto [it, fresh] = splitRounds.try_emplace(key);
    if (fresh) {
      it->second.deck = d;
      for (int v = 0; v < kValues; ++v) {
        it->second.chance[static_cast<std::size_t>(v)] = d.at(v) / static_cast<double>(d.left);
      }
    }
    return it->second;
  }

  Value settleSplit(int p1, int b1, int p2, int b2) {
    auto it = round->dealer.find(p1 * 32 + p2);
    if (it == round->dealer.end()) {
      const auto judge = [p1, p2](int d) {
        const SplitVerdict verdict = splitDealerRule(d, p1, p2);
        return verdict == SplitVerdict::Draw ? -1 : static_cast<int>(verdict);
      };
      // Many pairs of totals stop the dealer alike: one weighing each.
      const std::uint32_t mask = stopsOf(judge);
      auto f = round->finals.find(mask);
      if (f == round->finals.end()) {
        const Counts saved = deck;
        deck = round->deck;
        f = round->finals.emplace(mask, dealerFinals(mask)).first;
        deck = saved;
      }
      const Verdicts v = verdicts(f->second, judge);
      it = round->dealer.emplace(p1 * 32 + p2, v).first;
    }
    const Verdicts& v = it->second;
    const double lost = v[at(SplitVerdict::DealerWins)] + v[at(SplitVerdict::Draw)];
    return {v[at(SplitVerdict::Hand1Wins)] * (b1 + ins - b2) +
                v[at(SplitVerdict::Hand2Wins)] * (b2 - b1) +
                v[at(SplitVerdict::BothWin)] * (b1 + b2 + ins) - lost * (b1 + b2),
            v[at(SplitVerdict::Push)] + v[at(SplitVerdict::Hand1Wins)] +
                v[at(SplitVerdict::Hand2Wins)] + v[at(SplitVerdict::BothWin)]};
  }

  template <typename Fn>
  Value splitCard(Hand& hand, const Fn& fn) {
    Value sum;
    for (int v = 0; v < kValues; ++v) {
      const double w = round->chance[static_cast<std::size_t>(v)];
      if (w == 0) continue;
      hand.push_back(valueCard(v));
      addWeighted(sum, w, fn());
      hand.pop_back();
    }
    return sum;
  }

  // Hand 2 knows how hand 1 ended. A two-card 21 does not end its turn.
  Choice playHand2(int p1, int b1, Hand& h2, bool first) {
    const std::uint64_t key = handKey(h2) << 8 | static_cast<std::uint64_t>(p1) << 2 |
                              static_cast<std::uint64_t>(b1 == 2) << 1 |
                              static_cast<std::uint64_t>(first);
    if (auto it = round->hand2.find(key); it != round->hand2.end()) return it->second;
    Choice best{settleSplit(p1, b1, settledTotal(h2), 1), Move::Stand};
    const Value hit = splitCard(h2, [&] {
      const int t = settledTotal(h2);
      return t >= 21 ? settleSplit(p1, b1, t, 1) : playHand2(p1, b1, h2, false).first;
    });
    if (better(hit, best.first)) best = {hit, Move::Hit};
    if (first) {
      const Value twice = splitCard(h2, [&] { return settleSplit(p1, b1, settledTotal(h2), 2); });
      if (better(twice, best.first)) best = {twice, Move::Double};
    }
    round->hand2.emplace(key, best);
    return best;
  }

  // Hand 2 takes its second card once hand 1 is done.
  Value startHand2(int p1, int b1, const Card& second) {
    Hand h2{second};
    return splitCard(h2, [&] { return playHand2(p1, b1, h2, true).first; });
  }

  Choice playHand1(Hand& h1, const Card& second, bool first) {
    const std::uint64_t key = handKey(h1) << 1 | static_cast<std::uint64_t>(first);
    if (auto it = round->hand1.find(key); it != round->hand1.end()) return it->second;
    Choice best{startHand2(settledTotal(h1), 1, second), Move::Stand};
    const Value hit = splitCard(h1, [&] {
      const int t = settledTotal(h1);
      return t >= 21 ? startHand2(t, 1, second) : playHand1(h1, second, false).first;
    });
    if (better(hit, best.first)) best = {hit, Move::Hit};
    if (first) {
      const Value twice = splitCard(h1, [&] { return startHand2(settledTotal(h1), 2, second); });
      if (better(twice, best.first)) best = {twice, Move::Double};
    }
    round->hand1.emplace(key, best);
    return best;
  }

  Value split(const Hand& pair) {
    SplitRound* outer = round;
    round = &splitRound(pair);
    Hand h1{pair[0]};
    const Value v = splitCard(h1, [&] {
      // A two-card 21 on hand 1 stands at once.
      if (getCardValue(h1) == 21) return startHand2(21, 1, pair[1]);
      return playHand1(h1, pair[1], true).first;
    });
    round = outer;
    return v;
  }

  // --- the opening ----------------------------------------------------------

  void reset(const Hand& seen, const Card& upCard) {
    deck = Counts::fresh();
    deck.take(seen);
    up = upCard;
    ins = up.isAce() ? 0.5 : 0;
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
    it = s.openingMemo.emplace(key, s.openingMove(hand, true, pair).first).first;
  }
  // The values carry the no-natural chance as weight; a natural loses the stake.
  Value out = it->second;
  out.ev -= dealerNatural;
  return out;
}

Move Solver::best(const Table& table) {
  Impl& s = *impl_;
  const Card& up = table.dealerCards().at(0);
  // The single hand with its draws; after a split, the opening pair.
  const Hand& cards = table.playerCards();
  if (table.handTurn() == 0) {
    s.reset(cards, up);
    s.deck.take(valueIndex(up));
    Hand hand = cards;
    if (hand.size() == 2) {
      return s.openingMove(hand, table.offers().doubleDown, table.offers().split).second;
    }
    return s.later(hand).second;
  }
  s.reset({}, up);
  s.round = &s.splitRound(cards);
  Move move = Move::Stand;
  if (table.handTurn() == 1) {
    Hand h1 = table.playercards1();
    move = s.playHand1(h1, cards.at(1), h1.size() == 2).second;
  } else if (table.handTurn() == 2) {
    Hand h2 = table.playercards2();
    const int b1 = table.playerBet1() > table.currentBet() ? 2 : 1;
    move = s.playHand2(settledTotal(table.playercards1()), b1, h2, h2.size() == 2).second;
  }
  s.round = nullptr;
  // A double the balance does not cover is not offered; hit instead.
  if (move == Move::Double && !table.offers().doubleDown) move = Move::Hit;
  return move;
}

Value freshDeckValue() {
  // The three cards seen at the deal by the 13 ranks (a pair splits by
  // name); one up value per core, its ranks sharing a solver.
  constexpr int kRanks = 13;
  std::array<Value, kValues> byUp{};
  odds::parallelFor(kValues, [&](int upValue) {
    Solver solver;
    Value sum;
    for (int u = 0; u < kRanks; ++u) {
      if (valueIndex(cardByNumber(u + 1)) != upValue) continue;
      for (int a = 0; a < kRanks; ++a) {
        for (int b = 0; b < kRanks; ++b) {
          const double w = 4.0 / 52 * (4 - (u == a)) / 51 * (4 - (b == a) - (b == u)) / 50;
          const Value v =
              solver.opening(cardByNumber(a + 1), cardByNumber(u + 1), cardByNumber(b + 1));
          addWeighted(sum, w, v);
        }
      }
    }
    byUp[static_cast<std::size_t>(upValue)] = sum;
  });
  Value total;
  for (const Value& v : byUp) addWeighted(total, 1, v);
  return total;
}

odds::GameOdds analyse() {
  const Value v = freshDeckValue();
  odds::GameOdds game;
  game.title = "Blackjack (one fresh deck, best play)";
  odds::BetOdds hand;
  hand.bet = "Hand";
  hand.rtp = 1 + v.ev;
  hand.hitFrequency = v.hit;
  hand.method = "exact recursion over the deck by values; splits on the deck after the deal";
  game.bets.push_back(hand);
  game.notes.push_back(
      "Per credit of the opening stake, every decision made on all the cards seen. The dealer "
      "draws until it reaches the player's total, so a hand wins only by a blackjack or a dealer "
      "bust; the free insurance is always taken (half the stake added to a win, as for stakes of "
      "10 and 50), doubles and splits are taken as covered by the balance, and a push counts as "
      "paid.");
  game.notes.push_back(
      "Splits: both hands are played jointly at their best, but the cards they draw are not "
      "taken out of the deck as it stood after the deal, for the other hand nor the dealer.");
  return game;
}

}  // namespace games::blackjack
