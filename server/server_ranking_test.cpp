// The star leaderboards on both stores: the uploads ranked per world by
// stars, then stages, then the earlier upload; the caller's own place; the
// world list by country and period; the stroke list from the status uploads.

#include "server/server_fixture.h"

namespace server::testing {
namespace {

class ServerRanking : public ServerTest {
 protected:
  nlohmann::json Ask(const std::string& path, const std::string& device, Pairs more = {}) {
    Pairs form{{"device_id", device}};
    form.insert(form.end(), more.begin(), more.end());
    const Reply r = Post(path, form);
    EXPECT_EQ(r.status, 200) << path << " " << r.body;
    return Body(r);
  }
  void Stars(const std::string& device, const std::string& category, int stars, int stages) {
    Ask("/battle/updateUserScore2", device,
        {{"category_id", category},
         {"user_score", std::to_string(stars)},
         {"user_score2", std::to_string(stages)}});
  }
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
  Stars(a, "1", 9, 3);
  auto normal = Ask("/battle/loadUserRank2", a, {{"category_id", "2"}});
  EXPECT_EQ(Names(normal), (std::vector<std::string>{"Bea", "Cho", "Aki"}));
  EXPECT_EQ(normal["rankList"][0]["point"], 45);
  EXPECT_EQ(normal["rankList"][0]["point2"], 15);
  EXPECT_EQ(normal["rankList"][0]["userId"], IdOf(b));
  EXPECT_EQ(normal["rankList"][0]["rankNo"], 1);
  EXPECT_EQ(normal["selfRank"], 3);
  EXPECT_EQ(normal["selfScore"], 30);
  EXPECT_EQ(normal["selfScore2"], 12);
  EXPECT_EQ(Names(Ask("/battle/loadUserRank2", b, {{"category_id", "1"}})),
            std::vector<std::string>{"Aki"});
  // A later upload replaces the world's score.
  Stars(a, "2", 50, 16);
  normal = Ask("/battle/loadUserRank2", a, {{"category_id", "2"}});
  EXPECT_EQ(Names(normal)[0], "Aki");
  EXPECT_EQ(normal["selfRank"], 1);
  // Unranked, and no house-level uploads.
  const std::string d = Register("Dai");
  EXPECT_EQ(Ask("/battle/loadUserRank2", d, {{"category_id", "2"}})["selfRank"], 0);
  EXPECT_TRUE(Ask("/battle/loadUserRank2", d, {{"category_id", "3"}})["rankList"].empty());
}

TEST_P(ServerRanking, AnUploadNeedsAnAccountAndAWorld) {
  const std::string a = Register("Aki");
  EXPECT_EQ(
      Post("/battle/updateUserScore2", {{"device_id", "nobody"}, {"category_id", "2"}}).status,
      403);
  EXPECT_EQ(Post("/battle/updateUserScore2", {{"device_id", a}, {"category_id", "3"}}).status, 400);
}

TEST_P(ServerRanking, TheWorldListIsOneCountryOverAPeriod) {
  const std::string a = Register("Aki"), b = Register("Bea");
  Post("/user/updateUserStatus", {{"device_id", a}, {"user_name", "Aki"}, {"country_code", "jp"}});
  Post("/user/updateUserStatus", {{"device_id", b}, {"user_name", "Bea"}, {"country_code", "us"}});
  Stars(a, "2", 10, 4);
  now += 86400;
  Stars(b, "2", 20, 6);
  auto world = [&](const std::string& country, const std::string& period) {
    return Names(Ask("/battle/loadRankingList", a,
                     {{"country_code", country}, {"period", period}, {"sort_type", "2"}}));
  };
  EXPECT_EQ(world("", "0"), (std::vector<std::string>{"Bea", "Aki"}));
  EXPECT_EQ(world("jp", "0"), std::vector<std::string>{"Aki"});
  EXPECT_EQ(world("", "1"), std::vector<std::string>{"Bea"});
  EXPECT_EQ(world("", "2"), std::vector<std::string>{"Aki"});
  EXPECT_EQ(Ask("/battle/loadUserRank2", a, {{"category_id", "2"}})["rankList"][1]["countryCode"],
            "jp");
}

TEST_P(ServerRanking, TheStrokeListRanksTheLastStatusUploads) {
  const std::string a = Register("Aki"), b = Register("Bea");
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
  auto post = [&](const std::string& path, Pairs form) {
    form.insert(form.begin(), {"device_id", a});
    return Post(path, form).status;
  };
  // No current event: refused, so the phone keeps the result unsent.
  EXPECT_EQ(post("/battle/insertEventUserScore", {{"user_value01", "10"}}), 409);
  for (int kind = 0; kind < 4; ++kind) ASSERT_TRUE(game.SetRankingEvent(kind, 5, "{}"));
  for (const char* score : {"300", "500", "400"}) {
    EXPECT_EQ(post("/battle/insertEventUserScore", {{"user_value01", score}}), 200);
    EXPECT_EQ(post("/battle_w/insertUserScore", {{"user_value01", score}}), 200);
    EXPECT_EQ(post("/guild_2/sendScore", {{"point01", score}, {"point02", "0"}}), 200);
  }
  EXPECT_EQ(post("/battle_3/insertUserScore", {{"user_value01", "1"}, {"user_value02", "900"}}),
            200);
  EXPECT_EQ(post("/battle_3/insertUserScore", {{"user_value01", "0"}, {"user_value02", "700"}}),
            200);
  auto result = [&](int kind, int event) {
    return game.EventResultOf(kind, event, IdOf(a)).value_or(GameServer::EventResult{});
  };
  EXPECT_EQ(result(0, 5).best, 500);
  EXPECT_EQ(result(1, 5).best, 500);
  EXPECT_EQ(result(2, 5).points, 1200);
  EXPECT_EQ(result(3, 5).wins, 1);
  EXPECT_EQ(result(3, 5).points, 1600);
  EXPECT_EQ(result(3, 5).plays, 2);
  // A new event starts from nothing.
  ASSERT_TRUE(game.SetRankingEvent(0, 6, "{}"));
  EXPECT_EQ(post("/battle/insertEventUserScore", {{"user_value01", "50"}}), 200);
  EXPECT_EQ(result(0, 6).best, 50);
  EXPECT_EQ(result(0, 5).best, 500);
}

INSTANTIATE_TEST_SUITE_P(ServerStore, ServerRanking, ::testing::ValuesIn(kStores), StoreName);

}  // namespace
}  // namespace server::testing
