// Blackjack's coach: the time of one decision from the start of its work to
// its answer, on a solver that has seen nothing yet (the coach's first
// decision of a round), for a plain hand, pairs that may split, split hands
// and a hit; and the longest single step (what a browser frame gives it at
// most). BM_BlackjackCoachEveryPair times the opening of every pair against
// every up card once and names the slowest, BM_BlackjackCoachEverySplitHand-
// AfterHit split hand 1 after a hit the same way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "games/blackjack/odds.h"
#include "games/blackjack/odds_openings.h"

namespace {

using games::blackjack::cardByNumber;
using games::blackjack::Decision;
using games::blackjack::Solver;

Decision opening(int up, int first, int second) {
  Decision d;
  d.up = cardByNumber(up);
  d.cards = {cardByNumber(first), cardByNumber(second)};
  d.mayDouble = true;
  d.maySplit = d.cards[0].name == d.cards[1].name;
  return d;
}

// Split twos against a 6, hand 1 holding 2 and 5: the most work a split
// hand's decision takes.
Decision splitHand() {
  Decision d = opening(32, 2, 15);
  d.maySplit = false;
  d.handTurn = 1;
  d.hand1 = {cardByNumber(2), cardByNumber(5)};
  d.hand2 = {cardByNumber(15)};
  return d;
}

// The same round on to hand 2: hand 1 stood on 2, 5 and 10, hand 2 holds 2
// and 3.
Decision secondSplitHand() {
  Decision d = splitHand();
  d.handTurn = 2;
  d.hand1 = {cardByNumber(2), cardByNumber(5), cardByNumber(10)};
  d.hand2 = {cardByNumber(15), cardByNumber(42)};
  d.mayDouble = true;
  return d;
}

// Split hand 1's first decision, the pair's card and the diamond 3 (a low
// total, much to draw), with a double offered.
Decision firstSplitDecision(int up, int first, int second) {
  Decision d = opening(up, first, second);
  d.maySplit = false;
  d.handTurn = 1;
  d.hand1 = {d.cards[0], cardByNumber(42)};
  d.hand2 = {d.cards[1]};
  return d;
}

// Split hand 1 of d after a hit of card 41 (the table no longer answers).
Decision afterHit(Decision d) {
  d.hand1.push_back(cardByNumber(41));
  d.mayDouble = false;
  return d;
}

// This thread's processor time: a shared machine's other work stays out of
// the longest step.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One decision from prepare() to its answer, in this thread's processor
// time; the longest step goes into `longest`.
double decideOnce(const Decision& d, double& longest) {
  Solver solver;
  const double start = threadMs();
  solver.prepare(d);
  longest = std::max(longest, threadMs() - start);
  for (bool done = false; !done;) {
    const double t0 = threadMs();
    done = solver.step();
    longest = std::max(longest, threadMs() - t0);
  }
  benchmark::DoNotOptimize(solver.result());
  return threadMs() - start;
}

void decide(benchmark::State& state, const Decision& d) {
  double longest = 0;
  for (auto _ : state) decideOnce(d, longest);
  state.counters["longest_step_cpu_ms"] = longest;
}

// 10 and 6 against a 9.
void BM_BlackjackCoachPlainHand(benchmark::State& state) {
  decide(state, opening(9, 10, 32));
}
BENCHMARK(BM_BlackjackCoachPlainHand)->Unit(benchmark::kMillisecond);

// Eights against a 9; twos against a 6 (the pair with the most to work out).
void BM_BlackjackCoachEights(benchmark::State& state) {
  decide(state, opening(9, 8, 21));
}
BENCHMARK(BM_BlackjackCoachEights)->Unit(benchmark::kMillisecond);

void BM_BlackjackCoachTwos(benchmark::State& state) {
  decide(state, opening(32, 2, 15));
}
BENCHMARK(BM_BlackjackCoachTwos)->Unit(benchmark::kMillisecond);

void BM_BlackjackCoachSplitHand(benchmark::State& state) {
  decide(state, splitHand());
}
BENCHMARK(BM_BlackjackCoachSplitHand)->Unit(benchmark::kMillisecond);

void BM_BlackjackCoachSecondSplitHand(benchmark::State& state) {
  decide(state, secondSplitHand());
}
BENCHMARK(BM_BlackjackCoachSecondSplitHand)->Unit(benchmark::kMillisecond);

// Split hand 1 after a hit, where the table no longer answers: aces
// against a 2, hand 1 holding A, 3 and 2; twos against a 6, hand 1 holding
// 2, 3 and 2.
void BM_BlackjackCoachSplitHandAfterHit(benchmark::State& state) {
  decide(state, afterHit(firstSplitDecision(2, 14, 27)));
}
BENCHMARK(BM_BlackjackCoachSplitHandAfterHit)->Unit(benchmark::kMillisecond);

void BM_BlackjackCoachTwosSplitHandAfterHit(benchmark::State& state) {
  decide(state, afterHit(firstSplitDecision(6, 15, 28)));
}
BENCHMARK(BM_BlackjackCoachTwosSplitHandAfterHit)->Unit(benchmark::kMillisecond);

// The same hit decisions after the coach, while the player looked at the
// first decision (answered from the table), worked that decision out live:
// the warm-up's memos hold what the hit needs.
void workOut(Solver& solver, const Decision& d) {
  solver.prepare(d);
  while (!solver.step()) {
  }
  benchmark::DoNotOptimize(solver.result());
}

void warmedThenDecide(benchmark::State& state, const Decision& first) {
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Solver solver;
    solver.openingTable(false);
    workOut(solver, first);
    solver.openingTable(true);
    state.ResumeTiming();
    const double start = threadMs();
    workOut(solver, afterHit(first));
    longest = std::max(longest, threadMs() - start);
  }
  state.counters["worst_cpu_ms"] = longest;
}

void BM_BlackjackCoachSplitHandAfterHitWarmed(benchmark::State& state) {
  warmedThenDecide(state, firstSplitDecision(2, 14, 27));
}
BENCHMARK(BM_BlackjackCoachSplitHandAfterHitWarmed)->Unit(benchmark::kMillisecond);

void BM_BlackjackCoachTwosSplitHandAfterHitWarmed(benchmark::State& state) {
  warmedThenDecide(state, firstSplitDecision(6, 15, 28));
}
BENCHMARK(BM_BlackjackCoachTwosSplitHandAfterHitWarmed)->Unit(benchmark::kMillisecond);

// A hit after the opening: 2, 3 and 4 against a 6.
void BM_BlackjackCoachAfterHit(benchmark::State& state) {
  Decision d = opening(32, 2, 16);
  d.cards.push_back(cardByNumber(4));
  d.mayDouble = false;
  decide(state, d);
}
BENCHMARK(BM_BlackjackCoachAfterHit)->Unit(benchmark::kMillisecond);

// Aces against an ace, the insurance taken (stakes are even) and declined.
void BM_BlackjackCoachAcesInsured(benchmark::State& state) {
  Decision d = opening(1, 14, 27);
  d.ins = 0.5;
  decide(state, d);
}
BENCHMARK(BM_BlackjackCoachAcesInsured)->Unit(benchmark::kMillisecond);

void BM_BlackjackCoachAcesDeclined(benchmark::State& state) {
  decide(state, opening(1, 14, 27));
}
BENCHMARK(BM_BlackjackCoachAcesDeclined)->Unit(benchmark::kMillisecond);

// 8-8 against a 10 and 2-2 against a 6 as first asked, and a hard 12 against
// a 3.
void BM_BlackjackCoachEightsAgainstTen(benchmark::State& state) {
  decide(state, opening(10, 8, 21));
}
BENCHMARK(BM_BlackjackCoachEightsAgainstTen)->Unit(benchmark::kMillisecond);

void BM_BlackjackCoachTwelveAgainstThree(benchmark::State& state) {
  decide(state, opening(3, 10, 15));
}
BENCHMARK(BM_BlackjackCoachTwelveAgainstThree)->Unit(benchmark::kMillisecond);

// Each pair (by drawing value; the tens as two kings) against each up card
// from the spades, the slowest reported: its time, pair and up card.
void BM_BlackjackCoachEveryPair(benchmark::State& state) {
  double slowest = 0, longest = 0, total = 0;
  int slowPair = 0, slowUp = 0;
  for (auto _ : state) {
    total = 0;
    for (int pair = 1; pair <= 10; ++pair) {
      const int first = pair == 10 ? 26 : 13 + pair;   // hearts
      const int second = pair == 10 ? 39 : 26 + pair;  // clubs
      for (int up = 1; up <= 10; ++up) {
        const double ms = decideOnce(opening(up, first, second), longest);
        total += ms;
        if (ms > slowest) slowest = ms, slowPair = pair, slowUp = up;
      }
    }
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["slowest_pair"] = slowPair;
  state.counters["slowest_up"] = slowUp;
  state.counters["all_100_ms"] = total;
  state.counters["longest_step_cpu_ms"] = longest;
}
BENCHMARK(BM_BlackjackCoachEveryPair)->Unit(benchmark::kMillisecond)->Iterations(1);

// Reading the built table of openings: once, on the coach's first decision.
void BM_BlackjackOpeningTableRead(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        games::blackjack::OpeningTable::fromRows(games::blackjack::builtOpenings()));
  }
}
BENCHMARK(BM_BlackjackOpeningTableRead)->Unit(benchmark::kMillisecond);

// Split hand 1 after its first hit for every pair against every up card
// (pair's card, diamond 3, diamond 2), the slowest reported: the table
// answers the opening and hand 1's first decision, this is the live work.
void BM_BlackjackCoachEverySplitHandAfterHit(benchmark::State& state) {
  double slowest = 0, longest = 0, total = 0;
  int slowPair = 0, slowUp = 0;
  for (auto _ : state) {
    total = 0;
    for (int pair = 1; pair <= 10; ++pair) {
      const int first = pair == 10 ? 26 : 13 + pair;
      const int second = pair == 10 ? 39 : 26 + pair;
      for (int up = 1; up <= 10; ++up) {
        const double ms = decideOnce(afterHit(firstSplitDecision(up, first, second)), longest);
        total += ms;
        if (ms > slowest) slowest = ms, slowPair = pair, slowUp = up;
      }
    }
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["slowest_pair"] = slowPair;
  state.counters["slowest_up"] = slowUp;
  state.counters["all_100_ms"] = total;
  state.counters["longest_step_cpu_ms"] = longest;
}
BENCHMARK(BM_BlackjackCoachEverySplitHandAfterHit)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
