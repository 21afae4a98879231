// Latency of one saved write (committed and synced before set returns) and,
// for comparison, of one read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/save_store.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temporary folder, removed at exit.
class TempStore {
 public:
  TempStore() {
    std::string tmpl = (fs::temp_directory_path() / "bench-store-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    dir_ = tmpl;
    store_ = engine::SqliteStore::open(dir_ / "casino.db").store;
  }
  ~TempStore() {
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;
  engine::SqliteStore& store() { return *store_; }

 private:
  fs::path dir_;
  std::unique_ptr<engine::SqliteStore> store_;
};

TempStore& shared() {
  static TempStore temp;
  return temp;
}

double p99(const std::vector<double>& samples) {
  if (samples.empty()) return 0;
  std::vector<double> sorted = samples;
  std::sort(sorted.begin(), sorted.end());
  const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// One write per repetition, so that median and p99 are those of single writes.
void BM_SetSaveNow(benchmark::State& state) {
  auto& store = shared().store();
  static double credits = 5000;
  for (auto _ : state) store.set("cs", engine::Value{credits += 0.5}, true);
}
BENCHMARK(BM_SetSaveNow)
    ->Iterations(1)
    ->Repetitions(2000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("p99", p99)
    ->ReportAggregatesOnly(true);

// The tally keys of a poker hand: a new key every time until all exist.
void BM_SetSaveNowManyKeys(benchmark::State& state) {
  auto& store = shared().store();
  static int n = 0;
  for (auto _ : state) {
    ++n;
    store.set("tally" + std::to_string(n % 64), engine::Value{static_cast<double>(n)}, true);
  }
}
BENCHMARK(BM_SetSaveNowManyKeys)
    ->Iterations(1)
    ->Repetitions(2000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("p99", p99)
    ->ReportAggregatesOnly(true);

void BM_Get(benchmark::State& state) {
  auto& store = shared().store();
  store.set("cs", engine::Value{5000.0}, true);
  for (auto _ : state) benchmark::DoNotOptimize(store.get("cs"));
}
BENCHMARK(BM_Get)->Repetitions(10)->ComputeStatistics("p99", p99)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
