// Heap allocations per idle frame: a screen that has settled (its opening
// tweens done, nothing touched) should not allocate at all. A counting global
// allocator (this program only) counts every operator new while the engine
// steps; the counters "allocs/frame" and "bytes/frame" are the figures.
//
//   build-rel/bench/alloc_bench

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/demo_scene.h"
#include "engine/core/engine.h"
#include "engine/render/graphics.h"
#include "engine/ui/sample_scene.h"

namespace {
std::atomic<uint64_t> g_allocs{0};
std::atomic<uint64_t> g_bytes{0};

void* Allocate(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  g_bytes.fetch_add(n, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t n, std::align_val_t a) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  g_bytes.fetch_add(n, std::memory_order_relaxed);
  std::size_t align = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) {
  return Allocate(n);
}
void* operator new[](std::size_t n) {
  return Allocate(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
  return AllocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return AllocateAligned(n, a);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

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
    uint64_t a0 = g_allocs.load(std::memory_order_relaxed);
    uint64_t b0 = g_bytes.load(std::memory_order_relaxed);
    engine::Engine::Step();
    allocs += g_allocs.load(std::memory_order_relaxed) - a0;
    bytes += g_bytes.load(std::memory_order_relaxed) - b0;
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
