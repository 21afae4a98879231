// The desktop loop's pacing on the real clock: frames of uneven work (1 to
// 10 ms) paced by FramePacer for a while, as the window build runs them.
// Reports the mean interval, its p1 and p99, and the drift at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "backend/sdl/pacer.h"

namespace {

using Clock = std::chrono::steady_clock;

void busyFor(double us) {
  const auto end = Clock::now() + std::chrono::duration<double, std::micro>(us);
  while (Clock::now() < end) {
  }
}

void BM_PacedFrames(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  std::vector<double> intervals;
  double drift = 0;
  for (auto _ : state) {
    backend::sdl::FramePacer pacer;
    const auto start = Clock::now();
    auto micros = [&] {
      return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    };
    double lastStart = 0, firstStart = 0;
    for (int k = 0; k < frames; ++k) {
      const double begin = micros();
      if (k == 1) firstStart = begin;
      if (k > 0) intervals.push_back((begin - lastStart) / 1000);
      lastStart = begin;
      busyFor(1000 + (k * 7919 % 10) * 1000);
      const double wait = pacer.waitAfterFrame(micros());
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(wait));
    }
    // Frame k should start k - 1 beats after frame 1.
    drift =
        (lastStart - firstStart) / 1000 - (frames - 2) * backend::sdl::FramePacer::kFrameUs / 1000;
  }
  std::sort(intervals.begin(), intervals.end());
  double sum = 0;
  for (double v : intervals) sum += v;
  state.counters["mean_ms"] = sum / static_cast<double>(intervals.size());
  state.counters["p1_ms"] = intervals[intervals.size() / 100];
  state.counters["p99_ms"] = intervals[intervals.size() * 99 / 100];
  state.counters["drift_ms"] = drift;
}
// A minute of frames, once.
BENCHMARK(BM_PacedFrames)->Arg(3600)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
