// Two players at one game server stand-in, their records in turn: both
// upload their stars, the first sees both ranked, visits the second from her
// row and comes back to the leaderboard opening by itself.

#include "engine/core/scenes.h"
#include "net/velkor_json_manager.h"
#include "ranking/event_ranking_window.h"
#include "ranking/event_window_scene.h"
#include "ranking/ranking_fixture.h"
#include "social/social_links.h"
#include "social/visit_flags.h"
#include "social/visit_header.h"

namespace {

// Both players live in one process against one server, and Global::deviceId decides which of them
// acts, so a test switches it before each request. a is the device the base fixture leaves in
// place, b a second user registered as "Bea".
class TwoPlayersRankingTest : public RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    engine::GameObject* client = engine::GameObject::Create("VelkorJsonManager");
    client->AddComponent<Velkor::JsonManager>();
    // The client must outlive the scene loads that a visit brings, as later requests still need
    // it.
    engine::DontDestroyOnLoad(client);
    // The scene is registered with a builder that just counts, so a visit can be checked without
    // building a town.
    engine::Scenes::Register("Cage", [this] { ++cageLoads; });
    RegisterSocialLinks();
    RegisterRankingLinks();
    a = Global::deviceId;
    b = Register("Bea");
  }
  // Uploads the stars of one player's Normal world.
  void Upload(const std::string& device, std::vector<int> stars) {
    Global::deviceId = device;
    owner->data.stageStars = std::move(stars);
    // The count is taken before the upload, so the wait ends on this upload's own request even
    // when an earlier player has already sent one.
    const size_t before = Asked("/battle/updateUserScore2");
    RankingManager::SetScoreNewVersion();
    StepUntil([&] { return Asked("/battle/updateUserScore2") == before + 1; });
    Step();
  }
  std::string a, b;
  int cageLoads = 0;
};

// Bea has 3+3+3+2 = 11 stars over 4 stages and the other player 3+2+1 = 6, so Bea must come first
// although the rows are read by the second. a uploads last, which leaves Global::deviceId on a for
// the window.
TEST_F(TwoPlayersRankingTest, BothRankedAndAVisitFromARowReturnsToTheLeaderboard) {
  Upload(b, {3, 3, 3, 2});
  Upload(a, {3, 2, 1});
  owner->data.user_id = UserId(a);

  RankingManager* m = Window();
  Open(m);
  // Asserted, not expected, because the lines below index both rows.
  ASSERT_EQ(m->indexList.size(), 2u);
  EXPECT_EQ(m->indexList[0]->playerName->text(), "Bea");
  EXPECT_EQ(m->indexList[0]->point->text(), "★11");
  EXPECT_EQ(m->indexList[0]->stage->text(), "4ステージ");
  EXPECT_EQ(m->indexList[1]->playerName->text(), "Me");
  EXPECT_EQ(m->indexList[1]->rank->text(), "2位");
  EXPECT_FALSE(m->indexList[1]->visitButton->activeSelf());
  EXPECT_EQ(m->selfRank, 2);
  EXPECT_EQ(m->selfScoreLabel->text(), "6");

  // Bea's row visits her town.
  m->indexList[0]->Visit();
  StepUntil([] { return PostManager::VisitMode(); });
  EXPECT_EQ(PostManager::UserId(), UserId(b));
  // The flag is set by the visit, must survive the leaderboard built during it, and is used up by
  // the first one built at home.
  EXPECT_TRUE(RankingManager::AutoOpen());
  Step();
  EXPECT_EQ(cageLoads, 1);
  // A leaderboard started during the visit stays closed.
  RankingManager* during = Window();
  EXPECT_FALSE(during->touchFlag);
  EXPECT_TRUE(RankingManager::AutoOpen());

  // Home again, the next leaderboard opens on the kept list.
  engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
  engine::ui::CreateChild(ui, "VisitHeader")->AddComponent<VisitHeader>()->ReturnMyHome();
  Step();
  // Counted after the return home, so the equal count at the end shows that the reopened list
  // needed no new request.
  const size_t asked = Asked("/battle/loadUserRank2");
  RankingManager* back = Window();
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_FALSE(RankingManager::AutoOpen());
  EXPECT_TRUE(back->messageWindowPanel->openFlag());
  ASSERT_EQ(back->indexList.size(), 2u);
  EXPECT_EQ(back->indexList[0]->playerName->text(), "Bea");
  EXPECT_EQ(Asked("/battle/loadUserRank2"), asked);
}

TEST_F(TwoPlayersRankingTest, BothPlayAnEventAndSeeEachOtherRanked) {
  // Each starts the weekly event's window, plays and uploads a better score.
  auto start = [&](const std::string& device) {
    Global::deviceId = device;
    SetRankListNull(EventKind::WeeklyEvent);
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    EventRankingWindow* w = BuildEventWindow(ui, EventKind::WeeklyEvent, nullptr, nullptr);
    StepUntil([&] { return w->eventInfoCheck.has_value(); });
    return w;
  };
  auto play = [&](const std::string& device, int score) {
    start(device);
    // Two waits follow: the count shows that the request was made, SaveSuccess that its answer was
    // handled. The next player switches Global::deviceId straight after, so nothing of this one
    // may still be pending.
    const size_t before = Asked("/battle_w/insertUserScore");
    WeeklyEventRankingManager::SaveUserEventData(score);
    StepUntil([&] { return Asked("/battle_w/insertUserScore") == before + 1; });
    StepUntil([] { return WeeklyEventRankingManager::SaveSuccess(); });
  };
  play(a, 5200);
  play(b, 6100);
  // Both players must see the same order, 6100 before 5200; what differs by device is the current
  // score and selfRank.
  for (const auto& [device, own] : {std::pair{a, 2}, std::pair{b, 1}}) {
    EventRankingWindow* w = start(device);
    EXPECT_EQ(WeeklyEventRankingManager::CurrentScore(), own == 1 ? 6100 : 5200);
    w->SetRankingThisWeek();
    StepUntil([&] { return !w->touchFlag; });
    ASSERT_EQ(w->indexList.size(), 2u);
    EXPECT_EQ(w->indexList[0]->playerName->text(), "Bea");
    EXPECT_EQ(w->indexList[0]->point->text(), "6100");
    EXPECT_EQ(w->indexList[1]->playerName->text(), "Me");
    EXPECT_EQ(w->indexList[1]->rank->text(), "2位");
    EXPECT_EQ(w->selfRank, own);
  }
}

}  // namespace
