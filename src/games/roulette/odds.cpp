/*
 * Works out exact returns for the table's bets by trying a wager against each number on the wheel,
 * with no random draws. analyse() prices one chip on each kind of spot, then searches for the best
 * spread of straight-up chips; both go through wagerOdds(), which takes the win from settle() and
 * the payment from the rule.
 */
#include "games/roulette/odds.h"

#include <string>
#include <vector>

#include "games/roulette/payout.h"
#include "games/roulette/wheel.h"

namespace games::roulette {

namespace {

constexpr SpotKind kKinds[] = {SpotKind::Zero,        SpotKind::Straight, SpotKind::RowSplit,
                               SpotKind::StreetSplit, SpotKind::Trio,     SpotKind::Corner,
                               SpotKind::Column,      SpotKind::Dozen,    SpotKind::EvenMoney};

const Spot& firstOf(SpotKind kind) {
  for (const Spot& s : spots()) {
    if (s.kind == kind) return s;
  }
  return spots().front();
}

// One chip on each of the first `count` single-number spots (zero first).
Wager straightUps(int count) {
  // The count drops only at single-number spots, because the size test comes first and
  // short-circuits the decrement.
  Wager w;
  for (const Spot& s : spots()) {
    if (s.numbers.size() == 1 && count-- > 0) w.add(1, s);
  }
  return w;
}

// "5-11, 13-17, 19-37".
std::string ranges(const std::vector<int>& counts) {
  std::string out;
  // Expects ascending counts; each pass consumes one run of consecutive values, so 5, 6, 7, 9
  // gives "5-7, 9".
  for (std::size_t i = 0; i < counts.size();) {
    std::size_t j = i;
    while (j + 1 < counts.size() && counts[j + 1] == counts[j] + 1) ++j;
    out += (out.empty() ? "" : ", ") + std::to_string(counts[i]);
    if (j > i) out += "-" + std::to_string(counts[j]);
    i = j + 1;
  }
  return out;
}

}  // namespace

double tablePayout(std::size_t covered) {
  return payoutMultiplier(covered);
}

Wager oneChip(const Spot& spot) {
  Wager w;
  w.add(1, spot);
  return w;
}

odds::BetOdds wagerOdds(const Wager& wager, const PayoutRule& rule) {
  double paid = 0;
  int wins = 0;
  for (int number : kWheel) {
    // The table decides whether the wager wins; the rule says what it pays.
    if (!settle(wager, number).won) continue;
    ++wins;
    paid += wager.stake * rule(wager.covered.size());
  }
  odds::BetOdds b;
  // An empty wager has no stake, so it returns 0 instead of dividing by zero. One chip on a single
  // number wins in one pocket and is paid 35, which gives 35 / 37, about 0.946.
  b.rtp = wager.stake > 0 ? paid / (wager.stake * kPockets) : 0;
  b.hitFrequency = static_cast<double>(wins) / kPockets;
  b.method = "exact, enumeration of the 37 pockets";
  return b;
}

odds::GameOdds analyse() {
  odds::GameOdds game;
  game.title = "Roulette (single zero, paid by the count of numbers covered)";
  for (SpotKind kind : kKinds) {
    const Spot& spot = firstOf(kind);
    odds::BetOdds b = wagerOdds(oneChip(spot));
    b.bet = std::string("One chip, ") + kindName(kind) + " (" +
            std::to_string(spot.numbers.size()) + " covered)";
    game.bets.push_back(b);
  }
  // The whole wager is paid by its covered count, so spreading chips over
  // several numbers can pay 35 to 1 on many numbers at once.
  double best = 0;
  int bestCount = 1;
  std::vector<int> edges;
  for (int count = 1; count <= kPockets; ++count) {
    // This comes to multiplier * count / 37: four numbers pay 8 and return 32 / 37, about 0.86,
    // while five pay 35 and return 175 / 37, about 4.73.
    const double rtp = wagerOdds(straightUps(count)).rtp;
    if (rtp > 1) edges.push_back(count);
    // The strict comparison keeps the smallest count when two tie.
    if (rtp > best) best = rtp, bestCount = count;
  }
  odds::BetOdds b = wagerOdds(straightUps(bestCount));
  b.bet = "Straight up on " + std::to_string(bestCount) + " numbers, one chip each";
  game.bets.push_back(b);
  game.notes.push_back(
      "A wager is the sum of its chips, paid once at the multiplier of its "
      "covered count: straight-up chips on " +
      ranges(edges) + " numbers return more than they stake.");
  return game;
}

}  // namespace games::roulette
