// The event result uploads: the four forms in order, the score test, the
// success flags, the cache drops, and an unsent score kept across a restart.

#include "platform/prefs.h"
#include "ranking/ranking_fixture.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using platform::PlayerPrefs;
// Forms are compared whole, so this has to equal the sent login_datetime to the second.
constexpr const char* kNow = "2026-12-28 12:00:00";  // the fixture's clock

// The play state reaches the uploads through two hooks that read this fixture's fields at the time
// of the call, so a test sets accumulation or enemyId before it saves.
class EventUploadTest : public RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    event_upload::PlayHooks() = {[this] { return accumulation; }, [this] { return enemyId; }};
  }
  // The newest form sent to the path, or an empty list if there was none. A comparison then simply
  // fails, where back() on an empty vector would be undefined behaviour.
  Pairs Last(const std::string& path) {
    const auto sent = game.server().RequestsTo(path);
    return sent.empty() ? Pairs{} : sent.back().form;
  }
  // About 60 ms of real time over 30 frames: enough for a reply to be taken, or for an upload that
  // should not happen to be counted.
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // The form of a single-score upload. The order of the fields matters, because the lists are
  // compared element by element.
  Pairs ScoreForm(int score) {
    return {{"device_id", Global::deviceId}, {"user_value01", std::to_string(score)},
            {"user_value02", "0"},           {"user_value03", "0"},
            {"user_value04", "0"},           {"user_value05", "0"},
            {"login_datetime", kNow}};
  }
  bool accumulation = false;
  int enemyId = 0;
};

// The two kinds that share one form and the same score test, so a test can run over both. The save
// functions are static, which lets a plain function pointer hold them.
struct ScoreKind {
  EventKind kind;
  const char* path;
  void (*save)(int);
};
const ScoreKind kScoreKinds[] = {
    {EventKind::NormalEvent, "/battle/insertEventUserScore",
     &EventRankingManager::SaveUserEventData},
    {EventKind::WeeklyEvent, "/battle_w/insertUserScore",
     &WeeklyEventRankingManager::SaveUserEventData},
};

// With 5000 as the best known, a score of 5000 is not sent and still counts as saved, so nothing
// waits for a reply that will not come. A score of 5001 is sent.
TEST_F(EventUploadTest, ABestScoreIsSentOnlyAboveTheBestKnown) {
  for (const ScoreKind& k : kScoreKinds) {
    SCOPED_TRACE(k.path);
    KindState(k.kind).CurrentScore = 5000;
    k.save(5000);
    Settle();
    EXPECT_EQ(Asked(k.path), 0u);
    EXPECT_TRUE(KindState(k.kind).SaveSuccess);
    k.save(5001);
    // Checked before any step: the save lowers the flag at once and the reply raises it again. The
    // waits in these tests depend on that.
    EXPECT_FALSE(KindState(k.kind).SaveSuccess);
    StepUntil([&] { return KindState(k.kind).SaveSuccess; });
    EXPECT_EQ(Last(k.path), ScoreForm(5001));
  }
}

// In an accumulation event the score is a running total, so 1200 goes out although 9000 is the
// best known.
TEST_F(EventUploadTest, AnAccumulationTotalIsAlwaysSent) {
  accumulation = true;
  for (const ScoreKind& k : kScoreKinds) {
    KindState(k.kind).CurrentScore = 9000;
    k.save(1200);
    StepUntil([&] { return KindState(k.kind).SaveSuccess; });
    EXPECT_EQ(Last(k.path), ScoreForm(1200)) << k.path;
  }
}

TEST_F(EventUploadTest, GuildAndBattleResultsAreAlwaysSent) {
  // Far above the 1200 sent next, to show that the guild's upload does not compare the two.
  GuildEventRankingManager::CurrentScore() = 99999;
  GuildEventRankingManager::SaveUserEventData(1200, 0);
  StepUntil([] { return GuildEventRankingManager::SaveSuccess(); });
  EXPECT_EQ(Last("/guild_2/sendScore"),
            (Pairs{{"device_id", Global::deviceId}, {"point01", "1200"}, {"point02", "0"}}));
  struct Battle {
    bool win;
    int rival;
    const char* won;
  };
  // A generated rival's id (0 or less) goes as it is.
  for (const Battle b : {Battle{true, 42, "1"}, Battle{false, -3, "0"}}) {
    // Must be set before the save, which reads the rival through the hook. The second rival, -3,
    // has to arrive with its sign.
    enemyId = b.rival;
    BattleEventRankingManager::SaveUserEventData(800, b.win);
    // On the second pass this works only because the save lowered the flag left up by the first;
    // otherwise Last would return the first battle's form.
    StepUntil([] { return BattleEventRankingManager::SaveSuccess(); });
    EXPECT_EQ(Last("/battle_3/insertUserScore"), (Pairs{{"device_id", Global::deviceId},
                                                        {"user_value01", b.won},
                                                        {"user_value02", "800"},
                                                        {"user_value03", "0"},
                                                        {"user_value04", "0"},
                                                        {"user_value05", "0"},
                                                        {"battle_user_id", std::to_string(b.rival)},
                                                        {"login_datetime", kNow}}));
  }
}

TEST_F(EventUploadTest, AnUploadDropsTheKindsRankingsTheMapProgressKeepsThem) {
  // Lifts the score test, so that the map's and the weekly uploads of 10 points go out whatever
  // best score is known.
  accumulation = true;
  const ranking_records::RankListEvent list;
  struct Case {
    EventKind kind;
    std::function<void()> upload;
    bool badgeDropped;
  };
  const Case cases[] = {
      {EventKind::NormalEvent, [] { EventRankingManager::SaveUserEventData(10); }, false},
      {EventKind::WeeklyEvent, [] { WeeklyEventRankingManager::SaveUserEventData(10); }, true},
      {EventKind::GuildEvent, [] { GuildEventRankingManager::SaveUserEventData(10, 0); }, true},
      {EventKind::BattleEvent, [] { BattleEventRankingManager::SaveUserEventData(10, true); },
       true},
  };
  for (const Case& c : cases) {
    KindState(c.kind).eventRankList = list;
    KindState(c.kind).eventRankListLastWeek = list;
    // Filled anew for every case, since the case before may have dropped it.
    RankingManager::badgeRankList() = ranking_records::RankList{};
    c.upload();
    // Read straight after the call: the rankings go when the upload starts, without waiting for
    // the reply. The badge list survives the map's upload alone.
    EXPECT_FALSE(KindState(c.kind).eventRankList);
    EXPECT_FALSE(KindState(c.kind).eventRankListLastWeek);
    EXPECT_EQ(RankingManager::badgeRankList().has_value(), !c.badgeDropped);
    StepUntil([&] { return KindState(c.kind).SaveSuccess; });  // one upload at a time
  }
  KindState(EventKind::NormalEvent).eventRankList = list;
  // Three stages with 3, 1 and 2 stars: the form carries the sum 6 in user_value01 and the number
  // of stages, 3, in user_value02.
  owner->stageStarsData.eventStage1 = {3, 1, 2};
  EventRankingManager::SaveUserOldEventStarsNum();
  // The map progress has its own success flag but shares the path of the score upload. Waiting for
  // this flag ensures that Last finds the progress form and not an earlier score.
  EXPECT_FALSE(EventRankingManager::SaveSuccessOldMap());
  StepUntil([] { return EventRankingManager::SaveSuccessOldMap(); });
  EXPECT_TRUE(KindState(EventKind::NormalEvent).eventRankList);
  const Pairs progress = Last("/battle/insertEventUserScore");
  ASSERT_GE(progress.size(), 3u);
  EXPECT_EQ(progress[1], (std::pair<std::string, std::string>{"user_value01", "6"}));
  EXPECT_EQ(progress[2], (std::pair<std::string, std::string>{"user_value02", "3"}));
}

// Each case lets an upload of 5001 fail, resets the state and starts again. The kept score is
// resent only if the event is still number 7 and the server's best is lower: 4000 leads to one
// more upload, 5001 to none. For event 8 it is not sent although the best there is 0.
TEST_F(EventUploadTest, AFailedBestScoreIsSentAgainAfterARestartUnlessTheServerHasIt) {
  struct Case {
    const char* name;
    int eventAtStart;  // the event of the window started after the restart
    int serverBest;    // the best score its information reports
    size_t sentAgain;
  };
  const Case cases[] = {
      {"same event, server behind", 7, 4000, 1},
      {"same event, server holds it", 7, 5001, 0},
      {"another event", 8, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.server().ReplyStatus("/battle/insertEventUserScore", 500);
    EventKindState& s = KindState(EventKind::NormalEvent);
    s.EventId = 7;
    s.CurrentScore = 4000;
    const size_t before = Asked("/battle/insertEventUserScore");
    EventRankingManager::SaveUserEventData(5001);
    StepUntil([&] { return Asked("/battle/insertEventUserScore") == before + 1; });
    // The request is counted when it reaches the server; these frames let the failed reply come
    // back before the state is wiped.
    Settle();
    EXPECT_FALSE(s.SaveSuccess);
    // A restart: the process state is new, the preferences stay.
    s = EventKindState{};
    game.server().ReplyJson("/battle/insertEventUserScore", R"({"status":true,"eof":true})");
    s.EventId = c.eventAtStart;
    s.CurrentScore = c.serverBest;
    event_upload::ResendUnsent(EventKind::NormalEvent);
    if (c.sentAgain) {
      StepUntil([&] { return Asked("/battle/insertEventUserScore") == before + 2; });
      StepUntil([&] { return s.SaveSuccess; });
    }
    Settle();
    // The failed attempt is the one subtracted. With 0 requests before, the failure makes 1 and a
    // resend 2, so 2 - 0 - 1 = 1. The earlier wait guarantees at least one request, so the
    // unsigned result cannot wrap.
    EXPECT_EQ(Asked("/battle/insertEventUserScore") - before - 1, c.sentAgain);
    if (c.sentAgain) {
      EXPECT_EQ(Last("/battle/insertEventUserScore"), ScoreForm(5001));
    }
    // Sent or not needed: nothing is kept for a later start.
    EXPECT_FALSE(PlayerPrefs::HasKey(event_upload::UnsentScoreKey(EventKind::NormalEvent)));
  }
}

}  // namespace
