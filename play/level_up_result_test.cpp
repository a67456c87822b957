/*
 * Plays a stage to its clear over three in-memory level rows and checks how the level meter, the
 * level-up window and the end of the result follow each other. The tests give earlier stars with
 * Cleared, start the stage with Play, clear it with ClearWith and step nine seconds before reading
 * anything. Where a window has opened, its Close button is pressed through Click, and endFlag
 * tells whether the result has ended or still waits.
 */
#include <gtest/gtest.h>

#include "play/level_meter.h"
#include "play/level_up_manager.h"
#include "play/stage_result_fixture.h"
#include "shell/touch_message.h"
#include "state/orm_access_mst.h"

namespace {

// The result of a Normal stage over level rows: level 2 from 10 stars with
// 540 coins, level 3 from 30.
class LevelMeterResultTest : public StageResultTest {
 protected:
  void SetUp() override {
    StageResultTest::SetUp();
    ASSERT_TRUE(mstDb.OpenMemory());
    ASSERT_TRUE(mstDb.ExecuteScript(
        "CREATE TABLE mst_level (id INTEGER PRIMARY KEY, star INTEGER, item_type INTEGER,"
        " item_num INTEGER);"
        "INSERT INTO mst_level VALUES (1, 0, 2, 520), (2, 10, 2, 540), (3, 30, 1, 5);"));
    auto* mst = engine::GameObject::Create("DBManagerMst")->AddComponent<ORMAccessMst>();
    // owner is handed this component below, so its object has to outlast a scene load.
    engine::DontDestroyOnLoad(mst->gameObject());
    mst->dbManager = &mstDb;
    owner->oRMAccessMst = mst;
    owner->data.level = 1;
  }
  // The base tears down first, while the database the accessor points to is still open.
  void TearDown() override {
    StageResultTest::TearDown();
    mstDb.Close();
  }
  void Click(MessageWindow* window, const char* button) {
    window->window->transform().Find(button)->gameObject()->GetComponent<TouchMessage>()->OnClick();
  }
  platform::sql::Database mstDb;
};

TEST_F(LevelMeterResultTest, AFirstClearReachingTheNextLevelOpensTheGrantAndItsOkEndsTheResult) {
  Cleared({3, 3, 1});  // 7 stars: 3 short of level 2
  Play(4);
  owner->data.chancePoint = 3;
  const int coins = owner->data.coinNum;
  // Three stars on stage 4 bring the 7 to 10, exactly the star value of the level 2 row.
  ClearWith(3);
  LevelUpManager* manager = c->levelUpManager.get();
  ASSERT_TRUE(manager->levelUp);
  StepSeconds(9);  // stars, the flight to the meter, its fill, the window's opening

  EXPECT_TRUE(manager->levelUpWindow->openFlag());
  EXPECT_TRUE(manager->activeFalsePanel->activeSelf());
  EXPECT_EQ(manager->levelText->text(), "1\u3000\u2192\u30002");
  EXPECT_EQ(manager->itemNumText->text(), "x 540");
  EXPECT_EQ(owner->data.level, 2);
  // A lower bound, so coins paid for the clear itself do not upset the check of the 540 from the
  // level row.
  EXPECT_GE(owner->data.coinNum, coins + 540);
  EXPECT_EQ(owner->data.chancePoint, 5);
  EXPECT_FALSE(c->endFlag);  // the result waits for the window

  Click(manager->levelUpWindow.get(), "Close");
  StepSeconds(1);
  EXPECT_FALSE(manager->levelUpWindow->openFlag());
  EXPECT_FALSE(manager->levelUpUnlockWindow->openFlag());  // no notice listed
  EXPECT_TRUE(c->endFlag);
  EXPECT_FALSE(manager->activeFalsePanel->activeSelf());
}

TEST_F(LevelMeterResultTest, ANoticeOfTheNewLevelTakesOverTheEndOfTheResult) {
  Cleared({3, 3, 1});
  Play(4);
  LevelUpManager* manager = c->levelUpManager.get();
  LevelUpManager::LevelUnlock row;
  row.level = 2;
  row.text = "unlock";
  // A single row for the level being reached is what makes Close lead on to the unlock window.
  manager->levelUnlockList = {row};
  ClearWith(3);
  StepSeconds(9);
  ASSERT_TRUE(manager->levelUpWindow->openFlag());

  Click(manager->levelUpWindow.get(), "Close");
  StepSeconds(1);
  EXPECT_FALSE(manager->levelUpWindow->openFlag());
  EXPECT_TRUE(manager->levelUpUnlockWindow->openFlag());
  EXPECT_FALSE(c->endFlag);  // the notice is still up

  Click(manager->levelUpUnlockWindow.get(), "Close");
  StepSeconds(1);
  EXPECT_TRUE(c->endFlag);
  EXPECT_FALSE(manager->activeFalsePanel->activeSelf());
}

TEST_F(LevelMeterResultTest, AClearShortOfTheNextLevelEndsWithoutTheWindow) {
  Cleared({3, 1});  // 4 + 3 stays short of 10
  Play(3);
  ClearWith(3);
  StepSeconds(9);
  EXPECT_FALSE(c->levelUpManager->levelUp);
  EXPECT_FALSE(c->levelUpManager->levelUpWindow->openFlag());
  EXPECT_EQ(owner->data.level, 1);
  EXPECT_TRUE(c->endFlag);
  // 7 stars of the 10 for level 2 fill 0.7 of the meter.
  EXPECT_NEAR(c->levelMeter->levelMeter->fillAmount, 0.7f, 1e-4);
}

}  // namespace
