// Drawing whole frames of the shipped screens at rest, as the desktop window
// does in every frame. Targets in a release build: UiSample 2 ms a frame,
// also at twice the size (900 x 1600, the 2x pictures), EngineDemo 0.5 ms;
// the game's Stage (stage 1), map and Cage 1 ms each.

#include <benchmark/benchmark.h>

#include "app/demo_scene.h"
#include "bench/game_screen.h"
#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/sample_scene.h"

namespace {

void DrawScene(benchmark::State& state, const char* scene, float scale = 1) {
  engine::log::SetEcho(false);
  engine::Engine::Reset();
  engine::ui::RegisterSampleScenes();
  RegisterEngineDemoScene();
  engine::Screen::SetScale(scale);
  engine::Scenes::LoadScene(scene);
  engine::Engine::StepFrames(60, engine::Engine::kFixedStep);  // past the opening tweens
  for (auto _ : state) {
    engine::Graphics::Render();
    benchmark::DoNotOptimize(engine::Graphics::frame().pixels().data());
  }
  state.SetItemsProcessed(state.iterations());
  engine::Engine::Reset();
}

void BM_DrawUiSample(benchmark::State& state) {
  DrawScene(state, engine::ui::kSampleSceneName);
}
BENCHMARK(BM_DrawUiSample)->Unit(benchmark::kMillisecond);

void BM_DrawUiSampleTwice(benchmark::State& state) {
  DrawScene(state, engine::ui::kSampleSceneName, 2);
}
BENCHMARK(BM_DrawUiSampleTwice)->Unit(benchmark::kMillisecond);

void BM_DrawEngineDemo(benchmark::State& state) {
  DrawScene(state, "EngineDemo");
}
BENCHMARK(BM_DrawEngineDemo)->Unit(benchmark::kMillisecond);

// A game screen at rest, drawn again and again.
void DrawGameScene(benchmark::State& state, const char* scene, int stage) {
  bench::GameScreen screen(scene, stage);
  if (!screen.ok()) {
    state.SkipWithError("scene not reached");
    return;
  }
  for (auto _ : state) {
    engine::Graphics::Render();
    benchmark::DoNotOptimize(engine::Graphics::frame().pixels().data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_DrawStage1(benchmark::State& state) {
  DrawGameScene(state, "Stage", 1);
}
BENCHMARK(BM_DrawStage1)->Unit(benchmark::kMillisecond);

void BM_DrawMap(benchmark::State& state) {
  DrawGameScene(state, "StageSelect000", 0);
}
BENCHMARK(BM_DrawMap)->Unit(benchmark::kMillisecond);

void BM_DrawCage(benchmark::State& state) {
  DrawGameScene(state, "Cage", 0);
}
BENCHMARK(BM_DrawCage)->Unit(benchmark::kMillisecond);

}  // namespace
