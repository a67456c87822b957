// Heap allocations per idle frame: a screen that has settled (its opening
// tweens done, nothing touched) should not allocate at all. A counting global
// allocator (this program only) counts every operator new while the engine
// steps; the counters "allocs/frame" and "bytes/frame" are the figures.
//
//   build-rel/bench/alloc_bench

#include <benchmark/benchmark.h>

#include "app/demo_scene.h"
#include "bench/counting_allocator.h"
#include "bench/game_screen.h"
#include "engine/core/engine.h"
#include "engine/render/graphics.h"
#include "engine/ui/sample_scene.h"

namespace {

constexpr const char* kEmptyScene = "AllocBench Empty";
constexpr int kSettleFrames = 120;  // two seconds: opening tweens and springs are done

// Loads the scene and steps until it rests; with `draw` every frame is drawn,
// as the desktop window does.
void Settle(const char* scene, bool draw) {
  engine::log::SetEcho(false);
  engine::Engine::Reset();
  RegisterEngineDemoScene();
  engine::ui::RegisterSampleScenes();
  engine::Scenes::Register(kEmptyScene, [] {});
  engine::Graphics::SetRenderEveryFrame(draw);
  engine::Scenes::LoadScene(scene);
  engine::Engine::StepFrames(kSettleFrames);
}

void CountFrames(benchmark::State& state) {
  uint64_t allocs = 0, bytes = 0;
  for (auto _ : state) {
    uint64_t a0 = bench::Allocations();
    uint64_t b0 = bench::AllocatedBytes();
    engine::Engine::Step();
    allocs += bench::Allocations() - a0;
    bytes += bench::AllocatedBytes() - b0;
  }
  double frames = double(state.iterations());
  state.counters["allocs/frame"] = double(allocs) / frames;
  state.counters["bytes/frame"] = double(bytes) / frames;
  engine::Graphics::SetRenderEveryFrame(false);
  engine::Engine::Reset();
}

// An idle scene, drawn every frame (range 1) or only when read (range 0).
void BM_IdleFrame(benchmark::State& state, const char* scene) {
  Settle(scene, state.range(0) != 0);
  CountFrames(state);
}
BENCHMARK_CAPTURE(BM_IdleFrame, UiSample, engine::ui::kSampleSceneName)->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(BM_IdleFrame, EngineDemo, "EngineDemo")->Arg(0)->Arg(1);

// The game's screens at rest: the board of stage 1 in its scene, the map
// and the house, drawn every frame (range 1) or only when read (range 0).
void BM_IdleGameFrame(benchmark::State& state, const char* scene, int stage) {
  bench::GameScreen screen(scene, stage);
  if (!screen.ok()) {
    state.SkipWithError("scene not reached");
    return;
  }
  engine::Graphics::SetRenderEveryFrame(state.range(0) != 0);
  engine::Engine::StepFrames(kSettleFrames);
  CountFrames(state);
}
BENCHMARK_CAPTURE(BM_IdleGameFrame, Stage1, "Stage", 1)->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(BM_IdleGameFrame, Map, "StageSelect000", 0)->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(BM_IdleGameFrame, Cage, "Cage", 0)->Arg(0)->Arg(1);

// No objects at all, after both screens have run once so every service's
// frame step is in place: what the frame loop itself allocates.
void BM_IdleFrameEmpty(benchmark::State& state) {
  Settle(engine::ui::kSampleSceneName, false);
  engine::Scenes::LoadScene("EngineDemo");
  engine::Engine::StepFrames(kSettleFrames);
  engine::Scenes::LoadScene(kEmptyScene);
  engine::Engine::StepFrames(kSettleFrames);
  CountFrames(state);
}
BENCHMARK(BM_IdleFrameEmpty);

}  // namespace
