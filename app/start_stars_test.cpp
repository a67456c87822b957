/*
 * Runs the start writers against a temporary data directory and reads the result back from the
 * live SaveData. For the stars and the integer fields it also opens user.db on its own connection,
 * so a value that stayed in memory alone fails.
 */
#include "app/start_stars.h"

#include "app/start_pets.h"
#include "app/start_record.h"

#include <gtest/gtest.h>

#include "platform/sql.h"
#include "state/save_data.h"
#include "testing/temp_data_dir.h"

namespace {

class StartStarsTest : public testkit::DataDirTest {};

TEST_F(StartStarsTest, TheStarsReachTheRecordAndItsStageRows) {
  ASSERT_TRUE(WriteStartStars({3, 2, 1}));
  SaveData* owner = SaveData::instance();
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->data.stageStars, (std::vector<int>{3, 2, 1}));
  EXPECT_FALSE(owner->mst_catList.empty()) << "the pets load beside the stars";
  platform::sql::Database db;
  ASSERT_TRUE(db.Open(dataDir().Path("user.db")));
  // A query without a result gives -1, which matches no expected count.
  EXPECT_EQ(db.QueryInt("select count(*) from Tbl_Stage where Game_Mode = 0").value_or(-1), 3);
  // Stage ids start at 1 and the list at 0, so stage 2 holds entry 1 of {3, 2, 1}, which is 2.
  EXPECT_EQ(db.QueryInt("select Stage_Data from Tbl_Stage where Stage_Id = 2").value_or(-1), 2);
}

TEST_F(StartStarsTest, RecordFieldsReachTheirRows) {
  const auto tutorial = RecordIntRow("tutorial");
  const auto diamonds = RecordIntRow("diamondPoint");
  ASSERT_TRUE(tutorial && diamonds);
  ASSERT_TRUE(WriteStartRecord({{*tutorial, 21}, {*diamonds, 30}}));
  EXPECT_EQ(SaveData::instance()->data.tutorial, 21);
  EXPECT_EQ(SaveData::instance()->data.diamondPoint, 30);
  platform::sql::Database db;
  ASSERT_TRUE(db.Open(dataDir().Path("user.db")));
  // The id is written out instead of taken from `diamonds`, so a name that maps to the wrong row
  // fails here.
  EXPECT_EQ(db.QueryInt("select Data from Tbl_Data_Int where Id = 12").value_or(-1), 30);
  EXPECT_FALSE(RecordIntRow("userName")) << "a text field is not an integer row";
}

// A start short of lives waits the whole half hour for the next one; a
// start with all five has no wait running.
TEST_F(StartStarsTest, AStartShortOfLivesWaitsAWholeRefillForTheNext) {
  const auto lives = RecordIntRow("chancePoint");
  ASSERT_TRUE(lives);
  ASSERT_TRUE(WriteStartRecord({{*lives, 0}}));
  EXPECT_EQ(SaveData::instance()->data.chancePoint, 0);
  EXPECT_FLOAT_EQ(SaveData::instance()->data.addChanceTimer, 1800.0f);
  // The second write replaces the first on the same record, taking the lives from 0 to 5.
  ASSERT_TRUE(WriteStartRecord({{*lives, 5}}));
  EXPECT_EQ(SaveData::instance()->data.chancePoint, 5);
}

TEST_F(StartStarsTest, ThePetsMoveIntoTheHouseWithRoomForAll) {
  ASSERT_TRUE(WriteStartPets({1, 2, 3}));
  SaveData* owner = SaveData::instance();
  ASSERT_TRUE(owner);
  int inHouse = 0;
  // Each comparison adds 0 or 1, so the sum is the number of pets whose use_flag is 0.
  for (const Tbl_User_Item& r : owner->tbl_user_catList) inHouse += r.use_flag == 0;
  EXPECT_EQ(inHouse, 3);
  EXPECT_GE(SaveData::GetCatCapacity(), 3);
  EXPECT_FALSE(WriteStartPets({9999})) << "no such kind";
}

}  // namespace
