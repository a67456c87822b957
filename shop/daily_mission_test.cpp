// The daily missions: the counter's gate and cap, claims in the order they
// are made, the day's close with its log, the draw's rules and the badge.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "platform/prefs.h"
#include "shop/daily_loop_fixture.h"
#include "shop/daily_mission_manager.h"

namespace {

using DM = DailyMissionManager;
using T = DM::MissionType;

// Plays mission days against the player record, `owner->data`, which both the tests and
// `DailyMissionManager` read and write. A test sets up a day with `Today`, feeds reports or writes
// counts directly, then claims through `Open` or closes the day with `CreateNewMission`. The
// results are read from the record, the balances, the request log and the copied rows. `Today` has
// to come before `Manager`, since creating a manager over a record without a set draws one.
class DailyMissionTest : public DailyLoopTest {
 protected:
  // Clears the claim bits along with the counts, so a second call within one test starts a day
  // with nothing claimed. `level` picks the row of needs; the player's own level stays as it is.
  void Today(int a, int b, int c, int level = 1) {
    auto& d = owner->data;
    d.missionId1 = a;
    d.missionId2 = b;
    d.missionId3 = c;
    d.missionCount1 = d.missionCount2 = d.missionCount3 = 0;
    d.missionAchieveReceive = 0;
    d.missionStartLevel = level;
  }
  // The mission list with a row and a tier template, and the reward window.
  DailyMissionManager* Manager() {
    auto* go = engine::GameObject::Create("DailyMissionManager");
    auto* m = go->AddComponent<DailyMissionManager>();
    m->listWindow = WindowOn("ListWindow");
    m->rewardWindow = WindowOn("RewardWindow");
    // `OnCloned` maps the four references set below, so each copied row shows its own texts and
    // not the template's.
    auto* row = engine::GameObject::Create("DailyMissionItem", &go->transform());
    auto* item = row->AddComponent<DailyMissionItem>();
    item->missionSprite = SpriteOn(row, "Icon");
    item->missionLabel = LabelOn(row, "Label");
    item->countLabel = LabelOn(row, "Count");
    item->clearObject = engine::GameObject::Create("Clear", &row->transform());
    m->dailyMissionItemBase = row;
    auto* icon = engine::GameObject::Create("RewardItem", &go->transform());
    auto* reward = icon->AddComponent<CollectionRewardItem>();
    reward->_itemSprite = SpriteOn(icon, "Item");
    reward->_volumeLabel = LabelOn(icon, "Volume");
    m->collectionRewardItemBase = icon;
    return m;
  }
  // `row` counts from 0 and is not range-checked; the rows exist only after `Open`.
  std::string CountText(DailyMissionManager* m, size_t row) {
    return m->dailyMissionItemList[row]->GetComponent<DailyMissionItem>()->countLabel->text();
  }
};

TEST_F(DailyMissionTest, OtherTypesAndReportsBeforeTheTutorialIsOverChangeNothing) {
  Today(11, 3, 14);
  // 20 is the last tutorial value that still blocks reports; 21 lets them through.
  owner->data.tutorial = 20;
  DM::AddMissionProgress(T::UseCoin, 100);
  EXPECT_EQ(owner->data.missionCount1, 0);
  owner->data.tutorial = 21;
  // Type 7 is not among 11, 3 and 14, so the report finds no slot.
  DM::AddMissionProgress(T::GetExp, 100);
  DM::AddMissionProgress(T::None, 5);  // a recipe without a cooking category
  EXPECT_EQ(owner->data.missionCounts(), (std::array<int, 3>{0, 0, 0}));
  DM::AddMissionProgress(T::UseCoin, 100);
  DM::AddMissionProgress(T::PlayPuzzle, 1);
  EXPECT_EQ(owner->data.missionCounts(), (std::array<int, 3>{100, 0, 1}));
}

TEST_F(DailyMissionTest, TheFinishingReportMayPassTheNeedAndLaterOnesAreIgnored) {
  Today(11, 3, 14, 6);  // level 6: spending 600 coins
  DM::set_MissionFlag(false);
  // The count is still below 600, so the report is added whole and not cut to the need: 0 + 1000 =
  // 1000.
  DM::AddMissionProgress(T::UseCoin, 1000);
  EXPECT_EQ(owner->data.missionCount1, 1000);
  EXPECT_TRUE(DM::MissionFlag());
  // 1000 has already reached 600, so these 50 are dropped.
  DM::AddMissionProgress(T::UseCoin, 50);
  EXPECT_EQ(owner->data.missionCount1, 1000);
  DailyMissionManager* m = Manager();
  m->Open();
  // The row caps the shown count at the need, while the record keeps 1000.
  EXPECT_EQ(CountText(m, 0), "600/600");
  EXPECT_EQ(CountText(m, 1), "0/3");  // level 6: three vegetable dishes
  EXPECT_FALSE(DM::MissionFlag());
}

TEST_F(DailyMissionTest, ClaimsFollowTheOrderOfClaimingNotTheSlots) {
  Today(11, 3, 14);
  owner->data.missionCount1 = 200;
  owner->data.missionCount2 = 1;
  // Balances are compared with these starting values, so the test doesn't depend on what the
  // fixture grants.
  const int coins = Coins(), diamonds = Diamonds();
  DailyMissionManager* m = Manager();
  m->Open();
  // Slot 1 makes the first claim of the day (1000 coins), slot 2 the second (1 diamond).
  EXPECT_EQ(Coins(), coins + 1000);
  EXPECT_EQ(Diamonds(), diamonds + 1);
  // One bit per claimed slot: 1 for slot 1 plus 2 for slot 2.
  EXPECT_EQ(owner->data.missionAchieveReceive, 3);
  ASSERT_EQ(m->collectionRewardItemList.size(), 2u);
  EXPECT_EQ(
      m->collectionRewardItemList[0]->GetComponent<CollectionRewardItem>()->_volumeLabel->text(),
      "x1000");
  EXPECT_TRUE(m->rewardWindow->IsOpen());
  owner->data.missionCount3 = 2;
  m->Open();
  // Counted from the start of the test: 1 from the second claim plus 2 from the third.
  EXPECT_EQ(Diamonds(), diamonds + 3);  // the third claim: 2 diamonds
  EXPECT_EQ(owner->data.missionAchieveReceive, 7);

  Today(11, 3, 14);
  owner->data.missionCount3 = 2;  // only the last slot finished
  m->Open();
  // Slot 3 earns the first tier this time, 1000 coins, because no other claim came before it that
  // day. With the 1000 from the first day that makes 2000.
  EXPECT_EQ(Coins(), coins + 2000);
}

TEST_F(DailyMissionTest, AClaimReadBackFromTheRecordIsNotGrantedAgain) {
  Today(11, 3, 14);
  owner->data.missionCount2 = 1;
  DailyMissionManager* m = Manager();
  m->Open();
  // Taken after the first `Open`, so the reward of that claim is already included.
  const int coins = Coins();
  Restart();
  EXPECT_EQ(owner->data.missionAchieveReceive, 2);
  EXPECT_EQ(Coins(), coins);
  // The count still meets the need here; only the claim bit for slot 2 keeps the reward from being
  // paid twice.
  m->Open();
  EXPECT_EQ(Coins(), coins);
}

TEST_F(DailyMissionTest, TheDayChangeClaimsSilentlyAndLogsTheDay) {
  Global::deviceId = "dev-1";
  Today(11, 3, 14, 4);
  owner->data.missionCount2 = 2;
  owner->data.coinNum = 50;
  owner->data.diamondPoint = 7;
  DM::CreateNewMission();
  EXPECT_EQ(Coins(), 1050);
  const auto logs = ItemLogs(1);
  ASSERT_EQ(logs.size(), 1u);
  // The log holds the closed day: its start level 4, its missions 11, 3 and 14, and the coins
  // after the claim, 50 + 1000. It therefore has to be built after claiming and before the draw
  // replaces the set.
  EXPECT_EQ(logs[0].form, LogForm("101", "1", "4", "2", "1050", "7", "11", "3", "14"));
  EXPECT_EQ(owner->data.missionAchieveReceive, 0);
  // The new set takes the player's present level, 1, in place of the closed day's 4.
  EXPECT_EQ(owner->data.missionStartLevel, 1);

  // A day without claims is not logged.
  DM::CreateNewMission();
  // Gives a request that was still waiting time to reach the server, so that a second log would be
  // counted below.
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(game.server().RequestsTo("/history/insertUserItems").size(), 1u);
}

TEST_F(DailyMissionTest, NewSetsKeepTheDrawsRules) {
  for (bool nursery : {false, true}) {
    SCOPED_TRACE(nursery);
    // An ordinary pet, and with `nursery` none raised there: the nursery check holds.
    access->InsertDataItem(ORMAccess::CategoryType::Cat, 1, 0, 0, 0, 0, nursery ? 0 : 1, 0, 0, 0, 0,
                           0, ORMAccess::UseFlagType::Cage1);
    EXPECT_EQ(DM::CheckBabyRoomInfo(), nursery);
    bool sawBaby = false;
    for (uint64_t seed = 1; seed <= 150; ++seed) {
      engine::Random::Seed(seed);
      // Restores the same previous day for each seed, so the exclusions checked below stay 3, 4
      // and 8.
      Today(3, 4, 8);
      DM::CreateNewMission();
      const auto ids = owner->data.missionIds();
      const std::set<int> set(ids.begin(), ids.end());
      // Three distinct values: no mission is drawn twice in a set.
      ASSERT_EQ(set.size(), 3u) << seed;
      for (int id : ids) {
        EXPECT_TRUE(id >= 1 && id <= 15) << seed;
        EXPECT_FALSE(id == 3 || id == 4 || id == 8) << seed;
      }
      // With 3 and 4 ruled out by the day before, the food mission has to be 5 or 6.
      EXPECT_TRUE(std::any_of(ids.begin(), ids.end(), DM::ExistFoodMission)) << seed;
      sawBaby |= set.count(8) > 0;
      EXPECT_EQ(owner->data.missionCounts(), (std::array<int, 3>{0, 0, 0}));
    }
    EXPECT_FALSE(sawBaby);  // yesterday had it
    // Removes this pass's pet, so the next pass counts only its own.
    access->DeleteUserItem();
  }
}

TEST_F(DailyMissionTest, TheNurseryMissionComesOnlyWhileFewerPetsWereRaisedThere) {
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
                         ORMAccess::UseFlagType::Cage1);
  EXPECT_FALSE(DM::CheckBabyRoomInfo());
  // As many raised there as not: still no nursery mission.
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         ORMAccess::UseFlagType::Cage1);
  // One raised there against one not: equal is not fewer, so the check fails.
  EXPECT_FALSE(DM::CheckBabyRoomInfo());
  int seen = 0;
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    engine::Random::Seed(seed);
    // The day before has no 8, so only the nursery check can keep it out of the draw.
    Today(1, 2, 7);
    DM::CreateNewMission();
    const auto ids = owner->data.missionIds();
    seen += std::count(ids.begin(), ids.end(), 8);
  }
  EXPECT_EQ(seen, 0);
}

TEST_F(DailyMissionTest, TheNeedsStayThoseOfTheLevelAtTheDraw) {
  Today(11, 7, 14, 1);  // level 1: 200 coins
  // The needs are looked up by `missionStartLevel`, still 1, so 200 coins finish the mission even
  // at level 30.
  owner->data.level = 30;
  DM::AddMissionProgress(T::UseCoin, 200);
  EXPECT_TRUE(DM::CheckFinish(11, owner->data.missionCount1));
  EXPECT_FALSE(DM::CheckFinish(11, 199));  // one short of the need
  EXPECT_EQ(DM::GetMissionData(59)->need1, 16);
  EXPECT_EQ(DM::GetMissionData(59)->need13, 2);
  EXPECT_EQ(DM::GetMissionData(17)->need7, 250);
  EXPECT_EQ(DM::GetMissionData(43)->need14, 5);
  // 59 has a row and 60 has none; a caller must expect null.
  EXPECT_EQ(DM::GetMissionData(60), nullptr);
}

TEST_F(DailyMissionTest, ASetDrawnAtALevelWithoutARowShowsADashAndNeverFinishes) {
  Today(11, 3, 14, 60);
  DM::AddMissionProgress(T::UseCoin, 100000);
  // Without a need to count towards, the report is dropped, not stored.
  EXPECT_EQ(owner->data.missionCount1, 0);
  const int coins = Coins();
  DailyMissionManager* m = Manager();
  m->Open();
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(CountText(m, 0), "0/-");
  EXPECT_FALSE(
      m->dailyMissionItemList[0]->GetComponent<DailyMissionItem>()->clearObject->activeSelf());
}

TEST_F(DailyMissionTest, TheBadgeIsSavedAtOnceAndTheListOpensOnlyAfterTheTutorial) {
  Today(11, 3, 14);
  owner->data.tutorial = 20;
  DailyMissionManager* m = Manager();
  m->Open();
  EXPECT_FALSE(m->listWindow->IsOpen());
  owner->data.tutorial = 21;
  m->Open();
  EXPECT_TRUE(m->listWindow->IsOpen());
  // The default of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(platform::PlayerPrefs::GetInt(DM::MissionFlagString, -1), 0);
  DM::CreateNewMission();
  EXPECT_EQ(platform::PlayerPrefs::GetInt(DM::MissionFlagString, -1), 1);
  EXPECT_TRUE(DM::isFlag());
}

TEST_F(DailyMissionTest, AManagerDrawsTheFirstSetWhenNoneWasEverDrawn) {
  Today(0, 0, 0);
  // The returned manager isn't needed: creating it is what draws the set.
  Manager();
  EXPECT_NE(owner->data.missionId1, 0);
  const auto ids = owner->data.missionIds();
  EXPECT_TRUE(std::any_of(ids.begin(), ids.end(), DM::ExistFoodMission));
}

}  // namespace
