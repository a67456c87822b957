/*
 * Tests what a player earns and reports while visiting a friend. Strokes and meals fill a static
 * gauge through VisitManager, and updating a manager turns a full gauge into one life, limited per
 * visit and per day. The visit list and the stroke report sent through FriendManager are checked
 * as well. Much of this state is static and outlives a single manager, so tests that run several
 * rounds must clear it themselves.
 */
#include "engine/ui/ui_root.h"
#include "social/social_fixture.h"
#include "social/visit_manager.h"

namespace {

class FriendHeartTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    ui = engine::ui::UiRoot::Create()->gameObject();
  }
  // Attaches only the gauge parts that these tests need. Each call creates a further manager under
  // the same root.
  VisitManager* Manager() {
    auto* m = engine::ui::CreateChild(ui, "VisitManager")->AddComponent<VisitManager>();
    m->fliendMeterAndHeartObject = engine::ui::CreateChild(ui, "Gauge");
    m->friendStrokeMeterSprite =
        engine::ui::CreateChild(ui, "Meter")->AddComponent<engine::ui::SpriteWidget>();
    return m;
  }
  engine::GameObject* ui = nullptr;
};

TEST_F(FriendHeartTest, TenStrokesOrFiveMealsGiveOneLifeOnce) {
  for (auto type : {VisitManager::StrokeType::Stroke, VisitManager::StrokeType::Eat}) {
    SCOPED_TRACE(int(type));
    // The static gauge and the saved counters carry over from the first round, so they are reset
    // before the second type is tried.
    VisitManager::FriendHeartGet() = false;
    VisitManager::FriendStrokeValue() = 0;
    owner->data.friendStrokeGetNum = 0;
    owner->data.chancePoint = 5;
    VisitManager* m = Manager();
    // A meal counts as much as two strokes. The loop stops one short to show that 9 strokes or 4
    // meals pay nothing.
    const int needed = type == VisitManager::StrokeType::Stroke ? 10 : 5;
    for (int i = 0; i < needed - 1; ++i) VisitManager::AddFriendStrokeValue(type);
    m->UpdateFriendHeart();
    EXPECT_EQ(owner->data.chancePoint, 5);
    VisitManager::AddFriendStrokeValue(type);
    m->UpdateFriendHeart();
    EXPECT_EQ(owner->data.chancePoint, 6);
    EXPECT_EQ(owner->data.friendStrokeGetNum, 1);
    EXPECT_TRUE(VisitManager::FriendHeartGet());
    // More strokes on the same visit pay nothing more.
    for (int i = 0; i < 20; ++i) VisitManager::AddFriendStrokeValue(type);
    m->UpdateFriendHeart();
    EXPECT_EQ(owner->data.chancePoint, 6);
  }
  Settle();
  int hearts = 0;
  for (const auto& r : game.server().RequestsTo("/history/insertUserAction"))
    hearts += Form(r, "action_category") == "104";
  // One heart for each of the two rounds; the 20 extra strokes must not have logged another.
  EXPECT_EQ(hearts, 2);
}

// With the daily three used up, the gauge is hidden and a stroke no longer adds to its value.
TEST_F(FriendHeartTest, ThreeHeartsADayHideTheGauge) {
  owner->data.friendStrokeGetNum = 3;
  VisitManager* m = Manager();
  Step();
  EXPECT_FALSE(m->fliendMeterAndHeartObject->activeSelf());
  VisitManager::AddFriendStrokeValue(VisitManager::StrokeType::Stroke);
  EXPECT_EQ(VisitManager::FriendStrokeValue(), 0);
}

TEST_F(FriendHeartTest, TheListPlacesTwoColumnsAndChecksKinds) {
  VisitManager* m = Manager();
  engine::GameObject* base = engine::ui::CreateChild(ui, "VisitUserButton");
  base->transform().set_localPosition({0, 100, 0});
  m->visitUserButton = base->AddComponent<VisitUserButton>();
  VisitManager::VisitUser reply;
  for (int i = 0; i < 7; ++i) {
    VisitManager::VisitUser::UserInfo u;
    u.userId = i + 1;
    // The first entry carries a cat and a bed outside the known kinds, and both must fall back to
    // 1. The others keep their values.
    u.catId = i == 0 ? 9999 : 2;
    u.bedId = i == 0 ? 23 : 5;
    reply.userList.emplace_back(u);
  }
  m->ApplyVisitList(reply);
  ASSERT_EQ(m->visitUserButtonList.size(), 7u);
  // Index 6 is the left column of the fourth row: three rows of 180 below the base's y of 100 give
  // -440.
  const auto& seventh = m->visitUserButtonList[6]->transform().localPosition();
  EXPECT_EQ(seventh.x, -105);
  EXPECT_EQ(seventh.y, 100 - 540);
  EXPECT_EQ(m->visitUserButtonList[1]->transform().localPosition().x, 105);
  EXPECT_EQ(m->visitUserButtonList[0]->catId, 1);
  EXPECT_EQ(m->visitUserButtonList[0]->bedId, 1);
  EXPECT_EQ(m->visitUserButtonList[1]->bedId, 5);
}

TEST_F(FriendHeartTest, StrokesAreReportedOnceWhenLeaving) {
  FriendManager::visitMode() = true;
  // The count is still 0, so leaving sends nothing even in visit mode.
  FriendManager::StrokeAnimal(12);
  Settle();
  EXPECT_TRUE(game.server().RequestsTo("/Friend/StrokeAnimal").empty());
  FriendManager::StrokeCount() = 4;
  PostManager::StrokeMax() = 2;
  FriendManager::StrokeAnimal(12);
  // The first of these two calls reports the 4 strokes and clears the count, so the second finds
  // nothing to send.
  FriendManager::StrokeAnimal(12);
  Settle();
  const auto sent = game.server().RequestsTo("/Friend/StrokeAnimal");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Form(sent[0], "strokeCount"), "4");
  EXPECT_EQ(FriendManager::StrokeCount(), 0);
  EXPECT_EQ(PostManager::StrokeMax(), 0);
}

}  // namespace
