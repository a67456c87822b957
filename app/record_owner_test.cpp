/*
 * Runs the start scene against a data directory and checks the live objects as well as the rows
 * that reach user.db. The fixture registers the scenes, and the tests load "Start" before stepping
 * or calling RunHeadless, whose closing quit makes the components save.
 */
#include <gtest/gtest.h>

#include "app/runner.h"
#include "framework/java_stand_ins.h"
#include "platform/sql.h"
#include "shell/main_manager.h"
#include "shell/shell_scenes.h"
#include "state/game_databases.h"
#include "state/save_data.h"
#include "testing/temp_data_dir.h"

namespace {

class StartSceneAppTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    RegisterScenes();
  }
  // Kept apart from SetUp because the two-run test calls it again after Engine::Reset.
  static void RegisterScenes() {
    JavaStandIns::Install();
    RegisterShellScenes();
  }
  // Opens the file afresh, so it counts what was saved, not what is in memory. A failed open or
  // query gives -1, which can't be mistaken for an empty table.
  int64_t Rows(const char* table) {
    platform::sql::Database db;
    if (!db.Open(dataDir().Path("user.db"))) return -1;
    return db.QueryInt(std::string("select count(*) from ") + table).value_or(-1);
  }
};

TEST_F(StartSceneAppTest, OwnerAndManagerLiveThroughSceneLoadsAndAHeadlessRunEndsWithASave) {
  engine::Scenes::LoadScene("Start");
  Step();
  SaveData* owner = SaveData::instance();
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->oRMAccess, GameDatabases::Access());
  EXPECT_EQ(owner->oRMAccessMst, GameDatabases::AccessMst());
  ASSERT_NE(MainManager::instance(), nullptr);
  EXPECT_EQ(owner->mainManager, static_cast<RecordShell*>(MainManager::instance()));
  EXPECT_TRUE(owner->mainManager->catFlag());
  EXPECT_FALSE(owner->mstItemList.empty());
  // The starting recipes' new mark saves the record at the first load.
  EXPECT_EQ(Rows("Tbl_Data_Int"), 141);

  Step(120);
  // The same pointer, not merely a non-null one: a replaced owner would fail here.
  EXPECT_EQ(SaveData::instance(), owner);

  AppOptions options;
  options.headless = true;
  options.frames = 2;
  EXPECT_EQ(RunHeadless(options), 0);
  EXPECT_EQ(Rows("Tbl_Data_Int"), 141);
  EXPECT_EQ(Rows("Tbl_Data_Str"), 31);
}

TEST_F(StartSceneAppTest, TwoRunsLeaveOneSetOfDefaultTownRows) {
  for (int run = 0; run < 2; ++run) {
    AppOptions options;
    options.headless = true;
    options.frames = 5;
    engine::Scenes::LoadScene("Start");
    ASSERT_EQ(RunHeadless(options), 0);
    // A second process: nothing but the data directory carries over.
    engine::Engine::Reset();
    RegisterScenes();
  }
  platform::sql::Database db;
  ASSERT_TRUE(db.Open(dataDir().Path("user.db")));
  // Counts the rows of one category after both runs. Defaults inserted again by the second run
  // would show as doubled counts, such as 2 kitchens or 560 obstacles.
  auto count = [&](int category) {
    return db.QueryInt("select count(*) from Tbl_User_Item where category_id = ?", {category})
        .value_or(-1);
  };
  EXPECT_EQ(count(2), 1);    // kitchen
  EXPECT_EQ(count(3), 1);    // table
  EXPECT_EQ(count(4), 280);  // obstacles
  EXPECT_EQ(count(5), 5);    // starting decorations
  EXPECT_EQ(count(10), 4);   // request slots
}

}  // namespace
