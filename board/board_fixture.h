#pragma once
// Board tests: a clean engine, the board the scene builder makes, a stage
// record of the test's own (played as a try play, so the board reads stage
// 1 of it), a player record for the booster stocks and a stage double.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_scene.h"
#include "engine/core/utf8.h"
#include "engine/ui/ui_root.h"
#include "framework/debug.h"
#include "stages/stage_data.h"
#include "testing/engine_fixture.h"

class StageDouble : public BoardStageController {
 public:
  bool result = false;
  int plus = 0;
  bool init = false;
  int total = 0;
  int value = 0;
  int shown = -1;
  bool colorFlower = false;
  bool resultFlag() const override { return result; }
  int restTouchPlus() const override { return plus; }
  void set_restTouchPlus(int v) override { plus = v; }
  bool restTouchInit() const override { return init; }
  int restTouchTotal() const override { return total; }
  int restTouchValue() const override { return value; }
  void set_restTouch(int v) override { shown = v; }
  void set_ColorFlower(bool on) override { colorFlower = on; }
  engine::ui::SpriteWidget* flowerSprite() const override { return nullptr; }
};

class BoardTest : public testkit::EngineTest {
 protected:
  using Type = BlockManager::Type;

  void SetUp() override {
    EngineTest::SetUp();
    wasDebugBuild_ = Debug::isDebugBuild();
    Debug::set_isDebugBuild(true);
    BlockManager::playerDataOverride = &record;
  }
  void TearDown() override {
    StageData::tryFlag = nullptr;
    Debug::set_isDebugBuild(wasDebugBuild_);
    EngineTest::TearDown();
  }

  // A board built from a try-play record: `board` is the board string, the
  // other fields as given (fields 0, 6, 7, 8, 9).
  BlockManager* Build(std::string boardString, std::vector<std::string> fields = {}) {
    StageData::Table record = StageData::DefaultRecord();
    const int at[] = {0, 6, 7, 8, 9};
    for (size_t i = 0; i < fields.size() && i < 5; ++i) record[size_t(at[i])] = fields[i];
    record[16] = std::move(boardString);
    StageData::TryStageData = record;
    StageData::tryFlag = [] { return true; };
    return MakeBoard();
  }
  BlockManager* MakeBoard() {
    auto* root = engine::ui::UiRoot::Create("UI Root", 1280);
    BlockManager* b = BuildBoard(root->gameObject());
    b->stageModeManager = &stage;
    b->Init();
    return b;
  }
  // `head` (cell codes from the top-left) followed by "0" up to 99 cells.
  static std::string Fill(std::string head) {
    const size_t cells = engine::utf8::Decode(head).size();
    if (cells < 99) head.append(99 - cells, '0');
    return head;
  }
  static Block* At(BlockManager* b, int x, int y) { return b->blocks[size_t(y)][size_t(x)]; }

  SaveData::Data record;
  StageDouble stage;

 private:
  bool wasDebugBuild_ = false;
};
