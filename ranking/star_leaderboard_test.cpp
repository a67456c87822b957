// The star leaderboard: its requests and cache, the own-rank line, the rows
// (at most 20, recycled while scrolling), the star-score upload and the visit
// from a row, against the game server stand-in.

#include <algorithm>
#include <cmath>

#include "engine/core/scenes.h"
#include "engine/ui/scroll_view.h"
#include "ranking/ranking_fixture.h"
#include "shell/dialog_links.h"
#include "shell/header_links.h"
#include "shell/localization_custom.h"
#include "social/social_links.h"
#include "social/visit_flags.h"

namespace {

using ranking_records::Rank;
using ranking_records::RankList;
using Mode = WorldManager::Mode;

// Builds a predictable list: List(3) has users 100, 101 and 102 with 1000, 999 and 998 points,
// icons 1 to 3 and three stages each. Tests then change single entries to reach a special case.
RankList List(int ranks, int firstUserId = 100) {
  RankList list;
  for (int i = 0; i < ranks; ++i) {
    Rank r;
    r.rankNo = 7;  // the rows show the list position, not this
    r.userId = firstUserId + i;
    r.iconId = i + 1;
    r.point = 1000 - i;
    r.point2 = 3;
    r.userName = "P" + std::to_string(i);
    r.countryCode = "jp";
    list.rankList.emplace_back(r);
  }
  list.selfRank = 3;
  return list;
}

class StarLeaderboardTest : public RankingTest {
 protected:
  // Shows a list as the reply step does and lets the window open.
  void Show(RankingManager* m, const RankList& list) {
    // Handing the list over directly sends no list request, so a test controls exactly what the
    // rows are filled from.
    m->ApplyList(list);
    for (int i = 0; i < 60; ++i) Step();
  }
  // Moves the list by `dy` in steps of 30 units, a frame each (the scroll
  // view's spring is off, so the list stays where it is put).
  void Scroll(RankingManager* m, float dy) {
    m->panel->GetComponent<engine::ui::ScrollView>()->set_enabled(false);
    const float step = dy > 0 ? 30.0f : -30.0f;
    // The counter carries the sign of the step, hence the absolute values. It stops at the first
    // multiple of 30 that reaches dy: 9900 units take 330 frames. Small steps let the recycling
    // follow, as a 90-unit row needs three of them.
    for (float moved = 0; std::abs(moved) < std::abs(dy); moved += step) {
      auto p = m->panel->transform().localPosition();
      m->panel->transform().set_localPosition({p.x, p.y + step, p.z});
      Step();
    }
  }
  // The rank texts of the rows from the top of the screen down.
  std::vector<std::string> TopRanks(RankingManager* m, size_t n) {
    std::vector<RankingIndex*> rows;
    for (auto& r : m->indexList) rows.push_back(r.get());
    // Recycling moves row objects without keeping indexList in screen order, so the rows are
    // sorted by height before they are read.
    std::sort(rows.begin(), rows.end(), [](RankingIndex* a, RankingIndex* b) {
      return a->transform().localPosition().y > b->transform().localPosition().y;
    });
    std::vector<std::string> out;
    for (size_t i = 0; i < n && i < rows.size(); ++i) out.push_back(rows[i]->rank->text());
    return out;
  }
};

// The last top index is the number of ranks minus the number of rows: 100 - 20 = 80, so the top
// row then reads place 81. With five ranks there is nothing to recycle and the index stays 0.
TEST_F(StarLeaderboardTest, RowsAreAtMostTwentyAndRecycleWhileScrolling) {
  struct Case {
    int ranks;
    size_t rows;
    int lastTop;  // topIndex at the end of the list
  };
  for (const Case t : {Case{5, 5, 0}, Case{100, 20, 80}}) {
    SCOPED_TRACE(t.ranks);
    // The kept list is process-wide and would otherwise carry over from one case to the next
    // window.
    RankingManager::normalRankList().reset();
    RankingManager* m = Window();
    Show(m, List(t.ranks));
    ASSERT_EQ(m->indexList.size(), t.rows);
    EXPECT_EQ(m->indexNum, int(t.rows));
    // Laid out 90 apart from the template's place.
    EXPECT_FLOAT_EQ(m->indexList[0]->transform().localPosition().y -
                        m->indexList[1]->transform().localPosition().y,
                    90.0f);
    EXPECT_EQ(TopRanks(m, 4), (std::vector<std::string>{"1位", "2位", "3位", "4位"}));
    // 9900 units are more than the 80 * 90 = 7200 needed to reach the last 20 ranks, so this also
    // checks that the index stops at the end. The way back checks the stop at 0.
    Scroll(m, 90.0f * 110);
    EXPECT_EQ(m->topIndex, t.lastTop);
    EXPECT_EQ(m->indexList.size(), t.rows);
    if (t.ranks == 100) {
      EXPECT_EQ(TopRanks(m, 1), std::vector<std::string>{"81位"});
    }
    Scroll(m, -90.0f * 110);
    EXPECT_EQ(m->topIndex, 0);
    EXPECT_EQ(TopRanks(m, 1), std::vector<std::string>{"1位"});
  }
}

// The three languages cover a plain suffix, an English ordinal and a text on both sides of the
// number.
TEST_F(StarLeaderboardTest, APlaceReadsInThePlayersLanguage) {
  using Slot = LocalizationCustom::LocalizeType;
  const struct {
    const char* language;
    int place;
    const char* text;
  } cases[] = {{"Japanese", 21, "21位"}, {"English", 21, "21st"}, {"Chinese", 3, "第3名"}};
  for (const auto& c : cases) {
    // RankPosition reads the Normal slot, so setting that slot alone is enough to change the
    // result.
    LocalizationCustom::SetLanguage(c.language, Slot::Normal);
    EXPECT_EQ(ranking_records::RankPosition(c.place), c.text) << c.language;
  }
}

// 11 to 13, 111 and 112 end in th although their last digits are 1 to 3, so the last two digits
// have to be looked at before the last one. 21 and 101 show the ordinary rule still applying.
TEST_F(StarLeaderboardTest, OrdinalsReadAsEnglishOrdinals) {
  const std::pair<int, const char*> cases[] = {
      {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},   {12, "12th"},
      {13, "13th"}, {21, "21st"}, {22, "22nd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(ranking_records::Ordinal(n), text) << n;
}

TEST_F(StarLeaderboardTest, ARowFillsFromItsRankAndOwnRowHasNoVisit) {
  // List numbers its users from 100, so 101 makes the second row the player's own, the one without
  // a visit button.
  owner->data.user_id = 101;
  RankList list = List(3);
  list.rankList[2]->iconId = 0;
  list.rankList[2]->countryCode = "us";
  list.rankList[2]->point2 = 0;
  RankingManager* m = Window();
  Show(m, list);
  RankingIndex* first = m->indexList[0].get();
  EXPECT_EQ(first->playerName->text(), "P0");
  EXPECT_EQ(first->point->text(), "★1000");
  EXPECT_EQ(first->stage->text(), "3ステージ");
  EXPECT_FLOAT_EQ(first->stage->alpha(), 1.0f);
  EXPECT_EQ(first->countrySprite->spriteName(), "JP");
  EXPECT_EQ(first->animalIcon->spriteName(), "chara_1_1");
  EXPECT_TRUE(first->visitButton->activeSelf());
  EXPECT_FALSE(m->indexList[1]->visitButton->activeSelf());  // user 101, the player
  RankingIndex* third = m->indexList[2].get();
  EXPECT_EQ(third->countrySprite->spriteName(), "US");
  // Zero stages hides the label through its alpha; the object itself is not what the test looks
  // at.
  EXPECT_FLOAT_EQ(third->stage->alpha(), 0.0f);
  // No icon: the template's stays.
  EXPECT_EQ(third->animalIcon->spriteName(), "chara_1_1");
}

TEST_F(StarLeaderboardTest, ARecycledRowWithoutIconKeepsTheIconShownThereBefore) {
  RankList list = List(40);
  // Positions 20 to 39, shown as ranks 21 to 40, get no icon, while the first screen of 20 rows
  // has icons 1 to 20.
  for (int i = 20; i < 40; ++i) list.rankList[size_t(i)]->iconId = 0;
  RankingManager* m = Window();
  Show(m, list);
  // Three row pitches, 270 units, are enough for the rows of ranks 1 and 2 to be reused for ranks
  // 21 and 22. The check below needs both of them.
  Scroll(m, 90.0f * 3);
  ASSERT_GE(m->topIndex, 1);
  // Rank 21 moved into the row that showed rank 1 and kept its pet.
  std::vector<std::string> icons;
  for (auto& row : m->indexList)
    if (row->rank->text() == "21位" || row->rank->text() == "22位")
      icons.push_back(row->animalIcon->spriteName());
  EXPECT_EQ(icons, (std::vector<std::string>{"chara_1_1", "chara_2_1"}));
}

// The line shows a rank only when the list has one and the player has stars. A missing rank (0)
// and an empty star list both lead to the same unranked text.
TEST_F(StarLeaderboardTest, TheOwnRankLineAndScore) {
  auto t = [](int key) { return LocalizationCustom::Get(std::to_string(key), {}); };
  struct Case {
    const char* name;
    int selfRank;
    std::vector<int> stars;
    std::string line;
  };
  const Case cases[] = {
      {"ranked with stars", 4, {3, 2}, t(283) + t(625) + " : [FF88CC]4" + t(465)},
      {"unranked with stars", 0, {3, 2}, t(283) + t(462) + " : [FF88CC]" + t(466)},
      {"ranked without stars", 4, {}, t(283) + t(462) + " : [FF88CC]" + t(466)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    owner->data.stageStars = c.stars;
    RankingManager::normalRankList().reset();
    RankingManager* m = Window();
    RankList list = List(2);
    list.selfRank = c.selfRank;
    Show(m, list);
    EXPECT_EQ(Text(m->selfRankLabel), c.line);
    EXPECT_TRUE(m->selfRankGameObject->activeSelf());
    // The score shown is the sum of the player's own stage stars, not a value from the list: 3 + 2
    // = 5, or 0 without stars.
    int sum = 0;
    for (int s : c.stars) sum += s;
    EXPECT_EQ(Text(m->selfScoreLabel), std::to_string(sum));
    // The 10 is reloadTime in minutes, 600 / 60.
    EXPECT_EQ(Text(m->reloadLabel), t(462) + "10" + t(463));
  }
}

// The stored count only goes up: with a list score of 12, a count of 10 becomes 12 and a count of
// 15 stays. The score label shows the list's 12 in both cases.
TEST_F(StarLeaderboardTest, TheBadgeListRaisesTheBadgeCountToTheOwnScore) {
  for (const auto& [before, after] : {std::pair{10, 12}, std::pair{15, 15}}) {
    owner->data.badgeNum = before;
    RankingManager::badgeRankList().reset();
    RankingManager* m = Window();
    // Set by hand because LoadRanking, which normally chooses the kind, is not called here.
    m->badgeFlag = true;
    RankList list = List(1);
    list.selfScore = 12;
    Show(m, list);
    EXPECT_EQ(owner->data.badgeNum, after);
    EXPECT_EQ(Text(m->selfScoreLabel), "12");
    // List gives each rank three stages, so a hidden label shows that the badge list leaves stages
    // out.
    EXPECT_FLOAT_EQ(m->indexList[0]->stage->alpha(), 0.0f);
  }
}

TEST_F(StarLeaderboardTest, ListsAreKeptFor600Seconds) {
  owner->data.stageStars = {3, 3};
  RankingManager* m = Window();
  Open(m);
  EXPECT_EQ(Asked("/battle/loadUserRank2"), 1u);
  // Put in place without a request, to see whether the expiry of the star list takes it along.
  RankingManager::badgeRankList() = List(1);
  // Inside this test the name hides the fixture's Step method, so frames cannot be advanced by
  // calling Step here.
  struct Step {
    int seconds;
    size_t asked;
  };
  for (const Step s : {Step{599, 1}, Step{601, 2}}) {
    SCOPED_TRACE(s.seconds);
    // The age counts from the arrival of the last list, so the clock is set relative to it: 599 s
    // still uses the kept list, 601 s asks again.
    const int64_t arrived = RankingManager::successTime();
    engine::Clock::Set(arrived + s.seconds * engine::Clock::kTicksPerSecond);
    // A new window is used because the cache must outlive the component that loaded it.
    RankingManager* again = Window();
    Open(again);
    EXPECT_EQ(Asked("/battle/loadUserRank2"), s.asked);
    // A drop takes every list, the badge list too.
    EXPECT_EQ(RankingManager::badgeRankList().has_value(), s.seconds < 600);
  }
}

// Each case uses a kind with its own cache, so none is answered from a list that an earlier case
// loaded. Two cases of the same kind would make the request count below fail.
TEST_F(StarLeaderboardTest, RequestsByKindAndTheWorldTabSharesTheKindsList) {
  struct Case {
    const char* name;
    Mode world;
    bool badge, stroke, cageLevel;
    const char* path;
    std::vector<std::pair<std::string, std::string>> form;
  };
  const Case cases[] = {
      {"Normal",
       Mode::Normal,
       false,
       false,
       false,
       "/battle/loadUserRank2",
       {{"category_id", "2"}}},
      {"Difficult",
       Mode::Difficult,
       false,
       false,
       false,
       "/battle/loadUserRank2",
       {{"category_id", "1"}}},
      {"house level",
       Mode::Normal,
       false,
       false,
       true,
       "/battle/loadUserRank2",
       {{"category_id", "3"}}},
      {"badges",
       Mode::Normal,
       true,
       false,
       false,
       "/battle/loadBadgeRankingList",
       {{"sort_type", "2"}}},
      {"strokes",
       Mode::Normal,
       false,
       true,
       false,
       "/battle/loadNadeEsaRank",
       {{"category_id", "1"}, {"date_type", "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldManager::worldMode = c.world;
    // Three of the cases share one path, so the test compares with the count before the load and
    // not with a fixed number.
    const size_t before = Asked(c.path);
    RankingManager* m = Window();
    m->LoadRanking(c.badge, c.stroke, c.cageLevel);
    StepUntil([&] { return !m->touchFlag; });
    const auto sent = game.server().RequestsTo(c.path);
    ASSERT_EQ(sent.size(), before + 1);
    std::vector<std::pair<std::string, std::string>> expected = {{"device_id", Global::deviceId}};
    // The forms are compared as ordered pairs, so the device id has to come first and the fields
    // keep their order.
    expected.insert(expected.end(), c.form.begin(), c.form.end());
    EXPECT_EQ(sent.back().form, expected);
    EXPECT_EQ(m->strokeRankingButton->activeSelf(), c.stroke);
  }
  // The world tab of the Normal world shows the star list without stars.
  WorldManager::worldMode = Mode::Normal;
  // With a list already kept, both tabs can be filled without any request. The points then read
  // 1000 with no star sign, which shows that the world tab formats the same data differently.
  RankingManager::normalRankList() = List(2);
  RankingManager* m = Window();
  m->SetRanking();
  m->SwitchTab("World");
  Step();
  EXPECT_EQ(Asked("/battle/loadRankingList"), 0u);
  EXPECT_EQ(m->indexList[0]->point->text(), "1000");
  EXPECT_FALSE(m->selfRankGameObject->activeSelf());
  EXPECT_TRUE(m->periodGameobject->activeSelf());
  // Dropped, the world tab asks for the world list.
  RankingManager::normalRankList().reset();
  m->StartTab();
  StepUntil([&] { return Asked("/battle/loadRankingList") == 1; });
  const auto world = game.server().RequestsTo("/battle/loadRankingList")[0].form;
  // The period sent is 1, the value of Period::Today, since the world tab asks for the day's list.
  EXPECT_EQ(world,
            (std::vector<std::pair<std::string, std::string>>{{"device_id", Global::deviceId},
                                                              {"country_code", Global::country},
                                                              {"period", "1"},
                                                              {"sort_type", "2"}}));
}

TEST_F(StarLeaderboardTest, TheEvent1WorldWithoutAnEventFailsAtOnce) {
  WorldManager::worldMode = Mode::Event1;
  // An id of -1 stands for no running event. The checks follow without a frame in between, so the
  // failure has to happen inside SetRanking itself.
  EventRankingManager::EventId() = -1;
  RankingManager* m = Window();
  m->SetRanking();
  EXPECT_FALSE(m->touchFlag);
  EXPECT_EQ(Text(m->messageText), "Network error");
  EXPECT_TRUE(m->messageWindow->activeSelf());
  EXPECT_FALSE(m->touchFillter->activeSelf());
  EXPECT_TRUE(m->messageWindowPanel->openFlag());
  EXPECT_EQ(Asked("/battle/LoadEventUserRank"), 0u);
}

TEST_F(StarLeaderboardTest, TheEventListIsConvertedAndARowWithoutIdVisitsNobody) {
  ranking_records::RankListEvent reply;
  ranking_records::EventUserRank row;
  row.userRank = 9;
  row.userName = "Eve";
  row.userValue = 5000;
  row.userValue2 = 4;
  row.updateDatetime = "2026-12-27 10:00:00";
  // The reply holds an absent entry and a real one; conversion drops the absent one, which leaves
  // a single rank. Its user id stays 0 because the event reply brings none.
  reply.EventUserRankDtoList = {std::nullopt, row};
  auto list = ranking_records::ToRankList(reply);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->rankList.size(), 1u);
  EXPECT_EQ(list->rankList[0]->rankNo, 9);
  EXPECT_EQ(list->rankList[0]->point, 5000);
  EXPECT_EQ(list->rankList[0]->insertTime, "2026-12-27 10:00:00");
  EXPECT_EQ(list->rankList[0]->userId, 0);
  EXPECT_EQ(list->selfRank, -1);
  EXPECT_FALSE(ranking_records::ToRankList({}));

  WorldManager::worldMode = Mode::Event1;
  // The player's id must differ from the row's 0, or the row could count as the player's own and
  // lose its visit button.
  owner->data.user_id = 5;
  RankingManager* m = Window();
  Show(m, *list);
  RankingIndex* shown = m->indexList[0].get();
  EXPECT_TRUE(shown->visitButton->activeSelf());
  // The button is visible, but a visit to user 0 must neither ask for a city nor set the reopen
  // flag.
  shown->Visit();
  Step();
  EXPECT_EQ(Asked("/Friend/GetCityData"), 0u);
  EXPECT_FALSE(RankingManager::AutoOpen());
}

TEST_F(StarLeaderboardTest, ASecondTapWhileLoadingSendsNothing) {
  RankingManager* m = Window();
  m->SetRanking();
  EXPECT_EQ(Text(m->messageText), "Loading...");
  EXPECT_TRUE(m->touchFillter->activeSelf());
  // No frame passes between the two calls, so the first load is still under way and touchFlag has
  // to turn this one away.
  m->SetRanking();
  StepUntil([&] { return !m->touchFlag; });
  Step();
  EXPECT_EQ(Asked("/battle/loadUserRank2"), 1u);
  EXPECT_FALSE(m->messageWindow->activeSelf());
}

// The window still opens after a failed load, since that is where the player reads the error.
TEST_F(StarLeaderboardTest, AFailedLoadShowsNetworkError) {
  game.server().ReplyStatus("/battle/loadUserRank2", 500);
  RankingManager* m = Window();
  Open(m);
  EXPECT_EQ(Text(m->messageText), "Network error");
  EXPECT_TRUE(m->messageWindowPanel->openFlag());
}

TEST_F(StarLeaderboardTest, TheStarScoreIsSentOncePerWorldAndMarkedWhenKept) {
  owner->data.stageStars = {3, 2, 1};
  RankingManager* m = Window();
  // Nothing here asks for the upload; creating the window is enough to start it. The flag turns
  // true only after the server's reply, so waiting for it covers the whole exchange.
  StepUntil([] { return RankingManager::NormalStarSave(); });
  const auto sent = game.server().RequestsTo("/battle/updateUserScore2");
  ASSERT_EQ(sent.size(), 1u);
  // The score is the star sum, 3 + 2 + 1 = 6, and the second value is the number of stages with
  // stars, 3.
  EXPECT_EQ(sent[0].form,
            (std::vector<std::pair<std::string, std::string>>{{"device_id", Global::deviceId},
                                                              {"category_id", "2"},
                                                              {"user_score", "6"},
                                                              {"user_score2", "3"}}));
  // A second window finds the world's flag set and sends nothing more.
  Window();
  Step();
  EXPECT_EQ(Asked("/battle/updateUserScore2"), 1u);
  (void)m;
  // The Event1 world sends nothing.
  WorldManager::worldMode = Mode::Event1;
  RankingManager::SetScoreNewVersion();
  Step();
  EXPECT_EQ(Asked("/battle/updateUserScore2"), 1u);
}

TEST_F(StarLeaderboardTest, AFailedUploadLeavesTheWorldUnsent) {
  game.server().ReplyStatus("/battle/updateUserScore2", 500);
  owner->data.stageStars = {3};
  Window();
  // There is no event to wait for when a flag must stay false, so a fixed run of frames gives the
  // failed reply time to arrive.
  for (int i = 0; i < 120; ++i) Step();
  EXPECT_FALSE(RankingManager::NormalStarSave());
}

// The flag decides where back leads: the stage select while it is set, the mode select once it is
// cleared. The counters at the end show that each scene was entered once.
TEST_F(StarLeaderboardTest, TheBackButtonAndTheReopenAfterAVisit) {
  int stageSelect = 0, modeSelect = 0;
  engine::Scenes::Register("StageSelect000", [&] { ++stageSelect; });
  engine::Scenes::Register("ModeSelect", [&] { ++modeSelect; });
  header_links::Hooks().setRankingToStage();
  RankingManager* m = Window();
  m->TouchBackButton();
  Step();
  dialog_links::Hooks().stageSelectToRankingFlag(false);
  m = Window();
  m->TouchBackButton();
  Step();
  EXPECT_EQ(stageSelect, 1);
  EXPECT_EQ(modeSelect, 1);

  // The window uses the reopen flag up as it starts: the flag reads false straight after, while
  // the load it caused is still running. Otherwise every later window would open by itself.
  social_links::Hooks().setRankingAutoOpen(true);
  m = Window();
  EXPECT_FALSE(RankingManager::AutoOpen());
  EXPECT_TRUE(m->touchFlag);  // the list is on its way
}

}  // namespace
