#include "games/poker/odds.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdio>
#include <ostream>

#include "games/poker/double_up.h"

namespace games::poker {

namespace {

constexpr int kUnseen = kDeckSize - kHandSize;  // 47

// binomial[n][k] for n up to 52, k up to 5.
constexpr auto kBinomial = [] {
  std::array<std::array<std::int64_t, kHandSize + 1>, kDeckSize + 1> b{};
  for (int n = 0; n <= kDeckSize; ++n) {
    b[n][0] = 1;
    for (int k = 1; k <= kHandSize && k <= n; ++k) b[n][k] = b[n - 1][k - 1] + b[n - 1][k];
  }
  return b;
}();

// Cards 0..51 here are card numbers less one. A sorted subset is found in
// its size's table by its colexicographic rank.
std::int64_t rankOf(const int* cards, int k) {
  std::int64_t r = 0;
  for (int i = 0; i < k; ++i) r += kBinomial[cards[i]][i + 1];
  return r;
}

// Calls fn(cards) for every sorted k-subset of the deck whose largest card
// is `top` (k from 1 to 5).
template <class Fn>
void forEachWithTop(int k, int top, Fn&& fn) {
  std::array<int, kHandSize> c{};
  c[k - 1] = top;
  const int m = k - 1;
  if (top < m) return;
  for (int i = 0; i < m; ++i) c[i] = i;
  while (true) {
    fn(c);
    int i = m - 1;
    while (i >= 0 && c[i] == top - m + i) --i;
    if (i < 0) return;
    ++c[i];
    for (int j = i + 1; j < m; ++j) c[j] = c[j - 1] + 1;
  }
}

// From sums by every subset T of the dealt cards (hands holding T) to sums
// by every hold S (hands holding S and none of the discards): inclusion
// and exclusion, sum over T above S of (-1)^|T - S| times T's sums.
void excludeDiscards(std::array<DrawTables::Sums, 32>& s) {
  for (int bit = 0; bit < kHandSize; ++bit) {
    for (int set = 0; set < 32; ++set) {
      if ((set >> bit) & 1) continue;
      s[set].pay -= s[set | (1 << bit)].pay;
      s[set].hits -= s[set | (1 << bit)].hits;
    }
  }
}

// The 24 renamings of the four suits.
constexpr auto kRenamings = [] {
  std::array<std::array<int, 4>, 24> all{};
  std::array<int, 4> p{0, 1, 2, 3};
  int n = 0;
  do {
    all[n++] = p;
  } while (std::next_permutation(p.begin(), p.end()));
  return all;
}();

// The ranks held in each suit, one bit per rank.
std::array<int, 4> suitRanks(const std::array<int, kHandSize>& cards, int k) {
  std::array<int, 4> ranks{};
  for (int i = 0; i < k; ++i) ranks[cards[i] / 13] |= 1 << (cards[i] % 13);
  return ranks;
}

// One set of each class: the one whose suits' rank sets fall from spades to
// diamonds.
bool leadsItsClass(const std::array<int, kHandSize>& cards, int k) {
  const auto ranks = suitRanks(cards, k);
  return ranks[0] >= ranks[1] && ranks[1] >= ranks[2] && ranks[2] >= ranks[3];
}

// Calls fn(rank) for the set under each renaming of the suits (a set that
// some renamings keep is given more than once).
template <class Fn>
void forEachRenaming(const std::array<int, kHandSize>& cards, int k, Fn&& fn) {
  for (const auto& to : kRenamings) {
    std::array<int, kHandSize> renamed{};
    for (int i = 0; i < k; ++i) {
      // Insertion keeps the set sorted: at most five cards.
      const int c = to[cards[i] / 13] * 13 + cards[i] % 13;
      int j = i;
      for (; j > 0 && renamed[j - 1] > c; --j) renamed[j] = renamed[j - 1];
      renamed[j] = c;
    }
    fn(rankOf(renamed.data(), k));
  }
}

// The number of suit renamings that give a different deal, when the deal is
// the one of its class whose suits' rank sets fall from spades to diamonds;
// 0 for every other deal of the class.
int classWeight(const std::array<int, kHandSize>& cards) {
  if (!leadsItsClass(cards, kHandSize)) return 0;
  const auto ranks = suitRanks(cards, kHandSize);
  int weight = 24;
  for (int s = 0; s < 4;) {
    int same = 1;
    while (s + same < 4 && ranks[s + same] == ranks[s]) ++same;
    for (int f = 2; f <= same; ++f) weight /= f;
    s += same;
  }
  return weight;
}

std::string upper(std::string_view text) {
  std::string s(text);
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

}  // namespace

HandCode codeOf(const PokerRules& rules) {
  return [&rules](const Hand& hand) { return rules.evaluate(hand, rules.count(hand)); };
}

DrawTables::DrawTables(const HandCode& code, const PayTable& pays) {
  for (int k = 0; k <= kHandSize; ++k) bySize_[k].resize(kBinomial[kDeckSize][k]);
  // Each size is worked out for one set of cards per class of suit
  // renamings and copied to the others: a renaming changes no payout.
  auto fill = [&](int k, auto&& sumsOf) {
    auto& here = bySize_[k];
    auto one = [&](const std::array<int, kHandSize>& c) {
      if (!leadsItsClass(c, k)) return;
      const Sums s = sumsOf(c);
      forEachRenaming(c, k, [&](std::int64_t rank) { here[rank] = s; });
    };
    if (k == 0) {
      one({});
    } else {
      odds::parallelFor(kDeckSize, [&](int i) { forEachWithTop(k, kDeckSize - 1 - i, one); });
    }
  };
  // Every five-card hand by the machine's own evaluation and pay table.
  fill(kHandSize, [&](const std::array<int, kHandSize>& c) {
    Hand hand;
    for (int p = 0; p < kHandSize; ++p) hand[p] = c[p] + 1;
    const int multiplier = pays.multiplier(code(hand));
    return Sums{multiplier, multiplier > 0 ? 1 : 0};
  });
  // A set of k cards is in the hands of each set of k + 1 above it, each
  // such hand counted once for every card it adds beyond the k.
  for (int k = kHandSize - 1; k >= 0; --k) {
    const auto& above = bySize_[k + 1];
    fill(k, [&](const std::array<int, kHandSize>& c) {
      Sums s;
      std::array<int, kHandSize> bigger{};
      int next = 0;  // the first of c above the added card
      for (int add = 0; add < kDeckSize; ++add) {
        if (next < k && c[next] == add) {
          ++next;
          continue;
        }
        std::copy(c.begin(), c.begin() + next, bigger.begin());
        bigger[next] = add;
        std::copy(c.begin() + next, c.begin() + k, bigger.begin() + next + 1);
        const Sums& a = above[rankOf(bigger.data(), k + 1)];
        s.pay += a.pay, s.hits += a.hits;
      }
      return Sums{s.pay / (kHandSize - k), s.hits / (kHandSize - k)};
    });
  }
}

std::array<DrawTables::Sums, 32> DrawTables::subsetSums(
    const std::array<int, kHandSize>& sorted) const {
  std::array<Sums, 32> s{};
  for (int set = 0; set < 32; ++set) {
    std::array<int, kHandSize> cards{};
    int k = 0;
    for (int p = 0; p < kHandSize; ++p) {
      if ((set >> p) & 1) cards[k++] = sorted[p];
    }
    s[set] = bySize_[k][rankOf(cards.data(), k)];
  }
  excludeDiscards(s);
  return s;
}

std::vector<HoldValue> DrawTables::holds(const Hand& dealt) const {
  std::array<int, kHandSize> order{0, 1, 2, 3, 4};
  std::sort(order.begin(), order.end(), [&](int a, int b) { return dealt[a] < dealt[b]; });
  std::array<int, kHandSize> sorted{};
  for (int i = 0; i < kHandSize; ++i) sorted[i] = dealt[order[i]] - 1;
  const auto sums = subsetSums(sorted);
  std::vector<HoldValue> out;
  for (int set = 0; set < 32; ++set) {
    HoldValue h;
    for (int i = 0; i < kHandSize; ++i) h.held[order[i]] = ((set >> i) & 1) != 0;
    const double draws = kBinomial[kUnseen][kHandSize - std::popcount(static_cast<unsigned>(set))];
    h.value = sums[set].pay / draws;
    h.hit = sums[set].hits / draws;
    out.push_back(h);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const HoldValue& a, const HoldValue& b) { return a.value > b.value; });
  return out;
}

MachineOdds DrawTables::bestPlay() const {
  struct Part {
    double value = 0, hit = 0;
    std::int64_t classes = 0, deals = 0;
  };
  std::array<Part, kDeckSize> parts{};
  odds::parallelFor(kDeckSize, [&](int i) {
    Part& part = parts[i];
    forEachWithTop(kHandSize, kDeckSize - 1 - i, [&](const std::array<int, kHandSize>& c) {
      const int weight = classWeight(c);
      if (weight == 0) return;
      const auto sums = subsetSums(c);
      double best = -1, bestHit = 0;
      for (int set = 0; set < 32; ++set) {
        const double draws =
            kBinomial[kUnseen][kHandSize - std::popcount(static_cast<unsigned>(set))];
        const double value = sums[set].pay / draws;
        if (value > best) best = value, bestHit = sums[set].hits / draws;
      }
      part.value += weight * best;
      part.hit += weight * bestHit;
      part.deals += weight;
      ++part.classes;
    });
  });
  MachineOdds odds;
  double value = 0, hit = 0;
  std::int64_t deals = 0;
  for (const Part& p : parts)
    value += p.value, hit += p.hit, deals += p.deals, odds.deals += p.classes;
  odds.rtp = value / static_cast<double>(deals);
  odds.hitFrequency = hit / static_cast<double>(deals);
  return odds;
}

odds::BetOdds doubleUpRound(bool wildDeuces) {
  // The dealer's card and the chosen one; the other three are counted: the
  // deck is dealt again only when the dealer beats all four.
  auto beats = [](int dealer, int card) {
    return dealerBeatsAll({dealer, card, card, card, card});
  };
  constexpr double kOthers = 50.0 * 49 * 48;
  double total = 0, paid = 0, hits = 0;
  for (int dealer = 1; dealer <= kDeckSize; ++dealer) {
    for (int chosen = 1; chosen <= kDeckSize; ++chosen) {
      if (chosen == dealer) continue;
      double beaten = 0;
      for (int c = 1; c <= kDeckSize; ++c) {
        if (c != dealer && c != chosen && beats(dealer, c)) ++beaten;
      }
      const double weight =
          kOthers - (beats(dealer, chosen) ? beaten * (beaten - 1) * (beaten - 2) : 0);
      const Outcome o = compareCards(chosen, dealer, wildDeuces);
      total += weight;
      paid += weight * (o == Outcome::Won ? 2 : o == Outcome::Push ? 1 : 0);
      if (o != Outcome::Lost) hits += weight;
    }
  }
  return {"Double-up, one round", paid / total, hits / total,
          "exact, enumeration of the dealer's and the chosen card"};
}

std::optional<Hand> parseHand(std::string_view text, std::string& error) {
  std::vector<std::string> names;
  std::string token;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char ch = i < text.size() ? text[i] : ' ';
    if (ch == ' ' || ch == ',' || ch == '\t') {
      if (!token.empty()) names.push_back(upper(token)), token.clear();
    } else {
      token += ch;
    }
  }
  if (names.size() != static_cast<std::size_t>(kHandSize)) {
    error = "a hand is five cards, such as \"SA SK SQ SJ S9\"; \"" + std::string(text) + "\" has " +
            std::to_string(names.size());
    return std::nullopt;
  }
  Hand hand{};
  for (int p = 0; p < kHandSize; ++p) {
    std::string name = names[p];
    if (name.size() == 2 && name[1] == 'T') name = name.substr(0, 1) + "10";
    const auto& table = cardTable();
    auto it =
        std::find_if(table.begin(), table.end(), [&](const Card& c) { return c.name == name; });
    if (it == table.end()) {
      error = "\"" + names[p] +
              "\" is no card: a suit S, H, C or D and a rank A, 2 to 10 (or T), J, Q or K";
      return std::nullopt;
    }
    if (std::find(hand.begin(), hand.begin() + p, it->number) != hand.begin() + p) {
      error = std::string(it->name) + " is in the hand twice";
      return std::nullopt;
    }
    hand[p] = it->number;
  }
  return hand;
}

bool printHolds(const HandCode& code, const PayTable& pays, std::string_view text,
                std::ostream& out, std::ostream& err) {
  std::string error;
  const auto hand = parseHand(text, error);
  if (!hand) {
    err << "casino: " << error << "\n";
    return false;
  }
  const DrawTables tables(code, pays);
  out << "Every hold of";
  for (int c : *hand) out << " " << card(c).name;
  out << ", best first (the mean payout per credit bet)\n";
  out << "  Hold                Return  Pays\n";
  for (const HoldValue& h : tables.holds(*hand)) {
    std::string held;
    for (int p = 0; p < kHandSize; ++p) {
      std::string name = h.held[p] ? std::string(card((*hand)[p]).name) : "--";
      name.resize(4, ' ');
      held += name;
    }
    char line[96];
    std::snprintf(line, sizeof line, "  %s%8.4f  %s\n", held.c_str(), h.value,
                  odds::percent(h.hit).c_str());
    out << line;
  }
  return true;
}

odds::GameOdds machineOdds(const std::string& title, const PokerRules& rules, bool wildDeuces) {
  const HandCode code = codeOf(rules);
  const MachineOdds best = DrawTables(code, *rules.payTable).bestPlay();
  odds::GameOdds game;
  game.title = title;
  game.bets.push_back({"Deal and draw, best hold", best.rtp, best.hitFrequency,
                       "exact, the 32 holds of all 2,598,960 deals (" + std::to_string(best.deals) +
                           " by suit symmetry)"});
  const odds::BetOdds round = doubleUpRound(wildDeuces);
  game.bets.push_back(round);
  if (code({1, 15, 29, 43, 5}) == kNoWin) {
    game.notes.push_back("The ace counts high only: A-2-3-4-5 is no straight.");
  }
  game.notes.push_back(
      "Gambling every win once in the double-up: " + odds::percent(best.rtp * round.rtp) + ".");
  return game;
}

}  // namespace games::poker
