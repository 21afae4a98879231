// The poker coach's time per decision: the 32 holds of one dealt hand valued
// by counting draws, for each machine over a fixed set of hands; the
// longest single step (what a browser frame gives it at most); and the
// whole way on the desktop, from the start on the worker thread to the
// completion run on the loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "engine/background.h"
#include "engine/loop.h"
#include "games/deuceswild/deuces_wild.h"
#include "games/poker/hold_analysis.h"
#include "games/videopoker/jacks_or_better.h"

namespace {

using games::poker::Hand;

const std::vector<Hand>& hands() {
  static const std::vector<Hand> all = [] {
    std::mt19937 gen(30);
    std::vector<Hand> out;
    std::vector<int> deck(52);
    for (int n = 0; n < 64; ++n) {
      for (int i = 0; i < 52; ++i) deck[i] = i + 1;
      std::shuffle(deck.begin(), deck.end(), gen);
      out.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    return out;
  }();
  return all;
}

void decide(benchmark::State& state, const games::poker::PokerRules& rules) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(games::poker::analyseHolds(rules, hands()[i++ % hands().size()]));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_CoachJacksOrBetterDecision(benchmark::State& state) {
  decide(state, games::videopoker::kRules);
}
BENCHMARK(BM_CoachJacksOrBetterDecision)->Unit(benchmark::kMillisecond);

void BM_CoachDeucesWildDecision(benchmark::State& state) {
  decide(state, games::deuceswild::kRules);
}
BENCHMARK(BM_CoachDeucesWildDecision)->Unit(benchmark::kMillisecond);

// The longest step on average over the hands (the steps come in the same
// order for every hand): what one frame of the browser's slices may take
// beyond its budget.
void BM_CoachLongestStep(benchmark::State& state) {
  std::vector<double> total;
  std::size_t i = 0;
  for (auto _ : state) {
    games::poker::HoldAnalysis a(games::deuceswild::kRules, hands()[i++ % hands().size()]);
    for (std::size_t s = 0; !a.finished(); ++s) {
      const auto t0 = std::chrono::steady_clock::now();
      a.step();
      const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - t0;
      if (total.size() <= s) total.resize(s + 1);
      total[s] += took.count();
    }
  }
  const double longest = total.empty() ? 0 : *std::max_element(total.begin(), total.end());
  state.counters["longest_step_us"] = longest / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CoachLongestStep)->Unit(benchmark::kMillisecond);

// From the start on the desktop's worker thread until the loop has run the
// completion (the loop's next frame, when it comes, runs it at once).
void BM_CoachOnTheDesktopWorker(benchmark::State& state) {
  engine::Loop loop;
  auto worker = engine::makePlatformWorker(loop);
  std::size_t i = 0;
  for (auto _ : state) {
    auto analysis = std::make_shared<games::poker::HoldAnalysis>(games::deuceswild::kRules,
                                                                 hands()[i++ % hands().size()]);
    bool done = false;
    worker->start([analysis] { return analysis->step(); }, [&done] { done = true; });
    while (!loop.busy()) std::this_thread::yield();
    loop.step();
    if (!done) state.SkipWithError("the completion did not run");
  }
}
BENCHMARK(BM_CoachOnTheDesktopWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
