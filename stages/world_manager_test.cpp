/*
 * Checks which stage number and which stage table apply as the world and the special-play flags
 * change. The tests assign the class-wide statics and the tryFlag hook directly instead of going
 * through SetWorld, so no scene load takes part.
 */
#include "stages/world_manager.h"

#include <gtest/gtest.h>

#include "stages/event1_stage_data.h"
#include "stages/stage_data.h"
#include "testing/engine_fixture.h"

namespace {

using Mode = WorldManager::Mode;
using Offset = StageData::DataOffset;

class WorldManagerTest : public testkit::EngineTest {
 protected:
  // Both hooks are class-wide, so a lambda left in one would put later tests into special play.
  void TearDown() override {
    StageData::tryFlag = nullptr;
    StageData::createFlag = nullptr;
    EngineTest::TearDown();
  }
};

TEST_F(WorldManagerTest, StageNumberByWorld) {
  // The two worlds get different numbers, so an answer of 12 or 4 shows which static was read.
  StageData::stageNumber = 12;
  Event1StageData::stageNumber = 4;
  struct Case {
    Mode mode;
    int number;
  };
  for (Case c : {Case{Mode::Normal, 12}, Case{Mode::Event1, 4}, Case{Mode::Difficult, -1},
                 Case{Mode::Monday, -1}}) {
    WorldManager::worldMode = c.mode;
    EXPECT_EQ(WorldManager::GetStageNumber(), c.number) << int(c.mode);
  }
  WorldManager::worldMode = Mode::Difficult;
  EXPECT_EQ(WorldManager::GetStageData(), nullptr);
  EXPECT_EQ(WorldManager::GetStageData(0, Offset::Blocks), "");
}

TEST_F(WorldManagerTest, SpecialPlayReadsItsOneRecord) {
  StageData::stageNumber = 12;
  StageData::tryFlag = [] { return true; };
  EXPECT_EQ(WorldManager::GetStageNumber(), 1);
  EXPECT_EQ(WorldManager::GetStageData(), &StageData::TryStageData);
  EXPECT_EQ(WorldManager::GetStageData(0, Offset::TimeTotal), "60");
  StageData::set_EndlessEventFlag(true);  // the endless record comes first
  EXPECT_EQ(WorldManager::GetStageData(), &StageData::endlessEventStageData);
  // With the try hook gone, the endless flag alone still gives 1 instead of the stored 12.
  StageData::tryFlag = nullptr;
  EXPECT_EQ(WorldManager::GetStageNumber(), 1);
  // Past the table: the empty text, not a read past its end.
  EXPECT_EQ(WorldManager::GetStageData(5, Offset::Blocks), "");
}

}  // namespace
