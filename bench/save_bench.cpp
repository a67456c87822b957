// The player record's save (every stored field in one transaction) on a
// user database on disk, opened as the game opens it. Target in a release
// build: 3 ms at the median.
//
//   build-rel/bench/save_bench   (PELORIN_BENCH_DIR: where the database goes; /tmp by default)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "state/game_databases.h"
#include "state/save_data_rows.h"

namespace {

void BM_RecordSave(benchmark::State& state) {
  const char* base = std::getenv("PELORIN_BENCH_DIR");
  std::string dir = std::string(base && *base ? base : "/tmp") + "/pelorin_save_XXXXXX";
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no data directory");
    return;
  }
  setenv("PELORIN_DATA_DIR", dir.c_str(), 1);
  engine::log::SetEcho(false);
  engine::Engine::Reset();
  GameDatabases::Create();
  ORMAccess* access = GameDatabases::Access();
  if (!access || !access->dbManager) {
    state.SkipWithError("user database not opened");
    return;
  }
  SaveData::Data record;
  record.userName = "bench";
  if (!save_data_rows::Save(*access, record)) state.SkipWithError("first save failed");
  std::vector<double> ms;
  for (auto _ : state) {
    ++record.coinNum;
    const auto t0 = std::chrono::steady_clock::now();
    if (!save_data_rows::Save(*access, record)) state.SkipWithError("save failed");
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) {
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  }
  state.SetItemsProcessed(state.iterations());
  engine::Engine::Reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RecordSave)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
