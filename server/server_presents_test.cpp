// The present box endpoints on both stores: waiting presents, taking one
// once, the history, the refusals and an ended event's rewards.

#include "server/server_fixture.h"

namespace server::testing {
namespace {

class PresentBoxServer : public ServerTest {
 protected:
  // A request with "device_id" first; its reply, which must be 200.
  nlohmann::json Ask(const std::string& path, const std::string& device, Pairs more = {}) {
    // The device goes in first and the caller's fields follow in their given order.
    Pairs form{{"device_id", device}};
    form.insert(form.end(), more.begin(), more.end());
    const Reply r = Post(path, form);
    EXPECT_EQ(r.status, 200) << path << " " << r.body;
    return Body(r);
  }
};

INSTANTIATE_TEST_SUITE_P(ServerStore, PresentBoxServer, ::testing::ValuesIn(kStores), StoreName);

TEST_P(PresentBoxServer, APresentWaitsIsTakenOnceAndMovesToTheHistory) {
  const std::string a = Register("Aki"), b = Register("Bea");
  // The values come back in the list as presentType 3, elementVolume 500 and userMessage
  // "Welcome".
  ASSERT_TRUE(game.GivePresent(IdOf(a), {3, 0, 500, "Welcome"}));
  // The minute between the two gifts gives them different times; the list is expected with the
  // older one first.
  now += 60;
  ASSERT_TRUE(game.GivePresent(IdOf(a), {2, 0, 5, "Sorry"}));
  const auto list = Ask("/user/requestPresentList", a)["present_list"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["presentType"], 3);
  EXPECT_EQ(list[0]["elementVolume"], 500);
  EXPECT_EQ(list[0]["userMessage"], "Welcome");
  EXPECT_EQ(list[0]["insertDatetime"], "2023-11-14 22:13:20");
  EXPECT_EQ(list[1]["userMessage"], "Sorry");
  // A present shows in its own player's box alone, and the history stays empty until something is
  // taken.
  EXPECT_TRUE(Ask("/user/requestPresentList", b)["present_list"].empty());
  EXPECT_TRUE(Ask("/user/requestPresentHistory", a)["present_list"].empty());

  // The list gives the id as a number, while form fields are strings.
  const std::string first = std::to_string(list[0]["id"].get<int64_t>());
  // Another player's present, an unknown one: refused.
  EXPECT_EQ(Post("/user/requestPresentItem", {{"device_id", b}, {"present_id", first}}).status,
            404);
  EXPECT_EQ(Post("/user/requestPresentItem", {{"device_id", a}, {"present_id", "999"}}).status,
            404);
  // Two steps of 60 seconds from 22:13:20 make 22:15:20, the time the history must show for the
  // taking.
  now += 60;
  // Still there to take: Bea's refused try with the same id must not have used it up.
  EXPECT_EQ(Ask("/user/requestPresentItem", a, {{"present_id", first}})["result"], 1);
  EXPECT_EQ(Post("/user/requestPresentItem", {{"device_id", a}, {"present_id", first}}).status, 404)
      << "taken once";

  // Taking one present leaves the other waiting.
  const auto left = Ask("/user/requestPresentList", a)["present_list"];
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]["userMessage"], "Sorry");
  const auto history = Ask("/user/requestPresentHistory", a)["present_list"];
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]["userMessage"], "Welcome");
  // The moment it was taken, not the moment it was given.
  EXPECT_EQ(history[0]["presentGetTime"], "2023-11-14 22:15:20");
}

TEST_P(PresentBoxServer, AnEndedEventsRewardsArriveInTheBoxByRank) {
  const std::string a = Register("Aki"), b = Register("Bea"), c = Register("Cho");
  // Each reward covers a range of ranks. The first is for rank 1 alone; the second starts at 2 and
  // its end of 0 means no last rank, so ranks 2 and 3 both get it.
  const std::string event = R"({"rewards": [
      {"id": 1, "ptNeededStart": 1, "ptNeededEnd": 1, "presentCatId": 21, "presentId": 0,
       "presentVolume": 50, "description": "1位"},
      {"id": 2, "ptNeededStart": 2, "ptNeededEnd": 0, "presentCatId": 1, "presentId": 0,
       "presentVolume": 1000, "description": "参加賞"}]})";
  ASSERT_TRUE(game.SetRankingEvent(0, 5, event));
  // Bea's 900 is rank 1, Aki's 300 rank 2 and Cho's 100 rank 3. The upload order differs from the
  // ranking, so paying by arrival would show.
  for (const auto& [device, score] :
       {std::pair{a, "300"}, std::pair{b, "900"}, std::pair{c, "100"}})
    Ask("/battle/insertEventUserScore", device, {{"user_value01", score}});
  EXPECT_TRUE(Ask("/user/requestPresentList", b)["present_list"].empty()) << "not while it runs";
  // Setting the event again under its own id 5 must not count as its end, or the rewards would go
  // out early.
  ASSERT_TRUE(game.SetRankingEvent(0, 5, event));
  EXPECT_TRUE(Ask("/user/requestPresentList", b)["present_list"].empty()) << "the same event";

  // The change of id from 5 to 6 ends event 5, and its rewards are paid from the results it had.
  ASSERT_TRUE(game.SetRankingEvent(0, 6, "{}"));
  const auto first = Ask("/user/requestPresentList", b)["present_list"];
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]["presentType"], 21);
  EXPECT_EQ(first[0]["elementVolume"], 50);
  EXPECT_EQ(first[0]["userMessage"], "1位");
  // Ranks 2 and 3 share the open-ended reward, 1000 each.
  for (const std::string& other : {a, c}) {
    const auto list = Ask("/user/requestPresentList", other)["present_list"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["presentType"], 1);
    EXPECT_EQ(list[0]["elementVolume"], 1000);
  }
  // Event 6 ends here with no rewards in its information, so Bea still has just the one present
  // from event 5.
  ASSERT_TRUE(game.SetRankingEvent(0, 7, "{}"));
  EXPECT_EQ(Ask("/user/requestPresentList", b)["present_list"].size(), 1u)
      << "an event without rewards gives none";
}

TEST_P(PresentBoxServer, AnUnknownDeviceIsRefused) {
  // Dividing by 100 accepts any 4xx status. Ask would not do here, since it expects 200.
  EXPECT_EQ(Post("/user/requestPresentList", {{"device_id", "nobody"}}).status / 100, 4);
}

}  // namespace
}  // namespace server::testing
