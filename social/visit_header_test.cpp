/*
 * Exercises the vote ranking, the floor cells and the header's buttons on widgets built by hand,
 * then reads back which objects are active and how large the flags are. Much of the visit state is
 * static, in PostManager, FriendManager and StampShopWindow, so a test writes the values it relies
 * on before it calls into the header. Calls that lead to other parts of the game are caught
 * through Hooks. Replies are applied directly, except in the last test, which lets the requests
 * run and counts them.
 */
#include "social/visit_header.h"
#include "engine/ui/ui_root.h"
#include "social/social_fixture.h"
#include "social/stamp_shop_window.h"

namespace {

class VisitHeaderTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    ui = engine::ui::UiRoot::Create()->gameObject();
  }
  // The select, flag and not-open objects are children of the cell, so a test can read each of
  // them separately.
  PopularityFloorItem* Cell(int floorId) {
    engine::GameObject* go = engine::ui::CreateChild(ui, "Floor");
    auto* cell = go->AddComponent<PopularityFloorItem>();
    cell->floorId = floorId;
    cell->selectObject = engine::ui::CreateChild(go, "Select");
    cell->flagObject = engine::ui::CreateChild(go, "Flag");
    cell->notOpenObject = engine::ui::CreateChild(go, "NotOpen");
    return cell;
  }
  // Cells keep the order of the given floors, so with {1, 2, 3, 4, 5} the entry cells[i] is floor
  // i + 1. Each call builds a new manager with new cells, which keeps looped cases apart.
  FriendManager* Friends(std::vector<int> floors) {
    auto* f = engine::ui::CreateChild(ui, "FriendManager")->AddComponent<FriendManager>();
    for (int id : floors) f->popularityFloorItems.emplace_back(Cell(id));
    f->unVoteObject = engine::ui::CreateChild(ui, "UnVote");
    return f;
  }
  static friend_records::VoteFloorJson Votes(std::vector<std::pair<int, int>> v) {
    friend_records::VoteFloorJson j;
    for (auto [floor, count] : v) j.voteFloor.push_back({floor, count});
    return j;
  }
  static float FlagScale(const engine::Ref<PopularityFloorItem>& c) {
    return c->flagObject->transform().localScale().x;
  }
  // The select object marks both a ranked floor in the vote result and the floor chosen in vote
  // mode.
  static bool Ranked(const engine::Ref<PopularityFloorItem>& c) {
    return c->selectObject->activeSelf();
  }
  engine::GameObject* ui = nullptr;
};

TEST_F(VisitHeaderTest, VotesRankDenselyUpToTheShownRank) {
  // Floors 3 and 1 tie at 10 and share the first rank. Floor 2 with 7 votes comes next as second,
  // not third, because ranks are dense.
  const auto votes = Votes({{3, 10}, {1, 10}, {2, 7}, {5, 0}});
  struct Case {
    const char* floors;
    bool secondFlag;
  };
  // With three open floors only the first rank is marked. A fourth open floor brings in the second
  // rank, whose flag has half the size.
  for (const Case& c : {Case{"1,2,3", false}, Case{"1,2,3,4", true}}) {
    SCOPED_TRACE(c.floors);
    owner->data.extensionFloor = c.floors;
    FriendManager* f = Friends({1, 2, 3, 4, 5});
    f->ApplyPopularity(votes);
    auto& cells = f->popularityFloorItems;
    EXPECT_TRUE(Ranked(cells[0]));
    EXPECT_TRUE(Ranked(cells[2]));
    EXPECT_EQ(FlagScale(cells[0]), 1);
    EXPECT_EQ(FlagScale(cells[2]), 1);
    EXPECT_EQ(Ranked(cells[1]), c.secondFlag);
    if (c.secondFlag) {
      EXPECT_EQ(FlagScale(cells[1]), 0.5f);
    }
    // cells[4] is floor 5, which is in neither list of open floors and has a count of 0.
    EXPECT_FALSE(Ranked(cells[4]));
    EXPECT_TRUE(cells[4]->notOpenObject->activeSelf());
    EXPECT_FALSE(f->unVoteObject->activeSelf());
  }
}

TEST_F(VisitHeaderTest, NoVotesShowTheResetState) {
  owner->data.extensionFloor = "1,2";
  FriendManager* f = Friends({1, 2});
  // Entries with a count of 0 are treated like no votes at all, so no floor takes first place by a
  // tie at zero.
  f->ApplyPopularity(Votes({{1, 0}, {2, 0}}));
  for (const auto& c : f->popularityFloorItems) EXPECT_FALSE(Ranked(c));
  EXPECT_TRUE(f->unVoteObject->activeSelf());
}

TEST_F(VisitHeaderTest, ChoosingAFloorSelectsOnlyIt) {
  PostManager::FriendExtensionFloor() = "1,2,3";
  PostManager::VisitMode() = true;
  record_links::Hooks().friendExtensionFloor = [] {
    return std::optional<std::string>(PostManager::FriendExtensionFloor());
  };
  auto* header = engine::ui::CreateChild(ui, "VisitHeader")->AddComponent<VisitHeader>();
  for (int id : {1, 2, 3, 4}) header->popularityFloorItems.emplace_back(Cell(id));
  header->SelectVoteFloor(2);
  for (const auto& c : header->popularityFloorItems) EXPECT_EQ(Ranked(c), c->floorId == 2);
  EXPECT_EQ(FlagScale(header->popularityFloorItems[1]), 1);
  // Index 3 holds floor 4, which the list "1,2,3" leaves out.
  EXPECT_TRUE(header->popularityFloorItems[3]->notOpenObject->activeSelf());
}

TEST_F(VisitHeaderTest, AVoteEndsTheRewardForTheVisit) {
  PostManager::VisitMode() = true;
  PostManager::VoteRewardNum() = 10;
  bool arrows = false;
  social_links::Hooks().setFloorArrow = [&](bool on) { arrows = on; };
  // An empty but non-null record, so the nullptr check further down proves that the vote dropped
  // it.
  StampShopWindow::StampShopData() = std::make_shared<friend_records::StampShopJson>();
  auto* header = engine::ui::CreateChild(ui, "VisitHeader")->AddComponent<VisitHeader>();
  header->evaluationReward = engine::ui::CreateChild(ui, "Reward");
  header->evaluationButton = engine::ui::CreateChild(ui, "Vote");
  header->voteRewardLabel =
      engine::ui::CreateChild(ui, "RewardLabel")->AddComponent<engine::ui::Label>();
  // While a reward waits, the reward object is shown in place of the plain vote button.
  header->Update();
  EXPECT_TRUE(header->evaluationReward->activeSelf());
  EXPECT_FALSE(header->evaluationButton->activeSelf());
  header->ChangeVoteMode();
  EXPECT_TRUE(PostManager::VoteMode());
  EXPECT_TRUE(arrows);
  header->ApplyVote();
  // The label still shows the 10, although the stored number is already -1: the text has to be
  // made before the reward is cleared.
  EXPECT_EQ(header->voteRewardLabel->text(), "x10");
  EXPECT_EQ(PostManager::VoteRewardNum(), -1);
  EXPECT_FALSE(PostManager::VoteMode());
  EXPECT_FALSE(arrows);
  EXPECT_EQ(StampShopWindow::StampShopData(), nullptr);
  header->Update();
  EXPECT_FALSE(header->evaluationReward->activeSelf());
  // A second vote in the same visit finds -1, so the label is hidden instead of showing a number.
  header->ChangeVoteMode();
  header->ApplyVote();
  EXPECT_FALSE(header->voteRewardLabel->gameObject()->activeSelf());
}

TEST_F(VisitHeaderTest, TheHeaderFollowsTheVisitState) {
  PostManager::VisitMode() = true;
  PostManager::IsFriend() = false;
  // 0 and -1 differ: 0 keeps the stamp button without a reward, -1 takes the button away.
  PostManager::SendStampRewardNum() = 0;
  auto* header = engine::ui::CreateChild(ui, "VisitHeader")->AddComponent<VisitHeader>();
  header->addFriendButton = engine::ui::CreateChild(ui, "Add");
  header->stampButton = engine::ui::CreateChild(ui, "Stamp");
  header->stampReward = engine::ui::CreateChild(ui, "StampReward");
  header->Update();
  EXPECT_TRUE(header->addFriendButton->activeSelf());
  EXPECT_TRUE(header->stampButton->activeSelf());
  EXPECT_FALSE(header->stampReward->activeSelf());
  PostManager::IsFriend() = true;
  PostManager::SendStampRewardNum() = -1;
  header->Update();
  EXPECT_FALSE(header->addFriendButton->activeSelf());
  EXPECT_FALSE(header->stampButton->activeSelf());
}

TEST_F(VisitHeaderTest, ReturningHomeReportsAndLeavesTheVisit) {
  PostManager::VisitMode() = true;
  FriendManager::visitMode() = true;
  PostManager::UserId() = 12;
  // Two strokes still to be reported, so that leaving has something to send.
  FriendManager::StrokeCount() = 2;
  auto* header = engine::ui::CreateChild(ui, "VisitHeader")->AddComponent<VisitHeader>();
  header->ReturnMyHome();
  Settle();
  EXPECT_EQ(PostManager::UserId(), 0);
  EXPECT_FALSE(PostManager::VisitMode());
  EXPECT_EQ(cageLoads, 1);
  ASSERT_EQ(game.server().RequestsTo("/Friend/StrokeAnimal").size(), 1u);
}

}  // namespace
