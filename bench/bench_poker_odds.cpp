// The poker machines' full analysis: the tables of every hand, then the best
// of the 32 holds of all 2,598,960 deals, on every core. And Blackjack's best
// play from a fresh deck, by recursion over the deck, its up cards on every
// core.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "games/blackjack/odds.h"
#include "games/deuceswild/deuces_wild.h"
#include "games/poker/odds.h"
#include "games/videopoker/jacks_or_better.h"

namespace {

void analyse(benchmark::State& state, const games::poker::PokerRules& rules) {
  for (auto _ : state) {
    const games::poker::DrawTables tables(games::poker::codeOf(rules), *rules.payTable);
    benchmark::DoNotOptimize(tables.bestPlay());
  }
}

void BM_JacksOrBetterFullAnalysis(benchmark::State& state) {
  analyse(state, games::videopoker::kRules);
}
BENCHMARK(BM_JacksOrBetterFullAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeucesWildFullAnalysis(benchmark::State& state) {
  analyse(state, games::deuceswild::kRules);
}
BENCHMARK(BM_DeucesWildFullAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime();

// The hold trainer's one hand, tables included.
void BM_HoldTrainerOneHand(benchmark::State& state) {
  for (auto _ : state) {
    const games::poker::DrawTables tables(games::poker::codeOf(games::videopoker::kRules),
                                          games::videopoker::kPayTable);
    benchmark::DoNotOptimize(tables.holds({1, 13, 12, 11, 9}));
  }
}
BENCHMARK(BM_HoldTrainerOneHand)->Unit(benchmark::kMillisecond)->UseRealTime();

// The processor time of every thread of the process, in seconds.
double processSeconds() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(r.ru_utime) + seconds(r.ru_stime);
}

// Wall time, and the core-seconds all cores spent (core_s, per run).
void BM_BlackjackFullAnalysis(benchmark::State& state) {
  const double start = processSeconds();
  for (auto _ : state) benchmark::DoNotOptimize(games::blackjack::freshDeckValue());
  state.counters["core_s"] =
      benchmark::Counter((processSeconds() - start) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BlackjackFullAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
