#pragma once
// Tests of a stage's result: the scene "Stage" as the game builds it, a
// player record on an in-memory database, the loopback game server behind
// the logs, and the scenes the routes back load, recorded.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/scenes.h"
#include "framework/global.h"
#include "play/result_window.h"
#include "play/score.h"
#include "play/stage_scene.h"
#include "play/time_gauge.h"
#include "shell/game_server_fixture.h"
#include "stages/stage_data.h"
#include "stages/stage_data_extra.h"
#include "stages/world_manager.h"

class StageResultTest : public GameServerTest {
 protected:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    GameServerTest::SetUp();
    owner = MakeOwner();
    // The record and its database live through the scene loads of the routes back.
    engine::DontDestroyOnLoad(owner->gameObject());
    engine::DontDestroyOnLoad(access->gameObject());
    Global::deviceId = "dev-1";
    // Levels by town experience: level 1 from 0, 2 from 10, 3 from 20.
    for (int id = 1; id <= 3; ++id) {
      Mst_User_Level row;
      row.id = id;
      row.exp = (id - 1) * 10;
      owner->userLevelList.push_back(row);
    }
    for (const char* scene : {"Cage", "Stage", "CreateStage"})
      engine::Scenes::Register(scene, [] {});
    loadedId = engine::Scenes::AddSceneLoaded(
        [this](const std::string& name, engine::LoadSceneMode) { loaded.push_back(name); });
  }
  void TearDown() override {
    engine::Scenes::RemoveSceneLoaded(loadedId);
    GameServerTest::TearDown();
  }

  // Stage n of the Normal world, started as the window before it would.
  StageModeManager* Play(int stage) {
    if (scene.root) {
      engine::Destroy(scene.root->gameObject());
      Step();
    }
    WorldManager::worldMode = WorldManager::Mode::Normal;
    WorldManager::SetStageNumber(stage);
    scene = BuildStageScene();
    c = scene.controller;
    Step();
    c->Create();
    Step();
    return c;
  }
  // The first n stages cleared with these stars.
  void Cleared(std::vector<int> stars) { owner->data.stageStars = std::move(stars); }
  void SetLevel(int level) { owner->data.trainingExp = (level - 1) * 10; }
  void SetScore(int value) { c->score->currentValue = value; }
  // Clears the playing stage with a score that earns `stars`.
  void ClearWith(int stars) {
    using Offset = StageData::DataOffset;
    const int n = c->stageNo;
    SetScore(stars == 3 ? Line(n, Offset::Star2) : stars == 2 ? Line(n, Offset::Star1) : 1);
    c->resultFlag = true;
    c->OpenClear();
  }
  int Line(int stage, StageData::DataOffset offset) {
    return std::stoi(WorldManager::GetStageData(stage - 1, offset));
  }

  // The requests to `path` once `n` have arrived.
  std::vector<testkit::LoggedRequest> Sent(const std::string& path, size_t n) {
    StepUntil([&] { return game.server().RequestsTo(path).size() >= n; });
    return game.server().RequestsTo(path);
  }
  // Lets requests still on their way arrive, then the ones to `path`.
  std::vector<testkit::LoggedRequest> SentAfterAWhile(const std::string& path) {
    for (int i = 0; i < 20; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return game.server().RequestsTo(path);
  }
  static std::string Value(const Pairs& form, const std::string& key) {
    for (const auto& [k, v] : form)
      if (k == key) return v;
    return "<none>";
  }
  std::string CoinText(size_t row) { return c->getCoinLabelList[row]->text(); }
  bool CoinShown(size_t row) { return c->getCoinObjectList[row]->activeSelf(); }

  SaveData* owner = nullptr;
  StageScene scene;
  StageModeManager* c = nullptr;
  std::vector<std::string> loaded;
  int loadedId = 0;
};
