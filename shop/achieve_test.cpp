// The achievements: which rows are listed and in what order, the claim in
// order per kind, the badge, the exact-threshold look-up, the play-time
// texts and the recycling of 20 row views.

#include <gtest/gtest.h>

#include "shell/ui_notice.h"
#include "shop/achieve_manager.h"
#include "shop/daily_loop_fixture.h"
#include "state/cage_cats.h"

namespace {

using A = AchieveManager;
using Kind = A::AchieveType;

// Builds a manager and its scene parts by hand on top of the daily-loop fixture. A test writes the
// player's record first and calls Manager() afterwards, because the list it checks is already
// filled when Manager() returns.
class AchieveTest : public DailyLoopTest {
 protected:
  void SetUp() override {
    DailyLoopTest::SetUp();
    // Has to come before Manager(): in another scene, such as "Stage", the manager lists nothing.
    InScene("Cage");
  }
  // Wires the panel, the scroll limits, one row as the model for the views, the reward window and
  // the badge. The closing Step() lets the manager run once, so a test can read rows and badge
  // straight away.
  A* Manager() {
    auto* go = engine::GameObject::Create("AchieveManager");
    auto* m = go->AddComponent<A>();
    m->panel = Part<engine::ui::Panel>(go, "Panel");
    m->limitTop = engine::GameObject::Create("LimitTop", &go->transform());
    m->limitTop->transform().set_localPosition({0, 100, 0});
    m->limitBottom = engine::GameObject::Create("LimitBottom", &go->transform());
    m->limitBottom->transform().set_localPosition({0, -2150, 0});
    auto* row = engine::GameObject::Create("AchieveBase", &m->panel->transform());
    auto* base = row->AddComponent<AchieveBase>();
    base->itemSprite = SpriteOn(row, "Item");
    base->itemLabel = LabelOn(row, "ItemNum");
    base->conditionLabel = LabelOn(row, "Condition");
    base->conditionNumLabel = LabelOn(row, "ConditionNum");
    base->getButton = engine::GameObject::Create("GetButton", &row->transform());
    base->clearLabel = engine::GameObject::Create("Clear", &row->transform());
    m->achieveBase = base;
    m->getItemWindow = WindowOn("GetItemWindow");
    m->achieveNumObjectList.emplace_back(engine::GameObject::Create("Badge", &go->transform()));
    m->achieveNumLabelList.emplace_back(LabelOn(go, "BadgeNum"));
    Step();
    return m;
  }
  // The listed ids of one kind, in list order.
  static std::vector<int> Listed(A* m, Kind type) {
    // Keeps the order of achieveAllDirect, so a test can check that open rows stand before claimed
    // ones.
    std::vector<int> ids;
    for (const A::Achieve* a : m->achieveAllDirect)
      if (a->achieveType == type) ids.push_back(a->id);
    return ids;
  }
  // The row view showing an achievement, or none.
  static AchieveBase* RowOf(A* m, Kind type, int id) {
    // A listed achievement may have no view, as there are at most 20 of them; a null result
    // therefore doesn't prove that it is unlisted. Views without an achievement are skipped before
    // their fields are read.
    for (auto& v : m->achieveFrameList)
      if (v->achieve && v->achieve->achieveType == type && v->achieve->id == id) return v.get();
    return nullptr;
  }
  // Replaces the whole pet list with default rows: just the count matters to the CatNum kind.
  void Pets(int n) { owner->tbl_user_catList.assign(size_t(n), Tbl_User_Item{}); }
};

TEST_F(AchieveTest, TheTableHoldsSeventyThreeAchievementsInSevenKinds) {
  // By kind: Love 14, LoginDay 10, CatNum 11, StageNum 12, ItemUse 9, Level 6 and PlayTime 11,
  // together 73.
  size_t all = 0;
  for (const auto& list : A::AchieveAll()) all += list.size();
  EXPECT_EQ(all, 73u);
  EXPECT_TRUE(A::GetAchieveList(Kind::Stroke)->empty());
  EXPECT_TRUE(A::GetAchieveList(Kind::Badge)->empty());
  // A kind without achievements gives an empty list, but a value past the last kind gives null, so
  // callers must tell the two apart.
  EXPECT_EQ(A::GetAchieveList(Kind::Max), nullptr);
  const A::Achieve& last = A::GetAchieveList(Kind::PlayTime)->back();
  EXPECT_EQ(last.id, 10);
  EXPECT_EQ(last.conditionNum, 2000);
  EXPECT_EQ(last.itemCategory, 16);  // a Cross
  const A::Achieve& year = A::GetAchieveList(Kind::LoginDay)->back();
  EXPECT_EQ(year.conditionNum, 365);
  EXPECT_EQ(year.itemNum, 30);
  EXPECT_EQ(year.itemId, 1);
}

TEST_F(AchieveTest, CheckAchieveAnswersOnlyAnExactThreshold) {
  // 10 is the fourth Love need, hence id 3. 11 falls between the needs 10 and 15, 101 lies past
  // the last need of 100, and Stroke has no steps at all.
  ASSERT_NE(A::CheckAchieve(Kind::Love, 10), nullptr);
  EXPECT_EQ(A::CheckAchieve(Kind::Love, 10)->id, 3);
  EXPECT_EQ(A::CheckAchieve(Kind::Love, 11), nullptr);
  EXPECT_EQ(A::CheckAchieve(Kind::Love, 101), nullptr);
  EXPECT_EQ(A::CheckAchieve(Kind::Stroke, 1), nullptr);
}

TEST_F(AchieveTest, ANewPlayerWithThreeLoginDaysClaimsALifeAndTheNextIsOpen) {
  owner->data.totalLoginDay = 3;
  A* m = Manager();
  // Read after the manager has run, so the later comparison measures the claim alone.
  const int lives = owner->data.chancePoint;
  EXPECT_EQ(A::ClaimableCount(), 1);
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Achieve), 1);
  EXPECT_TRUE(m->achieveNumObjectList[0]->activeSelf());
  EXPECT_EQ(m->achieveNumLabelList[0]->text(), "1");
  // The claimable row leads the whole list, although Love comes before LoginDay in the table.
  ASSERT_EQ(m->achieveAllDirect.front()->achieveType, Kind::LoginDay);
  AchieveBase* row = RowOf(m, Kind::LoginDay, 0);
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->getButton->activeSelf());
  EXPECT_EQ(row->conditionNumLabel->text(), "3/3");
  // The first press moves loginDayAchieveId from 0 to 1. Id 1 needs 7 days and the player has 3,
  // so the second press must neither grant again nor move the id.
  row->GetItem();
  row->GetItem();  // pressed twice: one grant
  EXPECT_EQ(owner->data.chancePoint, lives + 1);
  EXPECT_EQ(owner->data.loginDayAchieveId, 1);
  EXPECT_TRUE(m->getItemWindow->IsOpen());
  EXPECT_EQ(Listed(m, Kind::LoginDay), (std::vector<int>{1, 0}));  // open, then claimed
  EXPECT_EQ(A::ClaimableCount(), 0);
  EXPECT_FALSE(m->achieveNumObjectList[0]->activeSelf());
  // The id and the lives are read again after Restart, so both results of the claim must outlast
  // it.
  Restart();
  EXPECT_EQ(owner->data.loginDayAchieveId, 1);
  EXPECT_EQ(owner->data.chancePoint, lives + 1);
}

TEST_F(AchieveTest, TheCurrentAchievementIsClaimableAndLaterOnesAreNotListed) {
  Pets(12);
  // The stored id is the next one to claim: 4 means that 0 to 3 are claimed. Id 4 needs 12 pets,
  // which is exactly met, and id 5 stays unlisted until 4 is claimed.
  owner->data.catNumAchieveId = 4;
  A* m = Manager();
  EXPECT_EQ(Listed(m, Kind::CatNum), (std::vector<int>{4, 0, 1, 2, 3}));
  AchieveBase* row = RowOf(m, Kind::CatNum, 4);
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->getButton->activeSelf());
  EXPECT_EQ(row->itemLabel->text(), "x5");
  EXPECT_FALSE(RowOf(m, Kind::CatNum, 5));
}

TEST_F(AchieveTest, AClaimedAchievementWhoseProgressFellBackIsListedAsOpen) {
  Pets(6);
  // Ids 0 to 2 are claimed, but id 2 needs 8 pets and 6 remain, so it joins id 3 among the open
  // rows. Ids 0 and 1 need 3 and 5, still met, and stay behind as claimed.
  owner->data.catNumAchieveId = 3;
  A* m = Manager();
  EXPECT_EQ(Listed(m, Kind::CatNum), (std::vector<int>{2, 3, 0, 1}));
  AchieveBase* fell = RowOf(m, Kind::CatNum, 2);
  ASSERT_TRUE(fell);
  // The fallen row shows neither the clear mark nor the button, so its reward can't be taken a
  // second time.
  EXPECT_FALSE(fell->clearLabel->activeSelf());
  EXPECT_FALSE(fell->getButton->activeSelf());
  EXPECT_EQ(fell->conditionNumLabel->text(), "6/8");
  EXPECT_TRUE(RowOf(m, Kind::CatNum, 0)->clearLabel->activeSelf());
}

TEST_F(AchieveTest, PlayTimeRowsCountWholeHours) {
  // One second short of 126 hours; the row must round down to 125.
  owner->data.playTime = 125 * 3600 + 3599;
  owner->data.playTimeAchieveId = 6;  // claimed up to 100 hours
  A* m = Manager();
  AchieveBase* row = RowOf(m, Kind::PlayTime, 6);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->conditionNumLabel->text(), "125/300時間");
  // A claimed row shows its need alone, without the progress.
  EXPECT_EQ(RowOf(m, Kind::PlayTime, 0)->conditionNumLabel->text(), "3時間");
}

TEST_F(AchieveTest, TwentyViewsScrollThroughThirtyListedAchievements) {
  // With the first open row of CatNum, StageNum, Level and PlayTime: 30 listed.
  owner->data.loveAchieveId = 9;      // 10 listed
  owner->data.loginDayAchieveId = 9;  // 10 listed
  owner->data.itemUseAchieveId = 5;   // 6 listed
  A* m = Manager();
  // Love and LoginDay list ids 0 to 9, ItemUse 0 to 5, and the four other kinds one row each: 10 +
  // 10 + 6 + 4.
  ASSERT_EQ(m->achieveAllDirect.size(), 30u);
  ASSERT_EQ(m->achieveFrameList.size(), 20u);
  EXPECT_EQ(m->achieveFrameList[19]->gameObject()->name(), "Achieve20");
  // Rows lie 111 apart going down, so the twentieth view sits at -2109.
  EXPECT_FLOAT_EQ(m->achieveFrameList[19]->transform().localPosition().y, -111.0f * 19);
  int most = 0;
  // Each step lifts the panel by one row height and lets Switch move the views. Forty steps go
  // well past the end on purpose: topIndex must stop at 10, the 30 listed rows less the 20 views.
  for (int step = 1; step <= 40; ++step) {
    m->panel->transform().set_localPosition({0, 111.0f * float(step), 0});
    m->Switch(false);
    most = std::max(most, m->topIndex);
  }
  EXPECT_EQ(most, 10);
  // The lowest view shows the last listed achievement.
  AchieveBase* lowest = m->achieveFrameList[0].get();
  // Recycled views no longer stand in screen order within achieveFrameList, so the lowest is found
  // by its y.
  for (auto& v : m->achieveFrameList)
    if (v->transform().localPosition().y < lowest->transform().localPosition().y) lowest = v.get();
  EXPECT_EQ(lowest->achieve, m->achieveAllDirect.back());
  // Scrolling back goes through the same positions in reverse and must bring the first row back to
  // the top.
  for (int step = 39; step >= 0; --step) {
    m->panel->transform().set_localPosition({0, 111.0f * float(step), 0});
    m->Switch(false);
  }
  EXPECT_EQ(m->topIndex, 0);
}

TEST_F(AchieveTest, NothingHappensOutsideTheHouse) {
  InScene("Stage");
  // The same three days give a claimable row in "Cage", so the empty list and the zero notice here
  // come from the scene alone.
  owner->data.totalLoginDay = 3;
  A* m = Manager();
  EXPECT_TRUE(m->achieveAllDirect.empty());
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Achieve), 0);
}

}  // namespace
