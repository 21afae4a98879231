#include "games/slot/odds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstdint>
#include <map>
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
  int scripted = 0;  // the award draw's offset that brings it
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
    award.scripted = a;
    award.paid = paidFor(strips, targets, bet, lines);
    award.thresholds.clear();
    for (int t = 0; t < draws.outcomes(1); ++t)
      award.thresholds.push_back(draws.asked[1].first + t);
  }
  award.chance = static_cast<double>(awarding) / probe.outcomes();
  return award;
}

// The long run of a visit whose spins pay `plain` when the streak does not
// help and may bring `award` once it is past its threshold.
odds::BetOdds chainOdds(const SpinValue& plain, const Award& award, int bet, int lines) {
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

// With one line played only the middle row pays, and the guard reads the
// strips only through the symbols beside each reel's 9: a reel shows 9 in
// its top row exactly when its target is the symbol after the 9, in its
// bottom row when it is the one before. So a visit on one line depends on
// its shuffle only through those six neighbours; each reel's pair is one of
// the 56 ordered pairs of distinct symbols 1 to 8, all equally likely, and
// the mean over the 56^3 of them is the exact mean over every shuffle.
constexpr int kPairs = 8 * 7;

// A strip with `before`, 9 and `after` in a row; it stands for every strip
// with those neighbours of 9.
Strip stripAround9(int before, int after) {
  Strip strip{};
  strip[0] = before, strip[1] = kTopPrize, strip[2] = after;
  int at = 3;
  for (int symbol = 1; symbol < kTopPrize; ++symbol)
    if (symbol != before && symbol != after) strip[static_cast<std::size_t>(at++)] = symbol;
  return strip;
}

std::pair<int, int> pairAt(int index) {
  const int before = index / 7 + 1;
  const int after = index % 7 + 1;
  return {before, after >= before ? after + 1 : after};
}

// A spin's win and hit chance at one line, in units of 1 / 729000 (each
// draw r is 729 of them, each of the 729 independent triples as many as
// there are draws that ask for them), and what the award pays: exact
// integers, so equal visits meet in one key.
struct OneLineVisit {
  std::int64_t win = 0, hit = 0;
  int award = 0;
  auto operator<=>(const OneLineVisit&) const = default;
};

constexpr int kTriples = kSymbols * kSymbols * kSymbols;
constexpr std::int64_t kUnits = std::int64_t{kDraws} * kTriples;
constexpr std::int64_t kPerDraw = kUnits / kDraws;

odds::GameOdds oneLineExact(const std::vector<int>& bets) {
  const std::size_t nBets = bets.size();
  // What each triple would pay if the guard never moved it (the middle row
  // is the triple whatever the strips), weighed by the chance of its
  // targets: the independent draws, and the draws that fix the symbol.
  std::array<std::int64_t, kSymbols + 1> fixedWeight{};  // [0]: the independent draws
  for (int r = 1; r <= kDraws; ++r)
    fixedWeight[static_cast<std::size_t>(fixedSymbolFor(r))] += kPerDraw;
  const std::int64_t perTriple = fixedWeight[0] / kTriples;
  auto weight = [&](const Targets& t) {
    const bool same = t[0] == t[1] && t[1] == t[2];
    return perTriple + (same ? fixedWeight[static_cast<std::size_t>(t[0])] : 0);
  };
  const Strips any{stripAround9(1, 2), stripAround9(1, 2), stripAround9(1, 2)};
  auto code = [](const Targets& t) {
    return ((t[0] - 1) * kSymbols + t[1] - 1) * kSymbols + t[2] - 1;
  };
  std::vector<std::vector<int>> pays(nBets, std::vector<int>(kTriples));
  std::vector<OneLineVisit> base(nBets);
  for (int a = 1; a <= kSymbols; ++a)
    for (int b = 1; b <= kSymbols; ++b)
      for (int c = 1; c <= kSymbols; ++c)
        for (std::size_t i = 0; i < nBets; ++i) {
          const int paid = paidFor(any, {a, b, c}, bets[i], 1);
          pays[i][static_cast<std::size_t>(code({a, b, c}))] = paid;
          base[i].win += weight({a, b, c}) * paid;
          base[i].hit += paid > 0 ? weight({a, b, c}) : 0;
        }
  auto paidAt = [&](std::size_t bet, const Targets& t) {
    return pays[bet][static_cast<std::size_t>(code(t))];
  };
  // The award's chance and thresholds do not depend on the strips; what it
  // pays does, through the guard.
  std::vector<Award> awards;
  for (int bet : bets) awards.push_back(awardFor(any, bet, 1));
  // Counts of each visit, per bet, over the neighbours of reel 1's 9 (one
  // job a pair) and then reels 2 and 3.
  std::vector<std::vector<std::map<OneLineVisit, int>>> counts(
      kPairs, std::vector<std::map<OneLineVisit, int>>(nBets));
  const int awardDraw = firstFixedDraw();
  odds::parallelFor(kPairs, [&](int first) {
    Strips strips;
    const auto [b1, a1] = pairAt(first);
    strips[0] = stripAround9(b1, a1);
    std::vector<OneLineVisit> visit(nBets);
    for (int second = 0; second < kPairs; ++second) {
      const auto [b2, a2] = pairAt(second);
      strips[1] = stripAround9(b2, a2);
      for (int third = 0; third < kPairs; ++third) {
        const auto [b3, a3] = pairAt(third);
        strips[2] = stripAround9(b3, a3);
        visit = base;
        // The award's targets; the bet only draws the threshold after it.
        Streak above{2, 1};
        odds::ScriptedDraws draws({awards[0].scripted});
        const Targets awarded = decideTargets(awardDraw, bets[0], strips, above, draws);
        for (std::size_t i = 0; i < nBets; ++i) visit[i].award = paidAt(i, awarded);
        // The guard can move only a triple whose every reel shows a 9
        // somewhere: each target is the 9 or one of its neighbours.
        const int near[3][3] = {{b1, kTopPrize, a1}, {b2, kTopPrize, a2}, {b3, kTopPrize, a3}};
        for (int x : near[0])
          for (int y : near[1])
            for (int z : near[2]) {
              const Targets triple{x, y, z};
              const Targets moved = guardTopPrize(strips, triple);
              if (moved == triple) continue;
              for (std::size_t i = 0; i < nBets; ++i) {
                const int was = paidAt(i, triple), paid = paidAt(i, moved);
                visit[i].win += weight(triple) * (paid - was);
                visit[i].hit += weight(triple) * ((paid > 0) - (was > 0));
              }
            }
        for (std::size_t i = 0; i < nBets; ++i)
          ++counts[static_cast<std::size_t>(first)][i][visit[i]];
      }
    }
  });
  odds::GameOdds game;
  for (std::size_t i = 0; i < nBets; ++i) {
    std::map<OneLineVisit, int> all;
    for (const auto& job : counts)
      for (const auto& [visit, n] : job[i]) all[visit] += n;
    Award award = awards[i];
    odds::BetOdds mean;
    for (const auto& [visit, n] : all) {
      award.paid = visit.award;
      const SpinValue plain{static_cast<double>(visit.win) / kUnits,
                            static_cast<double>(visit.hit) / kUnits};
      const odds::BetOdds o = chainOdds(plain, award, bets[i], 1);
      const double share = static_cast<double>(n) / (kPairs * kPairs * kPairs);
      mean.rtp += share * o.rtp, mean.hitFrequency += share * o.hitFrequency;
    }
    game.bets.push_back(mean);
  }
  return game;
}

}  // namespace

odds::BetOdds visitOdds(const Strips& strips, int bet, int lines) {
  return chainOdds(plainSpin(strips, bet, lines), awardFor(strips, bet, lines), bet, lines);
}

odds::GameOdds analyse() {
  odds::GameOdds game;
  game.title = "Slot machine";
  const int bets[] = {1, 2, 3};
  const odds::GameOdds oneLine = oneLineExact({std::begin(bets), std::end(bets)});
  // Five lines read the whole strips: whether the top, bottom and diagonal
  // lines pay depends on where every symbol stands, and the return of a
  // visit is the loss-streak chain's long run, not linear in the chance that
  // a spin pays. Its mean over the 40320^3 cyclic orders of the strips is
  // taken over seeded visits, each worked out exactly.
  constexpr int kVisits = 200;
  std::vector<Strips> visits;
  engine::SharedRandom random(1);
  engine::MemoryStore store;
  engine::SettableClock clock(0);
  int turns = 0;
  for (int v = 0; v < kVisits; ++v)
    visits.push_back(SlotModel(store, random, clock, turns).strips());
  std::vector<odds::BetOdds> fiveLines(std::size(bets));
  odds::parallelFor(static_cast<int>(std::size(bets)), [&](int i) {
    const int bet = bets[i];
    double sum = 0, squares = 0, hits = 0;
    for (const Strips& strips : visits) {
      const odds::BetOdds o = visitOdds(strips, bet, kLines);
      sum += o.rtp, squares += o.rtp * o.rtp, hits += o.hitFrequency;
    }
    const double mean = sum / kVisits;
    const double spread = std::sqrt(std::max(0.0, squares / kVisits - mean * mean));
    odds::BetOdds& row = fiveLines[static_cast<std::size_t>(i)];
    row.rtp = mean;
    row.hitFrequency = hits / kVisits;
    row.method =
        "simulated shuffles: exact per visit (Markov chain over the loss streak), mean of " +
        std::to_string(kVisits) + " seeded visits +-" +
        odds::percent(2.576 * spread / std::sqrt(kVisits)) + " (99%)";
  });
  for (std::size_t i = 0; i < std::size(bets); ++i) {
    odds::BetOdds one = oneLine.bets[i];
    one.bet = "Bet " + std::to_string(bets[i]) + ", 1 line";
    one.method = "exact, Markov chain over the loss streak, all 56^3 neighbours of the strips' 9s";
    game.bets.push_back(one);
    fiveLines[i].bet = "Bet " + std::to_string(bets[i]) + ", 5 lines";
    game.bets.push_back(fiveLines[i]);
  }
  game.notes.push_back(
      "A long visit without its free spins (the 25th, 50th, 100th and 500th "
      "spin of a run); the strips are shuffled on every visit.");
  game.notes.push_back(
      "One line reads the strips only beside each 9, so its mean over every shuffle is exact; "
      "the other lines read whole strips, and the long run of a visit is not linear in them, so "
      "five lines are averaged over seeded shuffles.");
  return game;
}

}  // namespace games::slot
