// The puzzle board, headless under a fixed seed: the cost of one frame at
// rest and during a cascade (p50, p99 and max in milliseconds, allocations
// per frame), the hint search over a full board, and how many stages the hint
// bot plays to their end per second. Each board first runs 99 frames.
//
// Then the board's own operations on a plain board of 9 x 11 cells and 5
// colours that the bench deals itself: a deal, every move, whether any move
// exists, one swap resolved until the board is stable, and a bot that takes
// the first move found and resolves it, over and over. After each run the
// board is checked: full, no run, and the moves the cell-by-cell reference
// search finds. The resolve, the bot and the stages run twice: at normal
// speed (/0: tweens and waits take their real time) and under the engine's
// fast-forward (/1: each ends in the step it starts).
//
//   build-rel/bench/board_bench --benchmark_repetitions=7
//
// Targets: frame p99 at most 0.17 ms, the search at most 10 us, no
// allocation in a frame at rest; a deal at most 7 us, every move at most
// 10 us, any move at most 0.4 us, a swap resolved in at most 20 us, at least
// 40,000 bot moves and 200 bot stages a second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/counting_allocator.h"
#include "board/block_manager.h"
#include "board/board_scene.h"
#include "board/move_reference_fixture.h"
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
constexpr int kColors = 5;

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

// A fresh engine under the seed, with the bench's record, in the normal world.
void ResetFor(uint32_t seed) {
  engine::log::SetEcho(false);
  engine::Engine::Reset();
  engine::Random::Seed(seed);
  BlockManager::playerDataOverride = &g_record;
  WorldManager::worldMode = WorldManager::Mode::Normal;
}

// The board of the stage chosen since ResetFor, dealt.
BlockManager* PlaceBoard() {
  auto* root = engine::ui::UiRoot::Create("UI Root", 1280);
  BlockManager* board = BuildBoard(root->gameObject());
  board->Init();
  return board;
}

BlockManager* BuildStage(int stage) {
  ResetFor(kSeed);
  StageData::stageNumber = stage;
  BlockManager* board = PlaceBoard();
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

// The speed of a run: its argument, 1 for fast-forward.
testkit::BoardBot::Speed SpeedOf(const benchmark::State& state) {
  return state.range(0) ? testkit::BoardBot::Speed::FastForward : testkit::BoardBot::Speed::Normal;
}

// The bot plays each stage to its end (moves spent or stalemate).
void BM_BotStages(benchmark::State& state) {
  int stages = 0, frames = 0, moves = 0;
  for (auto _ : state) {
    for (const BenchStage& s : kStages) {
      BlockManager* board = BuildStage(s.number);
      testkit::BoardBot bot = testkit::BoardBot::ForStage(board, s.number, SpeedOf(state));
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
BENCHMARK(BM_BotStages)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// ---- the plain board

// A try play of the bench's own record: 5 colours, 99 plain cells.
BlockManager* BuildPlain(uint32_t seed) {
  ResetFor(seed);
  StageData::Table record = StageData::DefaultRecord();
  record[size_t(StageData::DataOffset::BlockColorTotal)] = std::to_string(kColors);
  record[size_t(StageData::DataOffset::Blocks)] = std::string(99, '0');
  StageData::TryStageData = record;
  StageData::tryFlag = [] { return true; };
  BlockManager* board = PlaceBoard();
  engine::Engine::Step();
  return board;
}

int EveryMoveCount(BlockManager& m) {
  int n = 0;
  m.moveSearchBoard.Copy(m);
  m.moveSearchBoard.EachMove([&](int, int, int, int) {
    ++n;
    return false;
  });
  return n;
}

// A full board in play colours (of plain blocks only, when `plain`) with no
// run and a move, the moves being those of the reference search; `found` is
// what the search under test answered for it.
void CheckBoard(benchmark::State& state, BlockManager& m, int found, bool plain = true) {
  for (int y = 0; y < m.blockTotalY; ++y)
    for (int x = 0; x < m.blockTotalX; ++x) {
      const Block* b = m.blocks[size_t(y)][size_t(x)];
      if (!b || (plain && b->type != int(BlockManager::Type::Normal)) || b->blockColor < 0 ||
          b->blockColor >= m.blockColorTotal)
        return state.SkipWithError("the board is not full");
      if (m.SameCheck(b)) return state.SkipWithError("the board holds a run");
    }
  const int reference = int(reference::Moves(m).size());
  if (reference == 0) return state.SkipWithError("the board has no move");
  if (found != reference) return state.SkipWithError("the search and the reference differ");
}

bool Stable(const BlockManager& m) {
  return m.CheckFree(true) && !m.judgeFlag && !m.changeFlag && !m.cantSameCheckFlag;
}

// The first move of the search order, exchanged as the input does, then
// frames until the board is stable again; answers the frames.
int ResolveFirstMove(BlockManager& m) {
  Block* a = nullptr;
  Block* b = nullptr;
  m.moveSearchBoard.Copy(m);
  m.moveSearchBoard.EachMove([&](int ax, int ay, int bx, int by) {
    a = m.blocks[size_t(ay)][size_t(ax)];
    b = m.blocks[size_t(by)][size_t(bx)];
    return true;
  });
  if (!a) return 0;
  m.BlockSwap(a, b, true);
  m.lineFlag = m.userSwapFlag = m.blackHoleFlag = true;
  a->SwapStart(b, true);
  b->SwapStart(a, true);
  int frames = 0;
  do {
    engine::Engine::Step();
    ++frames;
  } while (!Stable(m) && frames < 60 * 60);
  return frames;
}

// The engine's fast-forward on for the life of the guard, when `on`.
struct FastForward {
  bool was = engine::Time::fastForward;
  explicit FastForward(bool on) { engine::Time::fastForward = on; }
  ~FastForward() { engine::Time::fastForward = was; }
};

void BM_Deal(benchmark::State& state) {
  BlockManager* board = BuildPlain(kSeed);
  uint64_t allocs = 0;
  for (auto _ : state) {
    const uint64_t a0 = bench::Allocations();
    board->CreateBlocks();
    allocs += bench::Allocations() - a0;
    benchmark::ClobberMemory();
  }
  state.counters["allocs/deal"] = double(allocs) / double(state.iterations());
  CheckBoard(state, *board, EveryMoveCount(*board));
  engine::Engine::Reset();
}
BENCHMARK(BM_Deal)->Unit(benchmark::kMicrosecond);

void BM_EveryMove(benchmark::State& state) {
  BlockManager* board = BuildPlain(kSeed);
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(n = EveryMoveCount(*board));
  CheckBoard(state, *board, n);
  state.counters["moves"] = n;
  engine::Engine::Reset();
}
BENCHMARK(BM_EveryMove)->Unit(benchmark::kMicrosecond);

void BM_AnyMove(benchmark::State& state) {
  BlockManager* board = BuildPlain(kSeed);
  bool any = false;
  for (auto _ : state) benchmark::DoNotOptimize(any = board->SameCheckAll());
  CheckBoard(state, *board, EveryMoveCount(*board));
  if (!any) state.SkipWithError("no move found");
  engine::Engine::Reset();
}
BENCHMARK(BM_AnyMove)->Unit(benchmark::kMicrosecond);

// Each sample resolves one swap on a freshly dealt board; the deal is not
// timed.
void BM_ResolveSwap(benchmark::State& state) {
  BlockManager* board = BuildPlain(kSeed);
  const FastForward speed(state.range(0) != 0);
  int frames = 0, swaps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    board->CreateBlocks();
    board->InitHint();
    state.ResumeTiming();
    frames += ResolveFirstMove(*board);
    ++swaps;
  }
  CheckBoard(state, *board, EveryMoveCount(*board), false);
  state.counters["frames/swap"] = double(frames) / double(swaps);
  engine::Engine::Reset();
}
BENCHMARK(BM_ResolveSwap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// First move found, then resolved, repeated on one board.
void BM_BotMoves(benchmark::State& state) {
  BlockManager* board = BuildPlain(kSeed);
  const FastForward speed(state.range(0) != 0);
  int moves = 0, frames = 0;
  for (auto _ : state) {
    const int n = ResolveFirstMove(*board);
    if (n == 0) return state.SkipWithError("no move");
    frames += n;
    ++moves;
  }
  state.counters["moves/s"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
  state.counters["frames/move"] = double(frames) / double(moves);
  CheckBoard(state, *board, EveryMoveCount(*board), false);
  engine::Engine::Reset();
}
BENCHMARK(BM_BotMoves)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
