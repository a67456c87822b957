#pragma once
// Stage controller tests: a clean engine, a player record for the board and
// the controller, and the scene "Stage" built from a stage record of the
// test's own (a try play of stage 1) or from a stage of the Normal table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/utf8.h"
#include "framework/debug.h"
#include "play/result_window.h"
#include "play/score.h"
#include "play/stage_scene.h"
#include "play/time_gauge.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "testing/engine_fixture.h"

// On the plain engine fixture or on one that brings more (the app shell).
template <class Base>
class StageTestOn : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    wasDebugBuild_ = Debug::isDebugBuild();
    Debug::set_isDebugBuild(true);
    BlockManager::playerDataOverride = &record;
    WorldManager::worldMode = WorldManager::Mode::Normal;
  }
  void TearDown() override {
    BlockManager::playerDataOverride = nullptr;
    Debug::set_isDebugBuild(wasDebugBuild_);
    Base::TearDown();
  }

 public:
  // A try-play record: defaults, then the given fields by offset; the board
  // string is filled with "0" to 99 cells.
  static StageData::Table Record(std::vector<std::pair<StageData::DataOffset, std::string>> fields,
                                 std::string board = "") {
    StageData::Table r = StageData::DefaultRecord();
    r[size_t(StageData::DataOffset::TimeTotal)] = "0";
    for (auto& [offset, value] : fields) r[size_t(offset)] = value;
    const size_t cells = engine::utf8::Decode(board).size();
    if (cells < 99) board.append(99 - cells, '0');
    r[size_t(StageData::DataOffset::Blocks)] = board;
    return r;
  }

 protected:
  // The scene with `record` as the stage; Create has not run.
  StageScene Build(const StageData::Table& record) {
    StageModeManager::TryFlag = true;
    StageData::TryStageData = record;
    return BuildScene();
  }
  // The scene with stage n of the Normal table.
  StageScene BuildNormal(int n) {
    WorldManager::SetStageNumber(n);
    return BuildScene();
  }
  // Build, one frame, Play, and one frame for the goal panel.
  StageModeManager* Start(const StageData::Table& record) {
    scene = Build(record);
    this->Step();
    scene.controller->Create();
    this->Step();
    return scene.controller;
  }

  SaveData::Data record;
  StageScene scene;

 private:
  StageScene BuildScene() {
    scene = BuildStageScene();
    return scene;
  }
  bool wasDebugBuild_ = false;
};

using StageTest = StageTestOn<testkit::EngineTest>;
