#pragma once
// A game screen as the binary starts it, for benchmarks: on a data
// directory of its own, the game's scenes registered, `stage` of the Normal
// world played at once when above 0, stepped until loaded and at rest;
// `prepare` runs before the scene loads (a record to start from).
//
//   bench::GameScreen screen("Stage", 1);
//   if (!screen.ok()) state.SkipWithError("scene not reached");

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/game_scenes.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "framework/java_stand_ins.h"
#include "select/play_lock_timer.h"
#include "select/ready_window.h"
#include "stages/world_manager.h"

namespace bench {

class GameScreen {
 public:
  GameScreen(const std::string& scene, int stage, int settleFrames = 180,
             const std::function<void()>& prepare = {}) {
    char dir[] = "/tmp/pelorin_screen_XXXXXX";
    if (!mkdtemp(dir)) return;
    dir_ = dir;
    setenv("PELORIN_DATA_DIR", dir, 1);
    setenv("PELORIN_ASSETS", PELORIN_BENCH_ASSETS, 0);
    engine::log::SetEcho(false);
    engine::Engine::Reset();
    JavaStandIns::Install();
    RegisterGameScenes();
    RegisterPlayLockTimer();
    if (stage > 0) {
      WorldManager::worldMode = WorldManager::Mode::Normal;
      WorldManager::SetStageNumber(stage);
      ReadyWindow::SameStage() = stage;
      ReadyWindow::PlayOnFirstFrame() = true;
    }
    if (prepare) prepare();
    engine::Scenes::LoadScene(scene);
    engine::Engine::StepFrames(settleFrames, engine::Engine::kFixedStep);
    ok_ = engine::Scenes::GetActiveSceneName() == scene;
  }
  ~GameScreen() {
    engine::Engine::Reset();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;
  bool ok() const { return ok_; }

 private:
  std::string dir_;
  bool ok_ = false;
};

}  // namespace bench
