// The event window's tabs against the game server stand-in: the rules text
// in both languages, the ranking with its cache, rows and own-rank line,
// and the reward rows with their range texts.

#include <set>
#include <thread>

#include "engine/core/scenes.h"
#include "platform/settings.h"
#include "ranking/event_ranking_window.h"
#include "ranking/event_window_scene.h"
#include "ranking/ranking_fixture.h"
#include "ranking/reward_index.h"
#include "shell/localization_custom.h"

namespace {

using Slot = LocalizationCustom::LocalizeType;

// Reads the text when called, so an expected string follows the language in force at that moment;
// call it after any SetLanguage.
std::string t(int key) {
  return LocalizationCustom::Get(std::to_string(key), Slot::Normal);
}

// The three path tables are indexed by int(EventKind), so their entries must stay in the order of
// that enum's values: index 0 is the NormalEvent, index 1 the WeeklyEvent.
const char* kInfoPath[] = {"/battle/LoadCurrentEvent", "/battle_w/loadEventInfo", "/guild_2/evInfo",
                           "/battle_3/loadEventInfo"};
const char* kRankPath[] = {"/battle/LoadEventUserRank", "/battle_w/loadEventUserRank",
                           "/guild_2/loadEventUserRank", "/battle_3/loadEventUserRank"};
const char* kRewardPath[] = {"/battle/LoadEventRewards", "/battle_w/loadEventRewards",
                             "/guild_2/loadEventRewards", "/battle_3/loadEventRewards"};

// A test first stores results with Results, then opens a window with Open, then drives it by
// calling the methods its buttons would call. Replies arrive over several frames, so the tests
// wait with StepUntil for something that must happen and with Settle for something that must not.
class EventTabsTest : public RankingTest {
 protected:
  // The language is shared by the whole process; without this, a test that chose English would
  // change the texts the next test sees.
  void TearDown() override {
    LocalizationCustom::SetLanguage(language_, Slot::Normal);
    RankingTest::TearDown();
  }
  // Stores the event on the game server, builds the window and returns once its information
  // request has been counted and some frames have passed for the reply. Header and play target are
  // null, so the window stands without a map or house around it.
  EventRankingWindow* Open(EventKind kind, const std::string& info) {
    game.game().SetRankingEvent(int(kind), kEventId, info);
    // Taken before the window is built, so that the wait below looks for this window's own
    // request. A test may open a second window of the same kind, and a plain "at least one" would
    // then be true at once.
    const size_t before = Asked(kInfoPath[int(kind)]);
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    EventRankingWindow* w = BuildEventWindow(ui, kind, nullptr, nullptr);
    StepUntil([&] { return Asked(kInfoPath[int(kind)]) > before; });
    Settle();
    return w;
  }
  // Runs 25 frames with a pause of 2 ms after each, about 50 ms of real time, because frames alone
  // could pass before the server has answered. Tests that expect no request use it to give a wrong
  // one time to show up.
  void Settle() {
    for (int i = 0; i < 25; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Players with results in the current event of the kind.
  void Results(EventKind kind, const std::vector<std::pair<std::string, int>>& players) {
    // The name "Me" stands for the device the window itself asks as, so that entry becomes the own
    // rank; other names get a device from Register.
    const std::string me = Global::deviceId;
    for (const auto& [name, value] : players) {
      const std::string device = name == "Me" ? me : Register(name);
      // Only the guild and weekly kinds have their own branch. The last path is the NormalEvent's
      // and would also be taken for a BattleEvent, so call this with the first three kinds only.
      const char* path = kind == EventKind::GuildEvent    ? "/guild_2/sendScore"
                         : kind == EventKind::WeeklyEvent ? "/battle_w/insertUserScore"
                                                          : "/battle/insertEventUserScore";
      const std::string field = kind == EventKind::GuildEvent ? "point01" : "user_value01";
      game.game().Handle(
          {"POST", path, "device_id=" + device + "&" + field + "=" + std::to_string(value)});
    }
  }
  // Initialised when the fixture is constructed, before the test body can change the language, so
  // it holds the value to restore.
  std::string language_ = LocalizationCustom::GetLanguage(Slot::Normal);
};

TEST_F(EventTabsTest, TheRulesTextInBothLanguages) {
  // A run of JSON members without braces; the loop below adds them together with the case's own
  // texts. It carries both language variants, so the expected text shows which one was picked.
  const std::string period =
      R"("ttlStartDatetime": "12/1", "ttlEndDatetime": "12/7", "ttlStartDatetimeEn": "Dec 1",
         "ttlEndDatetimeEn": "Dec 7", "eventName": "冬", "eventNameEn": "Winter")";
  // The expected strings fix the line breaks too. A missing or null text leaves two breaks without
  // a heading, while an empty one leaves its heading and three. So the second case ends with five
  // breaks after "◆Rule:", three for the empty rule and two for the null notes, and the third has
  // six between the period and "◆Notes:".
  struct Case {
    EventKind kind;
    const char* language;
    std::string texts;
    std::string expected;
  } cases[] = {
      {EventKind::WeeklyEvent, "Japanese",
       R"("description01": "説", "description02": "ル", "description03": "注")",
       "冬\n\n◆イベント期間:\n12/1 ～ 12/7\n\n◆説明:\n説\n\n◆ルール:\nル\n\n◆注意事項:\n注\n\n"},
      // No notes: no heading; an empty rule text keeps its heading.
      {EventKind::WeeklyEvent, "English",
       R"("description01En": "Info", "description02En": "", "description03En": null)",
       "Winter\n\nEvent period:\nDec 1 ～ Dec 7\n\n◆Information:\nInfo\n\n◆Rule:\n\n\n\n\n"},
      // The NormalEvent shows the same period in English.
      {EventKind::NormalEvent, "English", R"("description03En": "N")",
       "Winter\n\nEvent period:\n12/1 ～ 12/7\n\n\n\n\n\n◆Notes:\nN\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Set before the window opens, so that nothing the window reads from the Normal slot can come
    // from the previous case's language.
    LocalizationCustom::SetLanguage(c.language, Slot::Normal);
    EventRankingWindow* w = Open(c.kind, "{" + period + ", " + c.texts + "}");
    w->SwitchTab("HowTo");
    EXPECT_EQ(w->tabMode, EventRankingWindow::TabMode::HowTo);
    EXPECT_EQ(w->informationLabel->text(), c.expected);
    EXPECT_TRUE(w->informationWindow->activeSelf());
    EXPECT_FALSE(w->rewardWindow->activeSelf());
    // The chosen tab is white and the others half grey. The colour sits on the caption label,
    // which the scene code stores in these fields.
    EXPECT_EQ(w->giftTabSprite->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(w->howToTabSprite->color, engine::Color::white());
  }
}

// The three results give Aki, Me and Cho the places 1, 2 and 3, so the own-rank line must show 2.
TEST_F(EventTabsTest, TheRankingRowsOwnRankAndPointTexts) {
  Results(EventKind::WeeklyEvent, {{"Aki", 1200}, {"Me", 300}, {"Cho", 50}});
  EventRankingWindow* w = Open(EventKind::WeeklyEvent, "{}");
  // touchFlag is up while the ranking is being fetched; its fall marks the point where rows and
  // labels can be read.
  w->SetRankingThisWeek();
  StepUntil([&] { return !w->touchFlag; });
  ASSERT_EQ(w->indexList.size(), 3u);
  EXPECT_EQ(w->indexList[0]->rank->text(), "1位");
  EXPECT_EQ(w->indexList[0]->playerName->text(), "Aki");
  EXPECT_EQ(w->indexList[0]->point->text(), "1200");
  EXPECT_EQ(w->indexList[1]->rank->text(), "2位");
  EXPECT_EQ(w->indexList[2]->rank->text(), "3位");
  // The line is the week's name, the text 625, a colour code in brackets that the label
  // interprets, and then the rank with its suffix. An unranked player gets text 466 in place of
  // number and suffix.
  EXPECT_EQ(w->selfRankLabel->text(), t(54) + t(625) + " : [0088FF]2" + t(465));
  EXPECT_EQ(w->reloadLabel->text(), t(462) + "10" + t(463));
  EXPECT_EQ(w->thisWeekLabel->text(), LocalizationCustom::Get("54", Slot::Button));
  EXPECT_TRUE(w->rankingWindow->openFlag());
  // Exactly one request may have gone out by now: opening the window must not fetch the ranking by
  // itself.
  const auto sent = game.server().RequestsTo(kRankPath[1]);
  ASSERT_EQ(sent.size(), 1u);
  // The form is compared as an ordered list, so a change in the order of the fields fails here as
  // well. The last field chooses the week, "0" for this one and "1" for the one before.
  EXPECT_EQ(sent[0].form, (std::vector<std::pair<std::string, std::string>>{
                              {"device_id", Global::deviceId},
                              {"event_id", std::to_string(kEventId)},
                              {"type_id", "0"}}));
  // Last week had no results: unranked, no rows.
  w->SetRankingLastWeek();
  StepUntil([&] { return !w->touchFlag; });
  EXPECT_TRUE(w->indexList.empty());
  EXPECT_EQ(w->selfRankLabel->text(), t(55) + t(625) + " : [0088FF]" + t(466));
  EXPECT_EQ(game.server().RequestsTo(kRankPath[1]).back().form.back().second, "1");
}

// Four entries with 900, 0, 500 and 400 points give three rows. The entry at position 1 is
// skipped, yet the next keeps position 2: it is named Index_2, shows rank 3 and lies two spacings
// of 90 below the first, leaving a gap.
TEST_F(EventTabsTest, ZeroPointEntriesGetNoRowAndTheRestKeepTheirPlaces) {
  EventRankingWindow* w = Open(EventKind::WeeklyEvent, "{}");
  ranking_records::RankListEvent list;
  for (int points : {900, 0, 500, 400}) {
    ranking_records::EventUserRank e;
    e.userRank = 7;  // a row shows its list position, never the rank sent
    e.userValue = points;
    // Sent in lower case while the sprite's name is in upper case, so the row has to convert it.
    e.countryCode = "jp";
    list.eventRankList.emplace_back(e);
  }
  // Puts a ranking straight into the cache. The list needs a current successTime beside it to
  // count as fresh; the window then fills its rows within the call, which is why no step follows
  // before the checks.
  KindState(EventKind::WeeklyEvent).eventRankList = list;
  KindState(EventKind::WeeklyEvent).successTime = engine::Clock::NowTicks();
  w->SetRankingThisWeek();
  ASSERT_EQ(w->indexList.size(), 3u);
  EXPECT_EQ(w->indexList[0]->rank->text(), "1位");
  EXPECT_EQ(w->indexList[0]->countrySprite->spriteName(), "JP");
  EXPECT_EQ(w->indexList[1]->gameObject()->name(), "Index_2");
  EXPECT_EQ(w->indexList[1]->rank->text(), "3位");
  const float y0 = w->indexList[0]->transform().localPosition().y;
  EXPECT_FLOAT_EQ(w->indexList[1]->transform().localPosition().y, y0 - 180);
  EXPECT_FLOAT_EQ(w->indexList[2]->transform().localPosition().y, y0 - 270);
  // The list put in the cache carries no own rank, so the line falls back to the unranked text.
  EXPECT_EQ(w->selfRankLabel->text(), t(54) + t(625) + " : [0088FF]" + t(466));
}

// The window makes at most 20 row objects and moves them to new entries while scrolling. With 100
// entries the last possible topIndex is therefore 100 - 20 = 80.
TEST_F(EventTabsTest, AHundredEntriesMakeTwentyRowsThatScrollToTheEnd) {
  EventRankingWindow* w = Open(EventKind::NormalEvent, "{}");
  ranking_records::RankListEvent list;
  for (int i = 0; i < 100; ++i) {
    ranking_records::EventUserRank e;
    // The points run from 1000 down to 901; none is zero, so no entry loses its row.
    e.userValue = 1000 - i;
    e.userName = std::string("P").append(std::to_string(i));
    // The NormalEvent's ranking is read from this list, whereas the weekly test above fills
    // eventRankList.
    list.EventUserRankDtoList.emplace_back(e);
  }
  KindState(EventKind::NormalEvent).eventRankList = list;
  KindState(EventKind::NormalEvent).successTime = engine::Clock::NowTicks();
  w->SetRankingNormal();
  ASSERT_EQ(w->indexList.size(), 20u);
  // Each step moves the panel by 30, a third of the row spacing, so no row border is jumped over
  // between two calls of Switch. Reaching entry 80 takes about 80 * 90 / 30 = 240 steps; the limit
  // of 400 ends the loop if the rows stop moving.
  for (int step = 0; step < 400 && w->topIndex < 80; ++step) {
    w->panel->transform().set_localPosition({0, float(step + 1) * 30, 0});
    w->Switch();
  }
  EXPECT_EQ(w->topIndex, 80);
  // Collected in a set because reused rows need not stand in list order. P80 and P99 are the first
  // and last entries of the final twenty.
  std::set<std::string> names;
  for (auto& row : w->indexList) names.insert(row->playerName->text());
  EXPECT_TRUE(names.count("P99"));
  EXPECT_TRUE(names.count("P80"));
}

TEST_F(EventTabsTest, GuildPointsCarryTheWinText) {
  Results(EventKind::GuildEvent, {{"Aki", 1200}});
  // Filled by the scene callback when "Cage" is loaded, so the wait below tests the pointer before
  // it asks for the event id.
  EventRankingWindow* guild = nullptr;
  engine::Scenes::Register("Cage", [&] {
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    guild = BuildEventWindow(ui, EventKind::GuildEvent, nullptr, nullptr);
  });
  engine::Scenes::LoadScene("Cage");
  // The id matches once the information reply has been taken. Asking for the ranking earlier would
  // be asking without a current event.
  StepUntil([&] { return guild && guild->EventId() == kEventId; });
  guild->SetRankingThisWeek();
  StepUntil([&] { return !guild->touchFlag; });
  ASSERT_EQ(guild->indexList.size(), 1u);
  EXPECT_EQ(guild->indexList[0]->point->text(), "1200" + t(112));
  // "Me" has no result here, so the line is the unranked one. The guild uses text 108 where the
  // weekly window uses 54.
  EXPECT_EQ(guild->selfRankLabel->text(), t(108) + t(625) + " : [0088FF]" + t(466));
  EXPECT_EQ(guild->thisWeekLabel->text(), LocalizationCustom::Get("110", Slot::Button));
  EXPECT_EQ(guild->lastWeekLabel->text(), LocalizationCustom::Get("111", Slot::Button));
}

TEST_F(EventTabsTest, ARankingIsCachedFor600Seconds) {
  Results(EventKind::NormalEvent, {{"Me", 500}});
  EventRankingWindow* w = Open(EventKind::NormalEvent, "{}");
  w->SetRankingNormal();
  StepUntil([&] { return !w->touchFlag; });
  // The map's ranking has no weeks, so its line starts with text 464 and leaves out text 625.
  EXPECT_EQ(w->selfRankLabel->text(), t(464) + " : [0088FF]1" + t(465));
  EXPECT_EQ(Asked(kRankPath[0]), 1u);
  EXPECT_EQ(game.server().RequestsTo(kRankPath[0]).back().form.back().second, "1");
  // The clock is set by hand: after 599 seconds the stored list still serves, and the 2 seconds
  // added below bring it past 600, so the next choice asks the server again.
  engine::Clock::Set(engine::Clock::NowTicks() + 599 * engine::Clock::kTicksPerSecond);
  w->SetRankingNormal();
  Settle();
  EXPECT_EQ(Asked(kRankPath[0]), 1u);
  engine::Clock::Set(engine::Clock::NowTicks() + 2 * engine::Clock::kTicksPerSecond);
  w->SetRankingNormal();
  StepUntil([&] { return Asked(kRankPath[0]) == 2; });
  // A weekly kind's expiry also drops the badge list.
  EventRankingWindow* weekly = Open(EventKind::WeeklyEvent, "{}");
  weekly->SetRankingThisWeek();
  StepUntil([&] { return !weekly->touchFlag; });
  // Filled only after the first ranking has arrived, so that nothing but the expiry can empty it.
  // The check follows the call without a step, which means the list is dropped when the new
  // request starts and not when its reply comes.
  RankingManager::badgeRankList().emplace();
  engine::Clock::Set(engine::Clock::NowTicks() + 601 * engine::Clock::kTicksPerSecond);
  weekly->SetRankingThisWeek();
  EXPECT_FALSE(RankingManager::badgeRankList());
}

TEST_F(EventTabsTest, ChoosingGiftTwiceSendsOnce) {
  EventRankingWindow* w = Open(EventKind::WeeklyEvent, "{}");
  Settle();
  // The start chose the rewards tab already.
  EXPECT_EQ(Asked(kRewardPath[1]), 1u);
  w->SwitchTab("Gift");
  w->SwitchTab("Gift");
  Settle();
  EXPECT_EQ(Asked(kRewardPath[1]), 1u);
  // The first choice sends the request. The Settle after the wait lets the reply reach the cache,
  // which the second choice then relies on.
  w->SwitchTab("Star");
  StepUntil([&] { return Asked(kRankPath[1]) == 1; });
  Settle();
  w->SwitchTab("Star");  // cached: nothing sent
  Settle();
  EXPECT_EQ(Asked(kRankPath[1]), 1u);
}

TEST_F(EventTabsTest, RewardRowsAndTheirRanges) {
  // The null entry must produce neither a row nor a gap: three entries give two rows, one spacing
  // of 105 apart.
  const std::string rewards = R"({"rewards": [
      {"id": 1, "ptNeededStart": 1, "ptNeededEnd": 3, "presentCatId": 21, "presentId": 1,
       "presentVolume": 500, "description": "コイン", "descriptionEn": "Coins"},
      null,
      {"id": 3, "ptNeededStart": 4, "ptNeededEnd": 10, "presentCatId": 21, "presentId": 1,
       "presentVolume": 100, "rankingStatus01": -1, "description": "コイン",
       "descriptionEn": "Few coins"}]})";
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  EventRankingWindow* w = Open(EventKind::WeeklyEvent, rewards);
  Settle();
  ASSERT_EQ(w->rewardIndexList.size(), 2u);
  RewardIndex* first = w->rewardIndexList[0].get();
  RewardIndex* second = w->rewardIndexList[1].get();
  EXPECT_FLOAT_EQ(first->transform().localPosition().y - second->transform().localPosition().y,
                  105);
  EXPECT_EQ(first->getCountLabel->text(), "500");
  // A weekly reward shows both ends of its range, each with the rank suffix, here 1 to 3.
  EXPECT_EQ(first->getRankLabel->text(), t(626) + "1" + t(465) + " ～ 3" + t(465));
  EXPECT_EQ(first->itemNameLabel->text(), "Coins");
  // The second row is the third reward's.
  EXPECT_EQ(second->id, 3);
  EXPECT_EQ(second->getRankLabel->text(), t(626) + "4" + t(465) + " ～ 10" + t(465));
  EXPECT_EQ(second->itemNameLabel->text(), "Few coins");
  // A rankingStatus01 of -1 blackens the icon. The first reward has no such field and keeps its
  // colour.
  EXPECT_EQ(second->icon->color, engine::Color::black());
  EXPECT_NE(first->icon->color, engine::Color::black());
  EXPECT_TRUE(w->rewardWindow->activeSelf());

  // A map event reads 469 + the end rank + 470.
  EventRankingWindow* map = Open(EventKind::NormalEvent, R"({"rankingType02": 1,
      "rankingType03": 1, "rewards": [{"ptNeededStart": 1, "ptNeededEnd": 5,
      "presentCatId": 21, "presentId": 1}]})");
  Settle();
  ASSERT_FALSE(map->rewardIndexList.empty());
  EXPECT_EQ(map->rewardIndexList[0]->getRankLabel->text(), t(469) + "5" + t(470));
}

TEST_F(EventTabsTest, AbsentRewardsAndNoEventShowTheNetworkError) {
  // An event without a rewards list is no error: the tab stays empty and no message shows.
  EventRankingWindow* w = Open(EventKind::WeeklyEvent, "{}");
  Settle();
  EXPECT_TRUE(w->rewardIndexList.empty());
  EXPECT_FALSE(w->messageWindow->activeSelf());
  // Without a current event the rewards tab says "Network error".
  w = Open(EventKind::WeeklyEvent, R"({"activeFlag": 0})");
  // Set by hand because choosing the tab that is already open does nothing, and the start has
  // chosen the rewards already. Without this the call below would not reach the event check.
  w->tabMode = EventRankingWindow::TabMode::HowTo;
  w->SwitchTab("Gift");
  EXPECT_EQ(w->messageText->text(), "Network error");
  EXPECT_FALSE(w->touchFillter->activeSelf());
  // Without an event the ranking must not leave touchFlag up, since no reply would come to lower
  // it.
  w->SetRankingThisWeek();
  EXPECT_FALSE(w->touchFlag);
}

TEST_F(EventTabsTest, AFailedInformationReloadFallsBackToTheRulesTaken) {
  EventRankingWindow* w = Open(EventKind::NormalEvent, R"({"eventName": "冬"})");
  // Replaces the server's base with a local port on which no reply is expected. This must come
  // after Open, since the fallback needs the first reply, and Reload is what makes the settings
  // pick up the variable.
  setenv(platform::Settings::EnvironmentName(URL::kPathOnlyBaseKey).c_str(), "http://127.0.0.1:9",
         1);
  platform::Settings::Reload();
  // The rewards tab was chosen: the rules tab opens on the stored reply,
  // which closes the message again.
  w->LoadWebDataInformation();
  EXPECT_EQ(w->messageText->text(), "Loading...");
  StepUntil([&] { return w->tabMode == EventRankingWindow::TabMode::HowTo; });
  EXPECT_FALSE(w->messageWindow->activeSelf());
  EXPECT_TRUE(w->informationWindow->activeSelf());
  // With the rules tab already chosen the error stays until a tap.
  w->LoadWebDataInformation();
  StepUntil([&] { return w->messageText->text() == "Network error"; });
  Settle();
  EXPECT_TRUE(w->messageWindow->activeSelf());
  EXPECT_FALSE(w->touchFillter->activeSelf());
}

}  // namespace
