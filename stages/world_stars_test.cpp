/*
 * Checks star lists, names, server ids and world switching against a live player record and its
 * database. The fixture creates the owner that SaveData::instance() returns, and the star
 * functions work on that owner's lists. Most tests set worldMode directly, call WorldManager, then
 * look at the owner's lists, the Tbl_Stage rows or both. Saving is checked from list to row;
 * loading is checked the other way, from rows put in place beforehand.
 */
#include "engine/core/scenes.h"
#include "framework/global.h"
#include "stages/event1_stage_data.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/save_data_fixture.h"

namespace {

using Mode = WorldManager::Mode;

class WorldManagerStarsTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    owner = MakeOwner();
    // The tests compare against this owner's lists, so it must be the live record. A fatal failure
    // here keeps the test body from running.
    ASSERT_EQ(SaveData::instance(), owner);
  }
  // These values are class-wide and not part of the owner, so they are put back by hand before the
  // base fixture tears down.
  void TearDown() override {
    StageData::NotUpdateFlag = false;
    StageData::set_EndlessEventFlag(false);
    Global::deviceId.clear();
    SaveDataTest::TearDown();
  }
  // Stores one result, with the mode as its enum number: Row(7, 2, 3) means 3 stars on stage 2 of
  // Thursday. A failed ASSERT leaves only this helper, so the calling test would carry on.
  void Row(int mode, int stage, int stars) {
    ASSERT_TRUE(
        db.Execute("INSERT INTO Tbl_Stage (Game_Mode, Stage_Id, Stage_Data) VALUES (?, ?, ?)",
                   {mode, stage, stars}));
  }
  SaveData* owner = nullptr;
};

TEST_F(WorldManagerStarsTest, EveryWorldHasItsListAndName) {
  struct Case {
    Mode mode;
    std::vector<int>* list;
    const char* name;
  } cases[] = {
      {Mode::Normal, nullptr, "Stage"},
      {Mode::Difficult, &owner->stageStarsData.difficult, "DifficultStage"},
      {Mode::Event1, &owner->stageStarsData.eventStage1, "EventStage"},
      {Mode::Saturday_Sunday, &owner->stageStarsData.saturday_sunday, "SundayEventStage"},
      {Mode::Monday, &owner->stageStarsData.monday, "MondayEventStage"},
      {Mode::Tuesday, &owner->stageStarsData.tuesday, "TuesdayEventStage"},
      {Mode::Wednesday, &owner->stageStarsData.wednesday, "WednesdayEventStage"},
      {Mode::Thursday, &owner->stageStarsData.thursday, "ThursdayEventStage"},
      {Mode::Friday, &owner->stageStarsData.friday, "FridayEventStage"},
  };
  // Normal's list sits in owner->data, apart from the other eight in stageStarsData.
  cases[0].list = &owner->data.stageStars;
  for (const Case& c : cases) {
    WorldManager::worldMode = c.mode;
    // Compares addresses, not contents: callers get the record's own list, so their changes reach
    // the record.
    EXPECT_EQ(WorldManager::GetStageStars(), c.list) << c.name;
    EXPECT_EQ(WorldManager::GetStageName(), c.name);
    EXPECT_EQ(WorldManager::GetBackgroundSpriteName(), "bg_3");
  }
  // One past Friday (8), so no world matches. Each function has its own answer for this: null, -1,
  // "error", the empty text or false.
  WorldManager::worldMode = Mode(9);
  EXPECT_EQ(WorldManager::GetStageStars(), nullptr);
  EXPECT_EQ(WorldManager::GetStageStarsCount(), -1);
  EXPECT_EQ(WorldManager::getStageStarsNum(), -1);
  EXPECT_EQ(WorldManager::GetStageName(), "error");
  EXPECT_EQ(WorldManager::GetBackgroundSpriteName(), "");
  EXPECT_FALSE(WorldManager::SaveStarData({1}, 1, 1));
}

TEST_F(WorldManagerStarsTest, NumbersOutsideTheTabledWorlds) {
  StageData::stageNumber = 5;
  StageData::worldNumber = 2;
  // Both worlds stand on stage 5, so only the offset separates their server ids: 5 for Normal, 5 +
  // 10000 = 10005 for Event1.
  Event1StageData::stageNumber = 5;
  Event1StageData::worldNumber = 1;
  struct Case {
    Mode mode;
    int stage, world, server;
  } cases[] = {{Mode::Normal, 5, 2, 5},
               {Mode::Event1, 5, 1, 10005},
               {Mode::Difficult, -1, -1, -1},
               {Mode::Thursday, -1, -1, -1}};
  for (const Case& c : cases) {
    WorldManager::worldMode = c.mode;
    EXPECT_EQ(WorldManager::GetStageNumber(), c.stage) << int(c.mode);
    EXPECT_EQ(WorldManager::GetWorldNumber(), c.world) << int(c.mode);
    EXPECT_EQ(WorldManager::GetStageNumberAsServer(), c.server) << int(c.mode);
  }
  WorldManager::worldMode = Mode::Normal;
  EXPECT_EQ(WorldManager::GetStageTotal(), StageData::stageTotal());
  WorldManager::worldMode = Mode::Difficult;
  EXPECT_EQ(WorldManager::GetStageTotal(), -1);
  // The world is still Difficult, which has no world number, so the 9 is dropped and Normal's 2
  // stays.
  WorldManager::SetWorldNumber(9);
  EXPECT_EQ(StageData::worldNumber, 2);
}

TEST_F(WorldManagerStarsTest, ServerIdOfAnEndlessEventByFamily) {
  StageData::set_EndlessEventFlag(true);
  auto& h = WorldManager::Hooks();
  // Every family answers 12, so the result shows just the offset added: none for the plain event,
  // 1000 for weekly or battle, 3000 for guild. The flags below are raised one on top of another,
  // which also fixes the precedence: guild beats weekly, and battle beats guild.
  h.eventId = h.weeklyEventId = h.battleEventId = h.guildEventId = [] { return 12; };
  // The hooks capture these locals by reference, so flipping one changes the next call without
  // registering again.
  bool battle = false, guild = false, weekly = false;
  h.battleFlag = [&] { return battle; };
  h.guildFlag = [&] { return guild; };
  h.weeklyEvent = [&] { return weekly; };
  EXPECT_EQ(WorldManager::GetStageNumberAsServer(), 12);
  weekly = true;
  EXPECT_EQ(WorldManager::GetStageNumberAsServer(), 1012);
  guild = true;
  EXPECT_EQ(WorldManager::GetStageNumberAsServer(), 3012);
  battle = true;
  EXPECT_EQ(WorldManager::GetStageNumberAsServer(), 1012);
  engine::Engine::Reset();  // the hooks go with it
  // Set again so that the call takes the endless-event path after the reset. With no hooks the
  // family flags read false and the id is -1.
  StageData::set_EndlessEventFlag(true);
  EXPECT_EQ(WorldManager::GetStageNumberAsServer(), -1);
}

TEST_F(WorldManagerStarsTest, SavingStarsStoresTheWorldsRow) {
  WorldManager::worldMode = Mode::Normal;
  // The whole list is replaced, while only stage 3's row is named for storing. The count is then 3
  // and the sum 3 + 2 + 3 = 8.
  EXPECT_TRUE(WorldManager::SaveStarData({3, 2, 3}, 3, 3));
  EXPECT_EQ(WorldManager::GetStageStarsCount(), 3);
  EXPECT_EQ(WorldManager::getStageStarsNum(), 8);
  EXPECT_EQ(WorldManager::getStageStarsNumAll(), 8);

  WorldManager::worldMode = Mode::Thursday;
  EXPECT_TRUE(WorldManager::SaveStarData({2}, 1, 2));
  EXPECT_EQ(owner->stageStarsData.thursday, std::vector<int>{2});
  EXPECT_EQ(Count("SELECT Stage_Data FROM Tbl_Stage WHERE Game_Mode = 7 AND Stage_Id = 1"), 2);

  // The difficult world stores even while the play counts for nothing.
  WorldManager::worldMode = Mode::Difficult;
  StageData::NotUpdateFlag = true;
  EXPECT_TRUE(WorldManager::SaveStarData({1}, 1, 1));
  EXPECT_EQ(Count("SELECT count(*) FROM Tbl_Stage WHERE Game_Mode = 1"), 1);

  // An endless event in the normal world changes nothing.
  WorldManager::worldMode = Mode::Normal;
  // NotUpdateFlag is still set from the step above. The call reports success, yet both the
  // four-entry list and the row for stage 4 are dropped, so the count stays 3.
  EXPECT_TRUE(WorldManager::SaveStarData({1, 1, 1, 1}, 4, 1));
  EXPECT_EQ(WorldManager::GetStageStarsCount(), 3);
  EXPECT_EQ(Count("SELECT count(*) FROM Tbl_Stage WHERE Game_Mode = 0 AND Stage_Id = 4"), 0);
}

TEST_F(WorldManagerStarsTest, LoadedStarsLandOnTheirStages) {
  // Each row lands at Stage_Id - 1, whatever the insertion order: stage 3 at index 2, stage 1 at
  // index 0, stage 5 at index 4. Stages 2 and 4 have no row and hold 0, which gives {3, 0, 1, 0,
  // 2}.
  Row(0, 3, 1);
  Row(0, 1, 3);  // out of order
  Row(0, 5, 2);  // stage 4 has no row
  // Id 0 would mean index -1, so such a row must be dropped before it is used as a position.
  Row(0, 0, 3);  // damaged ids are skipped
  Row(0, -4, 3);
  Row(7, 2, 3);
  Row(1, 1, 2);
  // The stored row for this world says 2 stars, so a list still holding 1 proves that the load
  // left it alone.
  owner->stageStarsData.difficult = {1};  // a list with entries stays
  WorldManager::LoadStageData();
  EXPECT_EQ(owner->data.stageStars, (std::vector<int>{3, 0, 1, 0, 2}));
  EXPECT_EQ(owner->stageStarsData.thursday, (std::vector<int>{0, 3}));
  EXPECT_EQ(owner->stageStarsData.difficult, std::vector<int>{1});
  EXPECT_TRUE(Logged("stage id 0 skipped"));
}

TEST_F(WorldManagerStarsTest, TheRecordLoadRunsTheStarStep) {
  Row(2, 1, 3);
  // Must come before Load(), which runs the registered step. LoadStageData is not called directly
  // here, so the filled list shows that the registration works.
  WorldManager::RegisterStarStep();
  owner->Load();
  EXPECT_EQ(owner->stageStarsData.eventStage1, std::vector<int>{3});
}

TEST_F(WorldManagerStarsTest, SwitchingWorldsAndBack) {
  std::vector<std::string> loads;
  // Takes the place of the engine's scene loading and records the names, so each switch can be
  // counted.
  WorldManager::Hooks().loadScene = [&](const std::string& s) { loads.push_back(s); };
  WorldManager::worldMode = Mode::Normal;
  WorldManager::SetWorld(Mode::Event1);
  EXPECT_EQ(WorldManager::worldMode, Mode::Event1);
  EXPECT_TRUE(StageData::OldMapEventFlag());
  WorldManager::SetPrevWorld();
  EXPECT_EQ(WorldManager::worldMode, Mode::Normal);
  EXPECT_FALSE(StageData::OldMapEventFlag());
  EXPECT_EQ(WorldManager::prevWorldMode, Mode::Event1);
  // Going back swaps the current and previous worlds instead of clearing the previous one, so a
  // second call returns to Event1.
  WorldManager::SetPrevWorld();
  EXPECT_EQ(WorldManager::worldMode, Mode::Event1);
  EXPECT_EQ(loads,
            (std::vector<std::string>{"StageSelect000", "StageSelect000", "StageSelect000"}));
}

TEST_F(WorldManagerStarsTest, TestersOnlyInDevelopmentBuilds) {
  WorldManager::debugDeviceIdList = {"tester"};
  Global::deviceId = "tester";
  owner->data.stageStars = {3};
  Debug::set_isDebugBuild(false);
  WorldManager::InitDebugDevice();
  EXPECT_FALSE(WorldManager::DebugUser);
  EXPECT_EQ(owner->data.stageStars, std::vector<int>{3});
  Debug::set_isDebugBuild(true);
  WorldManager::InitDebugDevice();
  EXPECT_TRUE(WorldManager::DebugUser);
  // The single entry {3} has grown to one entry for each stage of the Normal table.
  EXPECT_EQ(int(owner->data.stageStars.size()), StageData::stageTotal());
  EXPECT_EQ(owner->data.playLockStage, 10000);
  EXPECT_EQ(owner->data.chancePoint, 1000);
  // The tester state is worked out again on each call, so another device id turns it off even in a
  // development build.
  Global::deviceId = "player";
  WorldManager::InitDebugDevice();
  EXPECT_FALSE(WorldManager::DebugUser);
}

}  // namespace
