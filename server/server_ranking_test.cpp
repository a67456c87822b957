// The star leaderboards on both stores: the uploads ranked per world by
// stars, then stages, then the earlier upload; the caller's own place; the
// world list by country and period; the stroke list from the status uploads.

#include "server/server_fixture.h"

namespace server::testing {
namespace {

// Scores go in through Stars or the event endpoints, the clock is moved by hand with now, and the
// order is read back with Names.
class ServerRanking : public ServerTest {
 protected:
  // For requests that must succeed. Tests of a refusal call Post themselves to see the status.
  nlohmann::json Ask(const std::string& path, const std::string& device, Pairs more = {}) {
    Pairs form{{"device_id", device}};
    form.insert(form.end(), more.begin(), more.end());
    const Reply r = Post(path, form);
    EXPECT_EQ(r.status, 200) << path << " " << r.body;
    return Body(r);
  }
  // Stars travel as user_score and stages as user_score2; category_id is the world.
  void Stars(const std::string& device, const std::string& category, int stars, int stages) {
    Ask("/battle/updateUserScore2", device,
        {{"category_id", category},
         {"user_score", std::to_string(stars)},
         {"user_score2", std::to_string(stages)}});
  }
  // Keeps the list's order, so one comparison checks who is listed, how many and in what order.
  static std::vector<std::string> Names(const nlohmann::json& list) {
    std::vector<std::string> names;
    for (const auto& r : list["rankList"]) names.push_back(r["userName"]);
    return names;
  }
};

TEST_P(ServerRanking, UploadsAreRankedPerWorld) {
  const std::string a = Register("Aki"), b = Register("Bea"), c = Register("Cho");
  Stars(a, "2", 30, 12);
  now += 10;
  Stars(b, "2", 45, 15);
  now += 10;
  Stars(c, "2", 30, 14);  // as many stars as Aki, more stages
  // A score in world 1, which must not touch Aki's place in world 2.
  Stars(a, "1", 9, 3);
  auto normal = Ask("/battle/loadUserRank2", a, {{"category_id", "2"}});
  // Bea leads with 45 stars. Cho and Aki both have 30, and Cho's 14 stages beat Aki's 12 although
  // Aki uploaded earlier: the date decides only when both numbers are equal.
  EXPECT_EQ(Names(normal), (std::vector<std::string>{"Bea", "Cho", "Aki"}));
  EXPECT_EQ(normal["rankList"][0]["point"], 45);
  EXPECT_EQ(normal["rankList"][0]["point2"], 15);
  EXPECT_EQ(normal["rankList"][0]["userId"], IdOf(b));
  EXPECT_EQ(normal["rankList"][0]["rankNo"], 1);
  EXPECT_EQ(normal["selfRank"], 3);
  EXPECT_EQ(normal["selfScore"], 30);
  EXPECT_EQ(normal["selfScore2"], 12);
  // Bea has no score in world 1 but still sees its list.
  EXPECT_EQ(Names(Ask("/battle/loadUserRank2", b, {{"category_id", "1"}})),
            std::vector<std::string>{"Aki"});
  // A later upload replaces the world's score.
  Stars(a, "2", 50, 16);
  normal = Ask("/battle/loadUserRank2", a, {{"category_id", "2"}});
  EXPECT_EQ(Names(normal)[0], "Aki");
  EXPECT_EQ(normal["selfRank"], 1);
  // Unranked, and no house-level uploads.
  const std::string d = Register("Dai");
  // Rank 0 stands for no place; real places start at 1.
  EXPECT_EQ(Ask("/battle/loadUserRank2", d, {{"category_id", "2"}})["selfRank"], 0);
  // Category 3 can be read and is empty, while an upload to it is refused with 400, as a later
  // test checks.
  EXPECT_TRUE(Ask("/battle/loadUserRank2", d, {{"category_id", "3"}})["rankList"].empty());
}

TEST_P(ServerRanking, TiesKeepTheirOrderWhenTheSameScoreIsSentAgain) {
  const std::string a = Register("Aki"), b = Register("Bea");
  Stars(a, "2", 30, 12);
  now += 10;
  // Equal in stars and stages, so only the earlier date puts Aki first.
  Stars(b, "2", 30, 12);
  // Every visit to the map sends the score again: Aki reached it first.
  for (int visit = 0; visit < 3; ++visit) {
    now += 10;
    // If sending the same score renewed its date, Aki would drop behind Bea on the first pass.
    Stars(a, "2", 30, 12);
    EXPECT_EQ(Names(Ask("/battle/loadUserRank2", b, {{"category_id", "2"}})),
              (std::vector<std::string>{"Aki", "Bea"}));
  }
  // A new score is a new date: Bea, who reached 31 first, leads the tie.
  now += 10;
  // Bea reaches 31 ten seconds before Aki. That Aki was first to 30 no longer matters.
  Stars(b, "2", 31, 12);
  now += 10;
  Stars(a, "2", 31, 12);
  EXPECT_EQ(Names(Ask("/battle/loadUserRank2", a, {{"category_id", "2"}})),
            (std::vector<std::string>{"Bea", "Aki"}));
}

TEST_P(ServerRanking, AnUploadNeedsAnAccountAndAWorld) {
  const std::string a = Register("Aki");
  EXPECT_EQ(
      Post("/battle/updateUserScore2", {{"device_id", "nobody"}, {"category_id", "2"}}).status,
      403);
  // A known device this time, so it is the category that is refused, with 400 instead of the 403
  // for an unknown account.
  EXPECT_EQ(Post("/battle/updateUserScore2", {{"device_id", a}, {"category_id", "3"}}).status, 400);
}

TEST_P(ServerRanking, TheWorldListIsOneCountryOverAPeriod) {
  const std::string a = Register("Aki"), b = Register("Bea");
  Post("/user/updateUserStatus", {{"device_id", a}, {"user_name", "Aki"}, {"country_code", "jp"}});
  Post("/user/updateUserStatus", {{"device_id", b}, {"user_name", "Bea"}, {"country_code", "us"}});
  Stars(a, "2", 10, 4);
  // Puts the uploads a day apart, so that by the time of the queries Aki's is yesterday's and
  // Bea's is today's.
  now += 86400;
  Stars(b, "2", 20, 6);
  // An empty country means all of them; sort_type stays the same in each call.
  auto world = [&](const std::string& country, const std::string& period) {
    return Names(Ask("/battle/loadRankingList", a,
                     {{"country_code", country}, {"period", period}, {"sort_type", "2"}}));
  };
  EXPECT_EQ(world("", "0"), (std::vector<std::string>{"Bea", "Aki"}));
  EXPECT_EQ(world("jp", "0"), std::vector<std::string>{"Aki"});
  // Period 0 has no time limit, 1 is today and 2 is yesterday. Period 2 leaves Bea out, so it is
  // that one day and not the last two.
  EXPECT_EQ(world("", "1"), std::vector<std::string>{"Bea"});
  EXPECT_EQ(world("", "2"), std::vector<std::string>{"Aki"});
  // Index 1 is Aki, whose 10 stars come after Bea's 20.
  EXPECT_EQ(Ask("/battle/loadUserRank2", a, {{"category_id", "2"}})["rankList"][1]["countryCode"],
            "jp");
}

TEST_P(ServerRanking, TheStrokeListRanksTheLastStatusUploads) {
  const std::string a = Register("Aki"), b = Register("Bea");
  // user_state13 feeds the list of category 1 and user_state14 that of category 2. Bea sends no
  // user_state14, so she is missing from the second list instead of standing there with 0.
  Post("/user/updateUserStatus",
       {{"device_id", a}, {"user_name", "Aki"}, {"user_state13", "5"}, {"user_state14", "9"}});
  Post("/user/updateUserStatus", {{"device_id", b}, {"user_name", "Bea"}, {"user_state13", "7"}});
  auto strokes = Ask("/battle/loadNadeEsaRank", a, {{"category_id", "1"}, {"date_type", "0"}});
  EXPECT_EQ(Names(strokes), (std::vector<std::string>{"Bea", "Aki"}));
  EXPECT_EQ(strokes["selfScore"], 5);
  auto meals = Ask("/battle/loadNadeEsaRank", a, {{"category_id", "2"}, {"date_type", "0"}});
  EXPECT_EQ(Names(meals), std::vector<std::string>{"Aki"});
  EXPECT_TRUE(Ask("/battle/loadBadgeRankingList", a, {{"sort_type", "2"}})["rankList"].empty());
}

TEST_P(ServerRanking, EventResultsCountForTheKindsCurrentEvent) {
  const std::string a = Register("Aki");
  // Takes the form by value because it puts the device in front, and returns the bare status so
  // that refusals can be compared too.
  auto post = [&](const std::string& path, Pairs form) {
    form.insert(form.begin(), {"device_id", a});
    return Post(path, form).status;
  };
  // No current event: refused, so the phone keeps the result unsent.
  EXPECT_EQ(post("/battle/insertEventUserScore", {{"user_value01", "10"}}), 409);
  // All four kinds get the same event id 5, so results kept by id alone, without the kind, would
  // mix.
  for (int kind = 0; kind < 4; ++kind) ASSERT_TRUE(game.SetRankingEvent(kind, 5, "{}"));
  // The highest score is in the middle, so neither keeping the first nor the last would pass for
  // the best. The sum is 1200.
  for (const char* score : {"300", "500", "400"}) {
    EXPECT_EQ(post("/battle/insertEventUserScore", {{"user_value01", score}}), 200);
    EXPECT_EQ(post("/battle_w/insertUserScore", {{"user_value01", score}}), 200);
    EXPECT_EQ(post("/guild_2/sendScore", {{"point01", score}, {"point02", "0"}}), 200);
  }
  // Each battle begins with the battle event's information.
  for (const char* won : {"1", "0"}) {
    // Without this call before each result, the second one would not count, as the next test
    // shows.
    EXPECT_EQ(post("/battle_3/loadEventInfo", {}), 200);
    EXPECT_EQ(post("/battle_3/insertUserScore",
                   {{"user_value01", won}, {"user_value02", *won == '1' ? "900" : "700"}}),
              200);
  }
  // A player without a result gets an EventResult with its default values.
  auto result = [&](int kind, int event) {
    return game.EventResultOf(kind, event, IdOf(a)).value_or(GameServer::EventResult{});
  };
  EXPECT_EQ(result(0, 5).best, 500);
  EXPECT_EQ(result(1, 5).best, 500);
  // Kinds 0 and 1 keep the best score, 500; kind 2 adds all three up.
  EXPECT_EQ(result(2, 5).points, 1200);
  EXPECT_EQ(result(3, 5).wins, 1);
  // A lost battle gives points as well: 900 + 700 = 1600 over two plays, with one win.
  EXPECT_EQ(result(3, 5).points, 1600);
  EXPECT_EQ(result(3, 5).plays, 2);
  // A new event starts from nothing.
  ASSERT_TRUE(game.SetRankingEvent(0, 6, "{}"));
  EXPECT_EQ(post("/battle/insertEventUserScore", {{"user_value01", "50"}}), 200);
  // 50 is below the 500 of event 5, so it shows that the old best is not carried over, and event 5
  // keeps its own.
  EXPECT_EQ(result(0, 6).best, 50);
  EXPECT_EQ(result(0, 5).best, 500);
}

TEST_P(ServerRanking, ABattleResultCountsOncePerBattleBegun) {
  const std::string a = Register("Aki");
  ASSERT_TRUE(game.SetRankingEvent(3, 5, "{}"));
  auto result = [&](int event) {
    return game.EventResultOf(3, event, IdOf(a)).value_or(GameServer::EventResult{});
  };
  // The reply must be 200 whether or not the result counts, so the tests look at the stored result
  // to tell.
  auto battle = [&](const char* won, const char* score) {
    const Reply r = Post("/battle_3/insertUserScore", {{"device_id", a},
                                                       {"user_value01", won},
                                                       {"user_value02", score},
                                                       {"user_value03", "0"},
                                                       {"user_value04", "0"},
                                                       {"user_value05", "0"},
                                                       {"battle_user_id", "0"},
                                                       {"login_datetime", "2026-12-29 10:00:00"}});
    EXPECT_EQ(r.status, 200) << r.body;  // the phone's upload is done either way
  };
  // No battle begun: nothing counts.
  battle("1", "900");
  EXPECT_EQ(result(5).plays, 0);
  // Begun, twice over (each scene's window asks), then played: one result.
  Ask("/battle_3/loadEventInfo", a);
  // Two begins leave one battle open, not two: of the two results that follow, one is counted.
  Ask("/battle_3/loadEventInfo", a);
  battle("1", "900");
  battle("1", "900");  // sent again for the same battle
  EXPECT_EQ(result(5).wins, 1);
  EXPECT_EQ(result(5).points, 900);
  EXPECT_EQ(result(5).plays, 1);
  // The next battle counts again, a lost one without a win.
  Ask("/battle_3/loadEventInfo", a);
  battle("0", "400");
  EXPECT_EQ(result(5).wins, 1);
  // 900 + 400: the lost battle adds its points and a play, but no win.
  EXPECT_EQ(result(5).points, 1300);
  EXPECT_EQ(result(5).plays, 2);
  // A battle begun in last week's event is no battle of this week's.
  Ask("/battle_3/loadEventInfo", a);
  ASSERT_TRUE(game.SetRankingEvent(3, 6, "{}"));
  // The battle was begun under event 5 and event 6 is now current, so the result counts for
  // neither: event 6 has no plays and event 5 stays at two.
  battle("1", "800");
  EXPECT_EQ(result(6).plays, 0);
  EXPECT_EQ(result(5).plays, 2);
}

TEST_P(ServerRanking, EventInformationInEachKindsSpelling) {
  const std::string a = Register("Aki"), b = Register("Bea");
  // No event: the reply has no event in it.
  auto none = Ask("/battle/LoadCurrentEvent", a);
  // With no event the key is left out, not sent as null or empty.
  EXPECT_FALSE(none.contains("EventInfoBean"));
  EXPECT_EQ(none["isTtlStart"], 0);

  ASSERT_TRUE(game.SetRankingEvent(0, 5, R"({"eventName": "冬", "rankingType02": 2,
      "marketURL": "https://store.example/app", "isTtlStart": 0})"));
  // Id 8 differs from kind 0's 5, so a reply that used the wrong kind's event would show.
  for (int kind = 1; kind < 4; ++kind)
    ASSERT_TRUE(game.SetRankingEvent(kind, 8, R"({"isSunday": 0, "rankingType02": 1000})"));
  Ask("/battle/insertEventUserScore", a, {{"user_value01", "300"}});
  Ask("/battle_w/insertUserScore", a, {{"user_value01", "700"}});
  // Bea has to begin a battle before her win counts, and Aki needs her result to have a rival.
  Ask("/battle_3/loadEventInfo", b);
  Ask("/battle_3/insertUserScore", b, {{"user_value01", "1"}, {"user_value02", "900"}});

  auto normal = Ask("/battle/LoadCurrentEvent", a);
  EXPECT_EQ(normal["EventInfoBean"]["eventId"], 5);
  EXPECT_EQ(normal["EventInfoBean"]["eventName"], "冬");
  // Not in the information that was set, so the server adds it, like the event id.
  EXPECT_EQ(normal["EventInfoBean"]["activeFlag"], 1);
  // marketURL is moved out of the event's information to the top of the reply, where it is checked
  // below.
  EXPECT_FALSE(normal["EventInfoBean"].contains("marketURL"));
  EXPECT_EQ(normal["eventUserValue01"], 300);
  // The 0 comes from the event's information. The weekly event does not set it, and its reply says
  // 1.
  EXPECT_EQ(normal["isTtlStart"], 0);
  EXPECT_EQ(normal["marketURL"], "https://store.example/app");

  auto weekly = Ask("/battle_w/loadEventInfo", a);
  EXPECT_EQ(weekly["eventInfoBean"]["eventId"], 8);
  // Aki's own 700 in this kind, not the 300 from kind 0.
  EXPECT_EQ(weekly["maxScore"], 700);
  EXPECT_EQ(weekly["isTtlStart"], 1);
  EXPECT_EQ(weekly["isSunday"], 0);
  EXPECT_FALSE(weekly.contains("rivalId"));

  // Aki's battle rival is Bea, the one player with a result.
  auto battle = Ask("/battle_3/loadEventInfo", a);
  EXPECT_EQ(battle["rivalId"], IdOf(b));
  EXPECT_EQ(battle["rivalScore"], 900);
  EXPECT_EQ(battle["rivalName"], "Bea");
  auto guild = Ask("/guild_2/evInfo", a);
  // Having no rival is told by id 0 here, while the weekly reply has no rivalId at all.
  EXPECT_EQ(guild["rivalId"], 0);  // nobody in the guild event yet
  EXPECT_EQ(guild["maxScore2"], 0);
}

TEST_P(ServerRanking, EventRewardsAndRankings) {
  const std::string a = Register("Aki"), b = Register("Bea"), c = Register("Cho");
  ASSERT_TRUE(game.SetRankingEvent(0, 5, R"({"rewards": [{"id": 1, "ptNeededEnd": 3}]})"));
  // The two kinds share event id 5 but have their own rewards, and each reply names its list
  // differently.
  ASSERT_TRUE(game.SetRankingEvent(2, 5, R"({"rewards": [{"id": 2}]})"));
  auto rewards = Ask("/battle/LoadEventRewards", a, {{"event_id", "5"}});
  ASSERT_EQ(rewards["EventRewardBeanList"].size(), 1u);
  EXPECT_EQ(rewards["EventRewardBeanList"][0]["ptNeededEnd"], 3);
  EXPECT_EQ(Ask("/guild_2/loadEventRewards", a, {{"event_id", "5"}})["eventRewardList"].size(), 1u);
  // Another event's rewards are not the current event's.
  EXPECT_TRUE(
      Ask("/battle/LoadEventRewards", a, {{"event_id", "4"}})["EventRewardBeanList"].empty());

  Ask("/guild_2/sendScore", a, {{"point01", "300"}, {"point02", "0"}});
  now += 10;
  Ask("/guild_2/sendScore", b, {{"point01", "500"}, {"point02", "0"}});
  now += 10;
  // 300 + 400 = 700 puts Aki ahead of Bea's 500, though no single score of Aki's beats it.
  Ask("/guild_2/sendScore", a, {{"point01", "400"}, {"point02", "0"}});  // 700 in all
  auto guild = Ask("/guild_2/loadEventUserRank", b, {{"event_id", "5"}, {"type_id", "0"}});
  ASSERT_EQ(guild["eventRankList"].size(), 2u);
  EXPECT_EQ(guild["eventRankList"][0]["userName"], "Aki");
  EXPECT_EQ(guild["eventRankList"][0]["userValue"], 700);
  EXPECT_EQ(guild["eventRankList"][0]["deviceId"], "");  // no one else's device id
  EXPECT_EQ(guild["selfRankDto"]["userRank"], 2);
  // The caller's own row does carry the device id, unlike the rows of the list.
  EXPECT_EQ(guild["selfRankDto"]["deviceId"], b);
  // Last week (event 4) had nobody; Cho has no result this week.
  EXPECT_TRUE(Ask("/guild_2/loadEventUserRank", b, {{"type_id", "1"}})["eventRankList"].empty());
  // A player without a result gets no row at all, not one with rank 0.
  EXPECT_FALSE(Ask("/guild_2/loadEventUserRank", c, {{"type_id", "0"}}).contains("selfRankDto"));

  Ask("/battle/insertEventUserScore", c, {{"user_value01", "90"}});
  // For this endpoint type_id 1 with event 5 lists the current results, where for /guild_2 above
  // type_id 1 means the week before.
  auto normal = Ask("/battle/LoadEventUserRank", c, {{"event_id", "5"}, {"type_id", "1"}});
  ASSERT_EQ(normal["EventUserRankDtoList"].size(), 1u);
  EXPECT_EQ(normal["SelfUserRankDto"]["userValue"], 90);
}

// Runs each test above once for every kind of store in kStores, with the store's name in the
// test's name.
INSTANTIATE_TEST_SUITE_P(ServerStore, ServerRanking, ::testing::ValuesIn(kStores), StoreName);

}  // namespace
}  // namespace server::testing
