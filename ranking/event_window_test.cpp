// The event windows of the four kinds against the game server stand-in:
// the board clamps, the event types each kind takes, the play lock and the
// balloon, the rival, the map event's too-old check, the caches a new event
// drops, the scenes a window works in, a failed request and the level locks.

#include <atomic>
#include <set>
#include <thread>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "platform/link_opener.h"
#include "platform/prefs.h"
#include "ranking/event_play_links.h"
#include "ranking/event_ranking_window.h"
#include "ranking/event_window_scene.h"
#include "ranking/ranking_fixture.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "stages/event1_stage_data.h"
#include "stages/stage_data.h"
#include "state/cage_cats.h"

namespace {

using event_play::Flag;
using event_records::EventReward;
using event_records::EventRewardDto;
using platform::PlayerPrefs;

// Open finds a kind's row with kKinds[int(kind)], so the rows must stay in the order of the enum's
// values.
struct KindCase {
  EventKind kind;
  const char* info;  // the information endpoint
  // The first level without the lock: with 6, a new player at level 5 is locked and one at level 6
  // is not.
  int lockLevel;
};
const KindCase kKinds[] = {
    {EventKind::NormalEvent, "/battle/LoadCurrentEvent", 6},
    {EventKind::WeeklyEvent, "/battle_w/loadEventInfo", 9},
    {EventKind::GuildEvent, "/guild_2/evInfo", 15},
    {EventKind::BattleEvent, "/battle_3/loadEventInfo", 15},
};

// Stands for the stage select's event play.
class FakeStageSelect : public engine::Behaviour {
 public:
  // Counted rather than flagged, so a test can tell one play from a repeated one.
  int plays = 0;
  void PlayEndlessEvent() { ++plays; }
  // The play arrives by method name, so it has to be listed here; the table is chained to
  // Behaviour's so the inherited names still resolve.
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(
        Behaviour::GetMethods(),
        {engine::Method("PlayEndlessEvent", &FakeStageSelect::PlayEndlessEvent)});
    return &table;
  }
};

class EventWindowTest : public RankingTest {
 protected:
  // The base set-up goes first because the owner used below comes from it. What follows is a
  // player whom neither the tutorial nor the level holds back, so a test takes away just the
  // condition it is about.
  void SetUp() override {
    RankingTest::SetUp();
    // The hooks write into this fixture instead of a real stage, which lets the tests read what a
    // window handed over.
    event_play::Hooks() = {[this](Flag f, bool on) { flags[f] = on; },
                           [this](const event_records::Rival& r) { rival = r; }};
    PlayerPrefs::SetInt(CageManager::CatTutorialFlagKey, 1);
    owner->data.newUser = 0;  // no level locks
    // Loading "Cage" is what builds this window, so `built` stays null until a test loads that
    // scene.
    engine::Scenes::Register("Cage", [this] { built = Build(EventKind::GuildEvent); });
  }
  // Returns without waiting for a reply. Tests that expect no request use this directly, since
  // Open would wait for one.
  EventRankingWindow* Build(EventKind kind) {
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    return BuildEventWindow(ui, kind, nullptr, nullptr);
  }
  // A window of the kind whose event is `info`; its reply has been taken.
  EventRankingWindow* Open(EventKind kind, const std::string& info, int eventId = kEventId) {
    // The event has to be at the server before the window is built, because the window asks for it
    // on its own.
    game.game().SetRankingEvent(int(kind), eventId, info);
    const std::string path = kKinds[int(kind)].info;
    // Asked counts over the whole test, so a second window of the same kind must be measured
    // against the count before it was built.
    const size_t before = Asked(path);
    EventRankingWindow* w = Build(kind);
    StepUntil([&] { return Asked(path) > before; });
    // The count only shows that the request arrived; the window still needs steps to take the
    // reply.
    Settle();
    return w;
  }
  // Twenty steps with 2 ms between them, so at least 40 ms pass for the server's side to answer.
  // Tests also use it to give an unwanted request time to show up.
  void Settle() {
    for (int i = 0; i < 20; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // The last value given for each flag. Indexing a flag that was never set adds it as false.
  std::map<Flag, bool> flags;
  event_records::Rival rival;
  EventRankingWindow* built = nullptr;
};

// A size out of range becomes 9, not the nearest bound: -1 turns into 9 just as 12 does. A time of
// 1 or -5 becomes 60 while 2 stays, and colours of 2 or 7 become 5 while 3 to 5 stay.
TEST(EventWindowBoard, TheBoardIsClampedInOrder) {
  struct Case {
    int w, h, t, c;
    int ew, eh, et, ec;
  } cases[] = {
      {12, 0, 1, 7, 9, 9, 60, 5},  // every value out of range
      {1, 2, 60, 4, 3, 3, 60, 4},  // both 2 or less
      {5, 2, 30, 3, 5, 2, 30, 3},  // one side small stays
      {9, 9, 2, 5, 9, 9, 2, 5},   {-1, 10, -5, 2, 9, 9, 60, 5},
  };
  for (const Case& c : cases) {
    const auto b = EventRankingWindow::ClampBoard(c.w, c.h, c.t, c.c);
    EXPECT_EQ(b.width, c.ew) << c.w << "x" << c.h;
    EXPECT_EQ(b.height, c.eh) << c.w << "x" << c.h;
    EXPECT_EQ(b.time, c.et);
    EXPECT_EQ(b.colors, c.ec);
  }
}

// A range of 35 holds three full tens, so the score is 1000 plus 0, 10, 20 or 30 and never 1035.
// With 400 draws over four values, each one is practically certain to turn up.
TEST(EventWindowRival, ARivalWithoutIdScoresInStepsOfTenOverTheRange) {
  engine::Random::Seed(5);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(EventRankingWindow::RivalScore(1000, 35));
  EXPECT_EQ(seen, (std::set<int>{1000, 1010, 1020, 1030}));
  // 9 is less than one step, so nothing can be added.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(EventRankingWindow::RivalScore(1000, 9), 1000);
  // A negative range counts as 0.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(EventRankingWindow::RivalScore(1000, -40), 1000);
}

TEST_F(EventWindowTest, AnEventWithoutBoardKeysGetsTheDefaultBoardAndTheBestScore) {
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(int(k.kind));
    // Outside "Cage" the guild window sends no request, so Open would wait for it in vain.
    if (k.kind == EventKind::GuildEvent) continue;  // the house only
    EventRankingWindow* w = Open(k.kind, R"({"eventState01": 2, "eventState02": 5})");
    EXPECT_EQ(KindState(k.kind).EventId, kEventId);
    EXPECT_TRUE(w->eventButtonCollider);
    EXPECT_FALSE(w->eventButtonLockSprite->activeSelf());
    // The reply's eventState02 of 5 is expected as the width and eventState01 of 2 as the height.
    // The 2 survives the clamp because the other side is larger.
    EXPECT_EQ(w->eventStageWidth, 5);
    EXPECT_EQ(w->eventStageHeight, 2);
    // Time and colours were not given above, so they come out as the fallback values 60 and 5.
    EXPECT_EQ(w->eventStageTime, 60);
    EXPECT_EQ(w->eventBlockColorTotal, 5);
    EXPECT_EQ(w->tabMode, EventRankingWindow::TabMode::Gift);
  }
}

TEST_F(EventWindowTest, EachKindTakesItsOwnEventTypes) {
  // NormalEvent: 1 is a map event; WeeklyEvent refuses 1; guild and battle
  // read the value as the rival's base score.
  EventRankingWindow* normal = Open(EventKind::NormalEvent, R"({"rankingType02": 1})");
  EXPECT_TRUE(normal->stageEventFlag);
  EXPECT_EQ(KindState(EventKind::NormalEvent).EventId, kEventId);

  EventRankingWindow* weekly = Open(EventKind::WeeklyEvent, R"({"rankingType02": 1})");
  // A refused event must look like no event at all: no collider, the id at -1 and the lock sprite
  // showing.
  EXPECT_FALSE(weekly->eventButtonCollider);
  EXPECT_EQ(KindState(EventKind::WeeklyEvent).EventId, -1);
  EXPECT_TRUE(weekly->eventButtonLockSprite->activeSelf());

  EventRankingWindow* battle =
      Open(EventKind::BattleEvent, R"({"rankingType02": 1, "rankingType03": 0})");
  EXPECT_TRUE(battle->eventButtonCollider);
  EXPECT_FALSE(battle->stageEventFlag);
  // The base score is 1 and the range 0, so a draw cannot move the score.
  EXPECT_EQ(rival.score, 1);

  // An inactive event, or a type 3, is no event.
  EXPECT_FALSE(Open(EventKind::NormalEvent, R"({"activeFlag": 0})")->eventButtonCollider);
  EXPECT_FALSE(Open(EventKind::NormalEvent, R"({"rankingType02": 3})")->eventButtonCollider);
  // The first window of this test left kEventId here, so a refused event also has to reset the id.
  EXPECT_EQ(KindState(EventKind::NormalEvent).EventId, -1);
}

// The period lock has three signs that must agree: the flag, the lock sprite and the button's
// collider. The balloon invites to play, so it shows only when they are open.
TEST_F(EventWindowTest, TheStartDecidesThePlayLockAndTheBalloon) {
  struct Case {
    int ttl;
    bool locked;
  } cases[] = {{0, true}, {1, false}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ttl);
    EventRankingWindow* w =
        Open(EventKind::WeeklyEvent, R"({"isTtlStart": )" + std::to_string(c.ttl) + "}");
    EXPECT_EQ(w->eventPlayLock, c.locked);
    EXPECT_EQ(w->playEventButtonLock->activeSelf(), c.locked);
    EXPECT_EQ(w->playEventButtonCollider->enabled(), !c.locked);
    EXPECT_EQ(w->baloon->activeSelf(), !c.locked);
    if (!c.locked) {
      EXPECT_EQ(w->baloonLabel->text(), LocalizationCustom::Get("478", {}));
    }
  }
  // The weekly kinds' balloon also needs isSunday 1.
  EXPECT_FALSE(Open(EventKind::WeeklyEvent, R"({"isSunday": 0})")->baloon->activeSelf());
  // The same isSunday value that hides the weekly balloon makes no difference to NormalEvent.
  EXPECT_TRUE(Open(EventKind::NormalEvent, R"({"isSunday": 0})")->baloon->activeSelf());
  // No balloon before the house tutorial.
  PlayerPrefs::DeleteKey(CageManager::CatTutorialFlagKey);
  EXPECT_FALSE(Open(EventKind::NormalEvent, "{}")->baloon->activeSelf());
}

// The lock needs both newUser and a level below the kind's. Each change of the player is followed
// by a new window, and the lock is read from that one.
TEST_F(EventWindowTest, TheLevelLockShowsForNewPlayersBelowTheKindsLevel) {
  for (const KindCase& k : kKinds) {
    if (k.kind == EventKind::GuildEvent) continue;
    SCOPED_TRACE(int(k.kind));
    owner->data.newUser = 1;
    owner->data.level = k.lockLevel - 1;
    EventRankingWindow* w = Open(k.kind, "{}");
    EXPECT_TRUE(w->eventButtonLevelLockSprite->activeSelf());
    EXPECT_FALSE(w->baloon->activeSelf());
    owner->data.level = k.lockLevel;
    EXPECT_FALSE(Open(k.kind, "{}")->eventButtonLevelLockSprite->activeSelf());
    owner->data.newUser = 0;
    // Level 1 is below each kind's limit, so only newUser 0 can be what lifts the lock here.
    owner->data.level = 1;
    EXPECT_FALSE(Open(k.kind, "{}")->eventButtonLevelLockSprite->activeSelf());
  }
}

TEST_F(EventWindowTest, GuildAndBattleStagesGetTheirRival) {
  const std::string b = Register("Bea");
  const std::string me = Global::deviceId;
  // The device id decides who is playing, so swapping it lets one process act as Bea first and as
  // the original player afterwards.
  Global::deviceId = b;
  Open(EventKind::BattleEvent, "{}");  // Bea's battle begins at her window
  BattleEventRankingManager::SaveUserEventData(5000, true);
  // Bea's score must have reached the server before the other player's window asks for a rival.
  StepUntil([&] { return Asked("/battle_3/insertUserScore") == 1; });
  Settle();
  Global::deviceId = me;
  Open(EventKind::BattleEvent, "{}");
  EXPECT_EQ(rival.id, UserId(b));
  EXPECT_EQ(rival.score, 5000);
  EXPECT_EQ(rival.name, "Bea");
  // No rival at the server: a drawn score and pet.
  engine::Random::Seed(3);
  // Twelve windows should not all draw the same pet; more than one in the set shows that the pet
  // is not fixed.
  std::set<int> pets;
  for (int i = 0; i < 12; ++i) {
    Open(EventKind::BattleEvent, R"({"rankingType02": 1000, "rankingType03": 35, "rivalId": 0})");
    // Base 1000 and range 35 give 1030 at most, in steps of ten.
    EXPECT_TRUE(rival.score >= 1000 && rival.score <= 1030 && rival.score % 10 == 0) << rival.score;
    EXPECT_TRUE(rival.catId >= 1 && rival.catId <= 5);
    pets.insert(rival.catId);
  }
  EXPECT_GT(pets.size(), 1u);
}

// The second argument is the stage number: 7 is the last one accepted. One unsuitable reward is
// enough to refuse the event, whatever the other rows hold.
TEST(EventWindowTooOld, RewardsOrStagesThisAppCannotShow) {
  auto list = [](std::vector<std::optional<EventRewardDto>> rows) {
    EventReward r;
    r.EventRewardBeanList = std::move(rows);
    return r;
  };
  EventRewardDto coin;
  coin.presentCatId = 21;
  coin.presentId = 1;
  EventRewardDto none = coin;
  // Differs from the coin only in its id, so the 0 alone causes the refusal.
  none.presentId = 0;
  EventRewardDto pet;
  pet.presentCatId = 41;
  // One past the highest pet this app has.
  pet.presentId = CatManager::CatMax() + 1;
  // An empty row between good ones is skipped and does not make the event too old.
  EXPECT_FALSE(EventRankingWindow::TooOld(list({coin, std::nullopt, coin}), 7));
  EXPECT_TRUE(EventRankingWindow::TooOld(list({coin}), 8));
  EXPECT_TRUE(EventRankingWindow::TooOld(list({coin, none}), 1));
  EXPECT_TRUE(EventRankingWindow::TooOld(list({pet}), 1));
  // No rewards at all also counts as too old, both with an empty list and with a reply whose list
  // was never filled.
  EXPECT_TRUE(EventRankingWindow::TooOld(list({}), 1));
  EXPECT_TRUE(EventRankingWindow::TooOld(EventReward{}, 1));
}

TEST_F(EventWindowTest, AMapEventTooNewForTheAppAsksForTheUpdate) {
  const char* coin = R"("rewards": [{"presentCatId": 21, "presentId": 1, "ptNeededEnd": 3}])";
  EventRankingWindow* ok = Open(EventKind::NormalEvent, std::string(R"({"rankingType02": 1,
      "rankingType03": 7, "eventState01": 3, "marketURL": "https://store.example/app", )") +
                                                            coin + "}");
  // A map event needs a second request, for its rewards, before the too-old check can decide about
  // the play lock.
  StepUntil([&] { return Asked("/battle/LoadEventRewards") >= 1; });
  Settle();
  EXPECT_FALSE(ok->eventPlayLock);
  EXPECT_FALSE(ok->playEventButtonLock->activeSelf());
  EXPECT_FALSE(ok->versionUpFlag);
  // For a map event eventState01 is the number of the map's data, not a side of the board.
  EXPECT_EQ(ok->eventDataNo, 3);
  EXPECT_FALSE(ok->rankingButton->activeSelf());
  // Has to stop the test on failure, because the next line indexes the first reward.
  ASSERT_EQ(EventRankingManager::eventReward().size(), 1u);
  EXPECT_EQ(EventRankingManager::eventReward()[0].ptNeededEnd, 3);

  // Stage 8 is beyond this app: play stays locked, the window asks to update.
  EventRankingWindow* old = Open(EventKind::NormalEvent, std::string(R"({"rankingType02": 1,
      "rankingType03": 8, "marketURL": "https://store.example/app", )") +
                                                             coin + "}");
  // Open only waited for the event's information; this gives the rewards and the check after them
  // time as well.
  Settle();
  EXPECT_TRUE(old->playEventButtonLock->activeSelf());
  EXPECT_FALSE(old->playEventButtonCollider->enabled());
  // The flag only notes that the update window is due. Opening the event window below uses it up
  // and shows the update window.
  EXPECT_TRUE(old->versionUpFlag);
  EXPECT_EQ(old->versionUpWindow->text(), LocalizationCustom::Get("467", {}));
  EXPECT_EQ(old->updateText->text(), LocalizationCustom::Get("468", {}));
  old->eventWindow->Open();
  Step();
  EXPECT_FALSE(old->versionUpFlag);
  EXPECT_TRUE(old->versionUpWindow->openFlag());
  old->SendAppMarket();
  EXPECT_EQ(platform::LinkOpener::Opened().back(), "https://store.example/app");

  // While play is locked by the period, no update window.
  EventRankingWindow* early = Open(EventKind::NormalEvent, std::string(R"({"rankingType02": 1,
      "rankingType03": 8, "isTtlStart": 0, )") + coin + "}");
  Settle();
  EXPECT_TRUE(early->playEventButtonLock->activeSelf());
  // Stage 8 again, but isTtlStart 0 already locks play, so the player is not asked to update for
  // an event that cannot be played yet.
  EXPECT_FALSE(early->versionUpFlag);
}

TEST_F(EventWindowTest, ANewEventDropsTheCachesAndTheOldMapResultsOnce) {
  // The stored id matches the event opened next, so the map results must survive.
  owner->data.eventId = kEventId;
  owner->stageStarsData.eventStage1 = {3, 2};
  Open(EventKind::NormalEvent, R"({"rankingType02": 1, "rankingType03": 1})");
  EXPECT_EQ(owner->stageStarsData.eventStage1, (std::vector<int>{3, 2}));  // same event

  Open(EventKind::WeeklyEvent, "{}");
  // An empty list is enough, since the checks below only ask whether a list is there.
  KindState(EventKind::WeeklyEvent).eventRankList.emplace();
  RankingManager::badgeRankList().emplace();
  Open(EventKind::WeeklyEvent, "{}");
  EXPECT_TRUE(KindState(EventKind::WeeklyEvent).eventRankList);  // same event keeps it
  Open(EventKind::WeeklyEvent, "{}", kEventId + 1);
  EXPECT_FALSE(KindState(EventKind::WeeklyEvent).eventRankList);
  // This list belongs to no single kind, yet a new weekly event drops it too.
  EXPECT_FALSE(RankingManager::badgeRankList());
  EXPECT_EQ(KindState(EventKind::WeeklyEvent).EventIdTemp, kEventId + 1);

  Open(EventKind::NormalEvent, R"({"rankingType02": 1, "rankingType03": 1})", kEventId + 1);
  EXPECT_EQ(owner->data.eventId, kEventId + 1);
  EXPECT_TRUE(owner->stageStarsData.eventStage1.empty());
  // The new id is stored by now, so results earned after the change must survive the next window
  // of the same event.
  owner->stageStarsData.eventStage1 = {1};
  Open(EventKind::NormalEvent, R"({"rankingType02": 1, "rankingType03": 1})", kEventId + 1);
  EXPECT_EQ(owner->stageStarsData.eventStage1, (std::vector<int>{1}));
}

// The 900 points belong to event 3. Opening another event stores its id and starts the total from
// 0, so points never carry over.
TEST_F(EventWindowTest, AnAccumulationEventKeepsItsTotalPerEvent) {
  owner->data.weeklyEventId = 3;
  owner->data.weeklyEventScore = 900;
  EventRankingWindow* w = Open(EventKind::WeeklyEvent, R"({"rankingType02": 2})");
  EXPECT_TRUE(w->accumulationEventFlag);
  EXPECT_EQ(owner->data.weeklyEventId, kEventId);
  EXPECT_EQ(owner->data.weeklyEventScore, 0);
}

TEST_F(EventWindowTest, AFailedBestScoreIsResentAtTheNextWindowStartOfItsEvent) {
  // The score path fails while `down`, else the stand-in answers it.
  std::atomic<bool> down{true};
  game.server().Handle("/battle/insertEventUserScore", [&](const testkit::LoggedRequest& r) {
    // The failed request is still logged by the server, which is why the counts below include it.
    if (down) return testkit::ServerReply{500, "", "text/plain"};
    const server::Reply reply = game.game().Handle({r.method, r.path, r.body});
    return testkit::ServerReply{reply.status, reply.body, reply.contentType};
  });
  Open(EventKind::NormalEvent, "{}");
  EventRankingManager::SaveUserEventData(5001);
  StepUntil([&] { return Asked("/battle/insertEventUserScore") == 1; });
  Settle();
  EXPECT_FALSE(EventRankingManager::SaveSuccess());
  // A restart: the process state is new, the preferences stay.
  KindState(EventKind::NormalEvent) = EventKindState{};
  down = false;
  Open(EventKind::NormalEvent, "{}");
  // One failed try plus one resend makes 2.
  StepUntil([&] { return Asked("/battle/insertEventUserScore") == 2; });
  StepUntil([] { return EventRankingManager::SaveSuccess(); });
  EXPECT_EQ(game.game().EventResultOf(0, kEventId, UserId(Global::deviceId))->best, 5001);
  // The server holds it now: the next start sends nothing.
  Open(EventKind::NormalEvent, "{}");
  Settle();
  EXPECT_EQ(Asked("/battle/insertEventUserScore"), 2u);
}

TEST_F(EventWindowTest, WindowsWorkOnlyInTheirScenes) {
  // Outside "Cage" the guild window asks nothing; in "Cage" only it does.
  Build(EventKind::GuildEvent);
  Settle();
  EXPECT_EQ(Asked("/guild_2/evInfo"), 0u);
  // Runs the scene set up in SetUp, which builds the guild window and fills `built`.
  engine::Scenes::LoadScene("Cage");
  StepUntil([&] { return Asked("/guild_2/evInfo") == 1; });
  Settle();
  ASSERT_TRUE(built);
  EXPECT_EQ(KindState(EventKind::GuildEvent).EventId, kEventId);
  Build(EventKind::NormalEvent);
  Settle();
  // The current scene is still "Cage", where NormalEvent's window has to stay silent.
  EXPECT_EQ(Asked("/battle/LoadCurrentEvent"), 0u);
  // No window asks while the Event1 world is current.
  engine::Scenes::Register("Map", [] {});
  engine::Scenes::LoadScene("Map");
  Step();
  // The weekly window asks in other tests, so here the world mode is the one thing holding it
  // back.
  WorldManager::worldMode = WorldManager::Mode::Event1;
  Build(EventKind::WeeklyEvent);
  Settle();
  EXPECT_EQ(Asked("/battle_w/loadEventInfo"), 0u);
}

TEST_F(EventWindowTest, TheHousesGuildPlayGoesOnToTheStageSelect) {
  // Filled only when the stage select loads, so the wait below checks it for null before reading
  // the count.
  FakeStageSelect* select = nullptr;
  engine::Scenes::Register("StageSelect000", [&] {
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    select = engine::ui::CreateChild(ui, "StageSelectManager")->AddComponent<FakeStageSelect>();
    for (EventKind kind : {EventKind::NormalEvent, EventKind::WeeklyEvent, EventKind::BattleEvent})
      BuildEventWindow(ui, kind, nullptr, select->gameObject());
  });
  engine::Scenes::LoadScene("Cage");
  // The play set-up needs the event's data, so the window must have taken its reply first.
  StepUntil([&] { return built && built->EventId() == kEventId; });
  built->SetEventData();
  EXPECT_TRUE(flags[Flag::GuildFlag]);
  built->PlayFromHouse();
  StepUntil([&] { return select && select->plays > 0; });
  Settle();
  // Three windows share this play target, and still the pending play may arrive only once.
  EXPECT_EQ(select->plays, 1);
  EXPECT_TRUE(flags[Flag::GuildFlag]);  // the stage select has no guild window to clear it
  // The pending play is used up, so a later stage select does not start it again.
  EXPECT_FALSE(EventRankingWindow::HousePlayPending());
}

TEST_F(EventWindowTest, AFailedRequestClearsTheHeadersStartOpenFlag) {
  Header::EventWindowStartOpen() = true;
  Header::WeeklyEventWindowStartOpen() = true;
  Open(EventKind::WeeklyEvent, R"({"rankingType02": 1})");  // refused type: flag kept
  EXPECT_TRUE(Header::WeeklyEventWindowStartOpen());
  setenv(platform::Settings::EnvironmentName(URL::kPathOnlyBaseKey).c_str(), "http://127.0.0.1:9",
         1);
  // The settings have to be read again for the changed base address to count.
  platform::Settings::Reload();
  EventRankingWindow* w = Build(EventKind::NormalEvent);
  // The request cannot reach the logging server, so the test watches the flag instead, for 200
  // rounds of 5 ms at most.
  for (int i = 0; i < 200 && Header::EventWindowStartOpen(); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(Header::EventWindowStartOpen());
  EXPECT_EQ(w->EventId(), -1);
  EXPECT_FALSE(w->eventButtonCollider);
}

TEST_F(EventWindowTest, ThePlaySetUpHandsTheEventOver) {
  // Set beforehand so that the window's clearing of it can be seen.
  flags[Flag::GuildFlag] = true;
  Build(EventKind::GuildEvent);  // not in "Cage": nothing asked, the flag cleared
  Settle();
  EXPECT_EQ(KindState(EventKind::GuildEvent).EventId, -1);
  EXPECT_FALSE(flags[Flag::GuildFlag]);

  EventRankingWindow* w =
      Open(EventKind::WeeklyEvent, R"({"eventState01": 7, "eventState02": 6, "eventState03": 90,
      "eventState04": 4, "rankingType02": 2})");
  w->SetEventData();
  EXPECT_TRUE(flags[Flag::WeeklyEvent]);
  // A play must leave exactly its own kind marked, or the stage would take the event for another
  // kind's.
  EXPECT_FALSE(flags[Flag::BattleFlag]);
  EXPECT_FALSE(flags[Flag::GuildFlag]);
  EXPECT_TRUE(flags[Flag::AccumulationEventFlag]);
  EXPECT_FALSE(flags[Flag::StageEventFlag]);
  EXPECT_FALSE(WeeklyEventRankingManager::EventBaloonFlag());
  // Playing stores the event's id, which ties the hidden balloon to this one event.
  EXPECT_EQ(PlayerPrefs::GetInt("WeeklyEventBaloonFlagKey", -1), kEventId);

  w = Open(EventKind::NormalEvent, R"({"rankingType02": 1, "rankingType03": 2, "eventState01": 4,
      "rewards": [{"presentCatId": 21, "presentId": 1}]})");
  // The balloon state is kept per kind: the weekly play above must not hide this one.
  EXPECT_TRUE(EventRankingManager::EventBaloonFlag());
  w->SetEventData();
  EXPECT_EQ(Event1StageData::EventDataNo, 4);
  EXPECT_TRUE(flags[Flag::StageEventFlag]);
  // The weekly play set this flag, so it must have been cleared since.
  EXPECT_FALSE(flags[Flag::WeeklyEvent]);

  w = Open(EventKind::BattleEvent, "{}");
  w->SetEventData();
  EXPECT_TRUE(flags[Flag::BattleFlag]);
  // Stands for a play already under way; closing the window has to cancel it along with the kind's
  // flags.
  StageData::set_EndlessEventFlag(true);
  w->CloseEventWindow();
  EXPECT_FALSE(StageData::EndlessEventFlag());
  EXPECT_FALSE(flags[Flag::BattleFlag]);
  EXPECT_FALSE(flags[Flag::GuildFlag]);
}

}  // namespace
