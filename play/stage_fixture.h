#pragma once
// Stage controller tests: a clean engine, a player record for the board and
// the controller, and the scene "Stage" built from a stage record of the
// test's own (a try play of stage 1) or from a stage of the Normal table.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/utf8.h"
#include "framework/debug.h"
#include "net/web_request.h"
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

// On the plain engine there is no server: every request the scene makes
// (the sale list at its start) fails at once, in the frame it is made,
// instead of whenever a lookup of the real host gives up.
class StageTest : public StageTestOn<testkit::EngineTest> {
 protected:
  void SetUp() override {
    StageTestOn::SetUp();
    net::SetTransport([](const std::string& url, const platform::http::FormPairs&, float) {
      auto request = std::make_shared<net::ScriptedRequest>();
      request->url = url;
      request->Fail("offline");
      return std::shared_ptr<net::WebRequest>(request);
    });
  }
  void TearDown() override {
    net::SetTransport(nullptr);
    StageTestOn::TearDown();
  }
};
