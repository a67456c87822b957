// Every stage the game ships has something to clear: without a goal a stage
// would clear as soon as the board settles after its first move.

#include <gtest/gtest.h>

#include <charconv>

#include "board/board_scene.h"
#include "engine/ui/ui_root.h"
#include "stages/event1_stage_data.h"
#include "stages/stage_data.h"
#include "testing/engine_fixture.h"

namespace {

using Offset = StageData::DataOffset;

// Text that does not start with a number leaves the value at 0, so an empty field counts as no
// goal.
int Field(const StageData::Table& table, int stage, Offset offset) {
  const std::string text = StageData::Field(table, stage, offset);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

class StageContentTest : public testkit::EngineTest {
 protected:
  // Both hooks are static and outlive the fixture; left set, they would lead later tests to this
  // stage's data and to a destroyed record.
  void TearDown() override {
    StageData::tryFlag = nullptr;
    BlockManager::playerDataOverride = nullptr;
    EngineTest::TearDown();
  }

  // True when stage `stage` (from 0) of `table` has a goal in its record or
  // on the board it builds.
  bool HasGoal(const StageData::Table& table, int stage) {
    // The record's fields are tested first because they are cheap; a board is built only when none
    // of them holds a goal.
    if (Field(table, stage, Offset::ScoreTotal) > 0) return true;
    for (Offset o : {Offset::ClearBlockA, Offset::ClearBlockB, Offset::ClearBlockC})
      if (Field(table, stage, o) > 0) return true;
    const int colours = Field(table, stage, Offset::BlockColorTotal);
    // Only colours the stage uses count, up to the six consecutive release fields.
    for (int i = 0; i < colours && i < 6; ++i)
      if (Field(table, stage, Offset(int(Offset::ReleaseColor1) + i)) > 0) return true;
    // Copies one stage's slice for the board to read in trial mode: stage 2 covers 2 * kTotal up
    // to, but not including, 3 * kTotal.
    StageData::TryStageData.assign(table.begin() + stage * StageData::kTotal,
                                   table.begin() + (stage + 1) * StageData::kTotal);
    StageData::tryFlag = [] { return true; };
    BlockManager::playerDataOverride = &record_;
    auto* root = engine::ui::UiRoot::Create("UI Root", 1280);
    BlockManager* b = BuildBoard(root->gameObject());
    b->Init();
    const bool goal = b->plateTotal > 0 || b->enemyTotal > 0 || b->flowerNeed > 0 ||
                      b->ribbonTotal > 0 || b->loopPlateTotal > 0 || b->cloverNeed > 0;
    engine::Destroy(root->gameObject());
    // The step lets the destroyed board go before the next stage builds its own.
    Step();
    return goal;
  }

  SaveData::Data record_;
};

TEST_F(StageContentTest, EveryStageOfEveryTableHasAGoal) {
  const std::pair<const char*, const StageData::Table*> tables[] = {
      {"Normal", &StageData::data()},        {"Event1 0", &Event1StageData::data0},
      {"Event1 1", &Event1StageData::data1}, {"Event1 2", &Event1StageData::data2},
      {"Event1 3", &Event1StageData::data3}, {"Event1 4", &Event1StageData::data4},
  };
  for (const auto& [name, table] : tables) {
    // An empty table would otherwise pass with nothing checked.
    ASSERT_GT(StageData::StageCount(*table), 0) << name;
    for (int s = 0; s < StageData::StageCount(*table); ++s)
      EXPECT_TRUE(HasGoal(*table, s)) << name << " stage " << s + 1;
  }
}

}  // namespace
