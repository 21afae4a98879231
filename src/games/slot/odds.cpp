#include "games/slot/odds.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "games/slot/model.h"
#include "games/slot/model_evaluate.h"
#include "games/slot/model_targets.h"

namespace games::slot {

namespace {

constexpr int kDraws = 1000;

// What a spin pays, and how often it pays anything.
struct SpinValue {
  double win = 0, hit = 0;
  void add(double p, int paid) {
    win += p * paid;
    if (paid > 0) hit += p;
  }
};

int paidFor(const Strips& strips, const Targets& targets, int bet, int lines) {
  return evaluateWindow(windowFor(strips, targets), bet, lines).win;
}

// A spin that the streak does not help: every draw of 1 to 1000, and for
// the draws that ask for them, the 729 triples of independent symbols.
SpinValue plainSpin(const Strips& strips, int bet, int lines) {
  SpinValue v;
  int independent = 0;
  Streak calm;
  for (int r = 1; r <= kDraws; ++r) {
    if (fixedSymbolFor(r) == 0) {
      ++independent;
      continue;
    }
    engine::ScriptedRandom none;
    v.add(1.0 / kDraws, paidFor(strips, decideTargets(r, bet, strips, calm, none), bet, lines));
  }
  int anyR = 1;
  while (fixedSymbolFor(anyR) != 0) ++anyR;
  const double each = static_cast<double>(independent) / kDraws / (kSymbols * kSymbols * kSymbols);
  for (int a = 1; a <= kSymbols; ++a) {
    for (int b = 1; b <= kSymbols; ++b) {
      for (int c = 1; c <= kSymbols; ++c) {
        engine::ScriptedRandom symbols{a, b, c};
        v.add(each, paidFor(strips, decideTargets(anyR, bet, strips, calm, symbols), bet, lines));
      }
    }
  }
  return v;
}

// The award a long loss streak may bring, read from the rule itself: its
// chance per spin, what its targets pay and the thresholds that follow.
struct Award {
  double chance = 0;
  int paid = 0;
  std::vector<int> thresholds;
};

int firstFixedDraw() {
  int r = 1;
  while (fixedSymbolFor(r) == 0) ++r;
  return r;
}

Award awardFor(const Strips& strips, int bet, int lines) {
  // On a draw with a fixed symbol, the first draw asked is the award's own;
  // each of its outcomes either resets the streak (the award) or not.
  const int r = firstFixedDraw();
  odds::ScriptedDraws probe;
  Streak above{2, 1};
  decideTargets(r, bet, strips, above, probe);
  Award award;
  int awarding = 0;
  for (int a = 0; a < probe.outcomes(); ++a) {
    odds::ScriptedDraws draws({a});
    Streak streak{2, 1};
    const Targets targets = decideTargets(r, bet, strips, streak, draws);
    if (streak.losses != 0) continue;
    ++awarding;
    award.paid = paidFor(strips, targets, bet, lines);
    award.thresholds.clear();
    for (int t = 0; t < draws.outcomes(1); ++t)
      award.thresholds.push_back(draws.asked[1].first + t);
  }
  award.chance = static_cast<double>(awarding) / probe.outcomes();
  return award;
}

}  // namespace

odds::BetOdds visitOdds(const Strips& strips, int bet, int lines) {
  const SpinValue plain = plainSpin(strips, bet, lines);
  const Award award = awardFor(strips, bet, lines);
  // States: (s, T) for s = 0..T, and one state past T where every spin
  // may bring the award; T is the visit's first threshold or one drawn.
  std::set<int> thresholdSet(award.thresholds.begin(), award.thresholds.end());
  thresholdSet.insert(Streak{}.threshold);
  std::vector<std::pair<int, int>> states;  // (s, T); s = T + 1 stands for any s > T
  for (int t : thresholdSet) {
    for (int s = 0; s <= t + 1; ++s) states.emplace_back(s, t);
  }
  auto at = [&](int s, int t) {
    s = std::min(s, t + 1);
    return static_cast<std::size_t>(std::find(states.begin(), states.end(), std::pair{s, t}) -
                                    states.begin());
  };
  const std::size_t n = states.size();
  // pi P = pi: a[to][from] gathers P(from -> to) - [to == from].
  std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
  std::vector<double> win(n, 0.0), hit(n, 0.0);
  for (std::size_t from = 0; from < n; ++from) {
    const auto [s, t] = states[from];
    a[from][from] -= 1;
    const double helped = s > t ? award.chance : 0;
    a[at(0, t)][from] += (1 - helped) * plain.hit;
    a[at(s + 1, t)][from] += (1 - helped) * (1 - plain.hit);
    win[from] = (1 - helped) * plain.win + helped * award.paid;
    hit[from] = (1 - helped) * plain.hit + (award.paid > 0 ? helped : 0);
    for (int next : award.thresholds) {
      a[at(award.paid > 0 ? 0 : 1, next)][from] += helped / award.thresholds.size();
    }
  }
  std::vector<double> b(n, 0.0);
  a[n - 1].assign(n, 1.0);
  b[n - 1] = 1;
  const std::vector<double> pi = odds::solveLinear(a, b);
  odds::BetOdds o;
  for (std::size_t i = 0; i < n; ++i) o.rtp += pi[i] * win[i], o.hitFrequency += pi[i] * hit[i];
  o.rtp /= bet * lines;
  return o;
}

odds::GameOdds analyse() {
  // The strips are shuffled anew on every visit and the return depends on
  // them a little: each visit is worked out exactly, over seeded visits.
  constexpr int kVisits = 200;
  std::vector<Strips> visits;
  engine::SharedRandom random(1);
  engine::MemoryStore store;
  engine::SettableClock clock(0);
  int turns = 0;
  for (int v = 0; v < kVisits; ++v)
    visits.push_back(SlotModel(store, random, clock, turns).strips());
  odds::GameOdds game;
  game.title = "Slot machine";
  const std::pair<int, int> plays[] = {{1, 1}, {1, 5}, {2, 1}, {2, 5}, {3, 1}, {3, 5}};
  game.bets.resize(std::size(plays));
  odds::parallelFor(static_cast<int>(std::size(plays)), [&](int i) {
    const auto [bet, lines] = plays[i];
    double sum = 0, squares = 0, hits = 0;
    for (const Strips& strips : visits) {
      const odds::BetOdds o = visitOdds(strips, bet, lines);
      sum += o.rtp, squares += o.rtp * o.rtp, hits += o.hitFrequency;
    }
    const double mean = sum / kVisits;
    const double spread = std::sqrt(std::max(0.0, squares / kVisits - mean * mean));
    odds::BetOdds& row = game.bets[static_cast<std::size_t>(i)];
    row.bet = "Bet " + std::to_string(bet) + ", " + std::to_string(lines) +
              (lines == 1 ? " line" : " lines");
    row.rtp = mean;
    row.hitFrequency = hits / kVisits;
    row.method = "exact per visit (Markov chain over the loss streak), mean of " +
                 std::to_string(kVisits) + " shuffled visits +-" +
                 odds::percent(2.576 * spread / std::sqrt(kVisits)) + " (99%)";
  });
  game.notes.push_back(
      "A long visit without its free spins (the 25th, 50th, 100th and 500th "
      "spin of a run); the strips are shuffled on every visit.");
  return game;
}

}  // namespace games::slot
