// Drawing whole frames of the shipped screens, as the desktop window does in
// every frame. Targets in a release build on one core: UiSample 2 ms a frame,
// also at twice the size (900 x 1600, the 2x pictures), EngineDemo 0.5 ms;
// the game's stage (at rest and mid-cascade) and map 1 ms each, the house,
// the town, the restaurant menu and the building shop 2 ms each; every
// screen 4 ms at 2x.
//
// BM_Draw/<screen>/<scale> draws one frame of a screen held still, again and
// again. BM_EveryFrame/<screen>/<scale> steps the screen at rest with every
// frame drawn, as the window runs it (the runner's --draw-every-frame): its
// counters are the heap allocations and preference writes per frame, both 0
// at rest.
//
// BM_Card/<screen>/<scale> draws the same frame as the desktop window does
// with an accelerated renderer: the frame's walk through the SDL_Renderer
// canvases (app/sdl_canvas.h). No graphics card is measured here: SDL's
// software renderer over a surface of the frame's size stands in for one,
// so the time includes its rasterising on the CPU, which a card would do
// instead. BM_CardCalls/<screen>/<scale> gives the same renderer a surface
// of one pixel, which clips every pixel away: what is left is the CPU's own
// share, the walk and the renderer calls (goal: 1 ms at any size).
//
//   build-release/bench/render_bench --benchmark_filter=EveryFrame

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/demo_scene.h"
#include "app/sdl_canvas.h"
#include "app/start_pets.h"
#include "app/start_stars.h"
#include "app/tap_script.h"
#include "bench/counting_allocator.h"
#include "bench/game_screen.h"
#include "board/block_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/sample_scene.h"
#include "net/asset_bundle_archive.h"
#include "platform/prefs.h"
#include "shell/touch_move.h"
#include "state/cage_cats.h"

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

// A game screen as a player meets it: a scene (a stage of the Normal world
// when `stage` is above 0) for a player past the first stage, with six pets
// in the house when `pets`, the objects tapped once it rests, the town's
// camera pinched out as far as it goes when `zoomOut`, and for the cascade a
// cross fired in the middle of the board.
struct ScreenCase {
  const char* name;
  const char* scene;
  int stage = 0;
  std::vector<const char*> taps;
  bool pets = false;
  bool zoomOut = false;
  bool cascade = false;
};

const std::vector<ScreenCase>& Screens() {
  static const std::vector<ScreenCase> screens = {
      {"Stage", "Stage", 1, {}},
      {"StageCascade", "Stage", 4, {}, false, false, true},
      {"Map", "StageSelect000", 0, {}},
      {"House", "Cage", 0, {}, true},
      {"Town", "Cage", 0, {}, true, true},
      {"RestaurantMenu", "Cage", 0, {"MenuButton"}, true},
      {"BuildingShop", "Cage", 0, {"BuildingShopButton"}, true},
  };
  return screens;
}

void Prepare(const ScreenCase& c) {
  WriteStartStars({3});
  if (!c.pets) return;
  WriteStartPets({1, 2, 3, 4, 5, 6});
  // The pictures of the pets after the first as a returning player has
  // them: downloaded before, in the bundle cache.
  for (int kind = 2; kind <= 6; ++kind) {
    const std::string name = "chara_" + std::to_string(kind);
    const std::string to = net::BundleCache::CachePath(name, CatManager::AssetBundleVersion);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(to).parent_path(), ec);
    std::filesystem::copy_file(engine::BuiltAssetsDir() + "/AssetBundles/" + name, to, ec);
  }
}

// Brings the screen up; false (with the reason) when it cannot be reached.
bool Reach(const ScreenCase& c, std::string& error) {
  if (c.zoomOut) {
    engine::GameObject* eye = engine::GameObject::FindWithTag("MainCamera");
    auto* camera = eye ? eye->GetComponent<engine::Camera>() : nullptr;
    if (!camera) {
      error = "no town camera";
      return false;
    }
    camera->orthographicSize = TouchMove::MaxSize;
    engine::Engine::StepFrames(2, engine::Engine::kFixedStep);
  }
  for (const char* name : c.taps) {
    if (!TapObject(name, error)) return false;
    engine::Engine::StepFrames(90, engine::Engine::kFixedStep);  // past the window's tween
  }
  if (c.cascade) {
    auto* board = engine::FindObjectOfType<BlockManager>();
    if (!board || board->blocks.size() < 6 || board->blocks[5].size() < 5 || !board->blocks[5][4]) {
      error = "no board";
      return false;
    }
    Block* center = board->blocks[5][4];
    center->SetType(int(BlockManager::Type::CrossRelease), true, true);
    center->ReleaseTweenStart();
    engine::Engine::StepFrames(12, engine::Engine::kFixedStep);  // blocks falling
  }
  return true;
}

// The screen reached and drawn at the scale; false (the benchmark skipped)
// when it cannot be reached.
bool Bring(benchmark::State& state, const bench::GameScreen& screen, const ScreenCase& c,
           float scale) {
  std::string error = "scene not reached";
  if (!screen.ok() || !Reach(c, error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  engine::Screen::SetScale(scale);
  return true;
}

void BM_Draw(benchmark::State& state, const ScreenCase& c, float scale) {
  bench::GameScreen screen(c.scene, c.stage, 180, [&c] { Prepare(c); });
  if (!Bring(state, screen, c, scale)) return;
  engine::Graphics::Render();  // the pictures of this size loaded
  for (auto _ : state) {
    engine::Graphics::Render();
    benchmark::DoNotOptimize(engine::Graphics::frame().pixels().data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_EveryFrame(benchmark::State& state, const ScreenCase& c, float scale) {
  bench::GameScreen screen(c.scene, c.stage, 180, [&c] { Prepare(c); });
  if (!Bring(state, screen, c, scale)) return;
  engine::Graphics::SetRenderEveryFrame(true);
  engine::Engine::StepFrames(60, engine::Engine::kFixedStep);  // buffers grown at this size
  const int writes0 = platform::PlayerPrefs::Store().writes();
  uint64_t allocs = 0;
  for (auto _ : state) {
    const uint64_t a0 = bench::Allocations();
    engine::Engine::Step(engine::Engine::kFixedStep);
    allocs += bench::Allocations() - a0;
  }
  const double frames = double(state.iterations());
  state.counters["allocs/frame"] = double(allocs) / frames;
  state.counters["prefs_writes/frame"] =
      double(platform::PlayerPrefs::Store().writes() - writes0) / frames;
  engine::Graphics::SetRenderEveryFrame(false);
}

// The frame drawn through SDL_Renderer over a surface `side` pixels square,
// or of the frame's size when `side` is 0.
void BM_Card(benchmark::State& state, const ScreenCase& c, float scale, int side) {
  bench::GameScreen screen(c.scene, c.stage, 180, [&c] { Prepare(c); });
  if (!Bring(state, screen, c, scale)) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, side > 0 ? side : engine::Screen::frameWidth(),
      side > 0 ? side : engine::Screen::frameHeight(), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return;
  }
  {
    SdlFrame card(renderer);
    engine::Graphics::RenderThrough(card);  // the textures made
    for (auto _ : state) {
      engine::Graphics::RenderThrough(card);
      SDL_RenderFlush(renderer);
    }
    state.counters["textures"] = double(card.textures());
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  state.SetItemsProcessed(state.iterations());
}

const bool kRegistered = [] {
  for (const ScreenCase& c : Screens()) {
    for (float scale : {1.0f, 2.0f}) {
      const std::string at = std::string(c.name) + (scale == 1 ? "/1x" : "/2x");
      benchmark::RegisterBenchmark(("BM_Draw/" + at).c_str(), BM_Draw, c, scale)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("BM_EveryFrame/" + at).c_str(), BM_EveryFrame, c, scale)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("BM_Card/" + at).c_str(), BM_Card, c, scale, 0)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("BM_CardCalls/" + at).c_str(), BM_Card, c, scale, 1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
