#include "games/craps/odds.h"

#include <algorithm>
#include <string>

namespace games::craps {

namespace {

constexpr int kRolls = 36;

// What one roll does to a table: leads on to another table (by its index),
// or decides the one bet on it, paying `value`.
struct Roll {
  int next = -1;
  double value = 0;
  bool won = false;
};

int indexOf(std::vector<TableState>& tables, const TableState& s) {
  auto it = std::find(tables.begin(), tables.end(), s);
  if (it != tables.end()) return static_cast<int>(it - tables.begin());
  tables.push_back(s);
  return static_cast<int>(tables.size()) - 1;
}

// Every table the rolls lead to from tables[0] while the bet on it is
// undecided, with the 36 rolls of each, by the table's own resolution.
std::vector<std::array<Roll, kRolls>> explore(std::vector<TableState>& tables) {
  std::vector<std::array<Roll, kRolls>> rolls;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    std::array<Roll, kRolls> from{};
    for (int k = 0; k < kRolls; ++k) {
      TableState after = tables[i];
      const StepResult r = resolveRoll(after, {k / 6 + 1, k % 6 + 1});
      // At most one bet is on the table: any win or loss is its.
      auto decided =
          std::find_if(r.settlements.begin(), r.settlements.end(),
                       [](const Settlement& st) { return st.outcome != Outcome::Travelled; });
      if (decided == r.settlements.end()) {
        from[k].next = indexOf(tables, after);
      } else if (decided->outcome == Outcome::Won) {
        // A win that stays up is the player's to take down.
        from[k].value = decided->paid + (decided->down ? 0 : decided->amount);
        from[k].won = true;
      }
    }
    rolls.push_back(from);
  }
  return rolls;
}

TableState atPoint(int point) {
  TableState s;
  s.phase = point == 0 ? Phase::ComeOut : Phase::Point;
  s.point = point;
  return s;
}

}  // namespace

std::vector<std::pair<int, double>> rollShares() {
  // The stationary spread of an empty table's chain: pi P = pi, the shares
  // summing to 1 in place of the last equation.
  std::vector<TableState> tables{atPoint(0)};
  const auto rolls = explore(tables);
  const std::size_t n = tables.size();
  std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
  std::vector<double> b(n, 0.0);
  for (std::size_t from = 0; from < n; ++from) {
    a[from][from] -= 1;
    for (const Roll& r : rolls[from]) a[static_cast<std::size_t>(r.next)][from] += 1.0 / kRolls;
  }
  a[n - 1].assign(n, 1.0);
  b[n - 1] = 1;
  const std::vector<double> pi = odds::solveLinear(a, b);
  std::vector<std::pair<int, double>> shares;
  for (std::size_t i = 0; i < n; ++i) shares.emplace_back(tables[i].point, pi[i]);
  std::sort(shares.begin(), shares.end());
  return shares;
}

odds::BetOdds betOdds(Bet bet, const TableState& start) {
  std::vector<TableState> tables{start};
  tables[0].at(bet) = 1;
  const auto rolls = explore(tables);
  // Value and win chance of each table: x = (paid now) + sum of P x(next).
  const std::size_t n = tables.size();
  std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
  std::vector<double> value(n, 0.0), win(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    a[i][i] += 1;
    for (const Roll& r : rolls[i]) {
      if (r.next >= 0) {
        a[i][static_cast<std::size_t>(r.next)] -= 1.0 / kRolls;
      } else {
        value[i] += r.value / kRolls;
        win[i] += r.won ? 1.0 / kRolls : 0;
      }
    }
  }
  odds::BetOdds b;
  b.rtp = odds::solveLinear(a, value)[0];
  b.hitFrequency = odds::solveLinear(a, win)[0];
  b.method = "exact, Markov chain over the phase, the point and the bet";
  return b;
}

odds::BetOdds betOdds(Bet bet, const std::vector<std::pair<int, double>>& shares) {
  odds::BetOdds mean;
  double weight = 0;
  for (auto [point, share] : shares) {
    const TableState s = atPoint(point);
    if (!canPlace(s, bet)) continue;
    const odds::BetOdds b = betOdds(bet, s);
    mean.rtp += share * b.rtp;
    mean.hitFrequency += share * b.hitFrequency;
    mean.method = b.method;
    weight += share;
  }
  mean.rtp /= weight;
  mean.hitFrequency /= weight;
  mean.bet = std::string(betName(bet));
  return mean;
}

odds::GameOdds analyse() {
  odds::GameOdds game;
  game.title = "Craps";
  const auto shares = rollShares();
  game.bets.resize(kBetCount);
  odds::parallelFor(kBetCount, [&](int i) { game.bets[i] = betOdds(betAt(i), shares); });
  game.notes.push_back(
      "Each bet up to its first decision; a win that stays up counts as taken "
      "down. Bets of the point phase are placed on one of its rolls at random.");
  return game;
}

}  // namespace games::craps
