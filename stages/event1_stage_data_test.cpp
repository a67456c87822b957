/*
 * Checks that the table number picks the right table, out-of-range numbers included, and that one
 * known stage reads back field by field.
 */
#include "stages/event1_stage_data.h"

#include <gtest/gtest.h>

#include "stages/stage_data.h"
#include "testing/engine_fixture.h"

namespace {

class Event1StageDataTest : public testkit::EngineTest {};

TEST_F(Event1StageDataTest, TableNumberSelectsTheTable) {
  const struct {
    int no;
    const std::vector<std::string>* table;
    int total;
  } cases[] = {{0, &Event1StageData::data0, 30},  {5, &Event1StageData::data0, 30},
               {-1, &Event1StageData::data0, 30}, {1, &Event1StageData::data1, 50},
               {3, &Event1StageData::data3, 50},  {4, &Event1StageData::data4, 50}};
  for (const auto& c : cases) {
    Event1StageData::EventDataNo = c.no;
    // Compares addresses, not contents, so an equal copy or another table with the same records
    // would fail; the 5 and -1 cases show the fallback to data0.
    EXPECT_EQ(&Event1StageData::GetEventData(), c.table) << c.no;
    EXPECT_EQ(Event1StageData::stageTotal(), c.total) << c.no;
  }
}

TEST_F(Event1StageDataTest, SecondStageOfTheFirstTableIsTimed) {
  using O = StageData::DataOffset;
  const auto& t = Event1StageData::data0;
  // Index 1 is the second stage, since Field counts from 0; its texts start at 17.
  EXPECT_EQ(StageData::Field(t, 1, O::TouchTotal), "0");
  EXPECT_EQ(StageData::Field(t, 1, O::TimeTotal), "60");
  EXPECT_EQ(StageData::Field(t, 1, O::ScoreTotal), "6000");
  EXPECT_EQ(StageData::Field(t, 1, O::Star1), "7000");
  EXPECT_EQ(StageData::Field(t, 1, O::Star2), "10000");
}

}  // namespace
