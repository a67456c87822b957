// The puzzle board, headless under a fixed seed: the cost of one frame at
// rest and during a cascade (p50, p99 and max in milliseconds, allocations
// per frame), the hint search over a full board, and how many stages the hint
// bot plays to their end per second. Each board first runs 99 frames.
//
//   build-rel/bench/board_bench
//
// Targets: frame p99 at most 0.17 ms, the search at most 20 us, no
// allocation in a frame at rest.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/counting_allocator.h"
#include "board/block_manager.h"
#include "board/board_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/ui_root.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/save_data.h"
#include "testing/board_bot.h"

namespace {

constexpr int kWarmUpFrames = 99;
constexpr uint32_t kSeed = 20;
constexpr int kSampleFrames = 2000;

// Stages of the normal table by what they hold.
struct BenchStage {
  const char* name;
  int number;
};
constexpr BenchStage kStages[] = {
    {"plain", 1},  {"obstacle", 10},  {"door", 250},
    {"hole", 210}, {"3 colours", 11}, {"5 colours", 4},
};

SaveData::Data g_record;

BlockManager* BuildStage(int stage) {
  engine::log::SetEcho(false);
  engine::Engine::Reset();
  engine::Random::Seed(kSeed);
  BlockManager::playerDataOverride = &g_record;
  WorldManager::worldMode = WorldManager::Mode::Normal;
  StageData::stageNumber = stage;
  auto* root = engine::ui::UiRoot::Create("UI Root", 1280);
  BlockManager* board = BuildBoard(root->gameObject());
  board->Init();
  engine::Engine::StepFrames(kWarmUpFrames);
  return board;
}

struct FrameSamples {
  std::vector<double> ms;
  uint64_t allocs = 0;

  FrameSamples() { ms.reserve(kSampleFrames); }
  void StepOne() {
    const uint64_t a0 = bench::Allocations();
    const auto t0 = std::chrono::steady_clock::now();
    engine::Engine::Step();
    const auto t1 = std::chrono::steady_clock::now();
    allocs += bench::Allocations() - a0;
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  void Report(benchmark::State& state) {
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
    state.counters["allocs/frame"] = double(allocs) / double(ms.size());
  }
};

void BM_BoardFrameAtRest(benchmark::State& state) {
  BuildStage(1);
  FrameSamples samples;
  for (auto _ : state) {
    samples.ms.clear();
    samples.allocs = 0;
    for (int i = 0; i < kSampleFrames; ++i) samples.StepOne();
  }
  samples.Report(state);
  engine::Engine::Reset();
}
BENCHMARK(BM_BoardFrameAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

// Frames from a cross fired in the middle of the board until it settles
// again, repeated until enough frames are counted.
void BM_BoardFrameCascade(benchmark::State& state) {
  BlockManager* board = BuildStage(4);
  FrameSamples samples;
  for (auto _ : state) {
    while (int(samples.ms.size()) < kSampleFrames) {
      Block* center = board->blocks[5][4];
      center->SetType(int(BlockManager::Type::CrossRelease), true, true);
      center->ReleaseTweenStart();
      do {
        samples.StepOne();
      } while (!board->CheckFree(true) && int(samples.ms.size()) < kSampleFrames);
    }
  }
  samples.Report(state);
  engine::Engine::Reset();
}
BENCHMARK(BM_BoardFrameCascade)->Iterations(1)->Unit(benchmark::kMillisecond);

// The search of a settled board: every pair tried, one picked.
void BM_HintSearch(benchmark::State& state) {
  BlockManager* board = BuildStage(4);
  uint64_t allocs = 0;
  for (auto _ : state) {
    board->InitHint();
    const uint64_t a0 = bench::Allocations();
    board->UpdateHint();
    allocs += bench::Allocations() - a0;
    benchmark::DoNotOptimize(board->hintBlockA);
  }
  state.counters["allocs/search"] = double(allocs) / double(state.iterations());
  engine::Engine::Reset();
}
BENCHMARK(BM_HintSearch)->Unit(benchmark::kMicrosecond);

// The bot plays each stage to its end (moves spent or stalemate).
void BM_BotStages(benchmark::State& state) {
  int stages = 0, frames = 0, moves = 0;
  for (auto _ : state) {
    for (const BenchStage& s : kStages) {
      BlockManager* board = BuildStage(s.number);
      const int budget = std::stoi(StageData::Get(s.number - 1, StageData::DataOffset::TouchTotal));
      testkit::BoardBot bot(board, budget);
      frames += bot.Play(60 * 60 * 10);
      moves += bot.movesMade();
      ++stages;
    }
  }
  state.counters["stages/s"] = benchmark::Counter(stages, benchmark::Counter::kIsRate);
  state.counters["frames/stage"] = double(frames) / double(stages);
  state.counters["moves/stage"] = double(moves) / double(stages);
  engine::Engine::Reset();
}
BENCHMARK(BM_BotStages)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
