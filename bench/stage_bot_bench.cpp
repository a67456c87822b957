// Whole stages in the scene "Stage", played by the stage bot from the first
// frame to the result window: the time of one game at normal speed (/0) and
// under the engine's fast-forward (/1), with its frames and engine steps as
// counters. The same seed gives the same game both ways, so the two times
// compare like for like.
//
//   build-release/bench/stage_bot_bench --benchmark_repetitions=3
//
// Target: a game under fast-forward takes at most a third of its time at
// normal speed.

#include <benchmark/benchmark.h>

#include "tools/stage_bot/stage_game.h"

namespace {

// A plain stage, one of ingredients and obstacles, one against the clock.
constexpr int kStages[] = {21, 57, 120};

void BM_StageGame(benchmark::State& state) {
  static const bool prepared = (PrepareStageGames(), true);
  (void)prepared;
  const StageGameSpec spec{
      .stage = int(state.range(0)), .seed = 1, .fastForward = state.range(1) != 0};
  StageGame game;
  for (auto _ : state) game = PlayStage(spec);
  state.counters["frames"] = game.frames;
  state.counters["steps"] = game.steps;
  if (!game.ended) state.SkipWithError("the game did not end");
}

void StageArgs(benchmark::internal::Benchmark* b) {
  for (int stage : kStages)
    for (int fast : {0, 1}) b->Args({stage, fast});
}

BENCHMARK(BM_StageGame)->Apply(StageArgs)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
