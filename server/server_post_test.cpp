// The post office endpoints on both stores: a request seen by others, its
// answer, the food the requester receives once, the helper's letter, the
// daily limit and the refusals.

#include "server/server_fixture.h"

namespace server::testing {
namespace {

// Both helpers send what a player's device would, so the tests read as one player asking and
// another answering.
class PostOfficeServer : public ServerTest {
 protected:
  // The three food filters are sent empty in these tests. The slot count picks the caller's daily
  // limit: the second test gets three answers with 1 and five with 2, the entries at those indexes
  // of dailyLimit.
  nlohmann::json List(const std::string& device, int slotCount = 1) {
    return Call("/Post/GetRequestList", device,
                {{"fruit", ""},
                 {"vegetables", ""},
                 {"food", ""},
                 {"slotCount", std::to_string(slotCount)}});
  }
  // Gives the reply's result code: 1 answered, 0 one's own or an unknown request, 2 already
  // answered or run out, 3 the daily limit reached.
  int Answer(const std::string& device, int64_t requestId, int slotCount = 1) {
    return Call("/Post/ExecuteRequest", device,
                {{"requestId", std::to_string(requestId)},
                 {"slotCount", std::to_string(slotCount)}})["result"];
  }
};

TEST_P(PostOfficeServer, AnAnswerBringsTheFoodToTheRequesterAndALetterToTheHelper) {
  const std::string a = Register("Aki"), b = Register("Bea");
  Call("/User/SetIconId", a, {{"iconId", "7"}});
  Call("/Post/InsertRequest", a, {{"mstId", "12"}, {"slotId", "2"}});
  EXPECT_TRUE(List(a)["request"].empty());  // not one's own
  const auto list = List(b);
  ASSERT_EQ(list["request"].size(), 1u);
  const auto& entry = list["request"][0];
  EXPECT_EQ(entry["mstId"], 12);
  EXPECT_EQ(entry["slotId"], 2);
  EXPECT_EQ(entry["userId"], IdOf(a));
  EXPECT_EQ(entry["userName"], "Aki");
  EXPECT_EQ(entry["iconId"], 7);
  EXPECT_EQ(list["dailyLimit"], nlohmann::json({3, 3, 5, 10}));
  // Kept in a variable because an answered request leaves the list, and the second answer below
  // still needs its id.
  const int64_t id = entry["requestId"];

  EXPECT_EQ(Answer(a, id), 0);       // one's own
  EXPECT_EQ(Answer(b, id + 99), 0);  // unknown
  // The two refused answers must have left nothing for Aki to collect.
  EXPECT_EQ(Call("/Post/CheckPost", a)["request"].size(), 0u);
  EXPECT_EQ(Answer(b, id), 1);
  EXPECT_EQ(Answer(b, id), 2);  // already answered
  EXPECT_TRUE(List(b)["request"].empty());
  // One answer takes one from each entry, 3, 3, 5, 10 to 2, 2, 4, 9. Bea's unknown id and her
  // repeated answer cost her nothing.
  EXPECT_EQ(List(b)["dailyLimit"], nlohmann::json({2, 2, 4, 9}));

  // CheckPost shows the food without taking it; CheckRequest takes it once.
  EXPECT_EQ(Call("/Post/CheckPost", a)["request"].size(), 1u);
  const auto got = Call("/Post/CheckRequest", a)["request"];
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["mstId"], 12);
  EXPECT_EQ(got[0]["slotId"], 2);
  // The name is now the helper's, where the request list gave the requester's.
  EXPECT_EQ(got[0]["userName"], "Bea");
  EXPECT_TRUE(Call("/Post/CheckRequest", a)["request"].empty());

  // CheckPost only shows the letter too; CheckLetter takes it, so a second CheckLetter finds none.
  EXPECT_EQ(Call("/Post/CheckPost", b)["letter"].size(), 1u);
  const auto letters = Call("/Post/CheckLetter", b)["letter"];
  ASSERT_EQ(letters.size(), 1u);
  EXPECT_EQ(letters[0]["userId"], IdOf(a));
  EXPECT_EQ(letters[0]["coin"], 100);
  EXPECT_EQ(letters[0]["diamond"], 1);
  EXPECT_TRUE(Call("/Post/CheckLetter", b)["letter"].empty());
}

TEST_P(PostOfficeServer, RequestsRunOutAndTheDailyLimitRefuses) {
  const std::string a = Register("Aki"), b = Register("Bea");
  Call("/Post/InsertRequest", a, {{"mstId", "3"}, {"slotId", "1"}});
  Call("/Post/InsertRequest", a, {{"mstId", "4"}, {"slotId", "1"}});  // replaces the first
  ASSERT_EQ(List(b)["request"].size(), 1u);
  EXPECT_EQ(List(b)["request"][0]["mstId"], 4);
  const int64_t old = List(b)["request"][0]["requestId"];
  // Six hours. A request exactly that old is gone from the list, and answering it by its id gives
  // 2, as for one already answered.
  now += 21600;
  EXPECT_TRUE(List(b)["request"].empty());
  EXPECT_EQ(Answer(b, old), 2);

  // One open request for each of the four slots. Slot 1 is free again because its last request has
  // run out.
  for (const std::string slot : {"1", "2", "3", "4"})
    Call("/Post/InsertRequest", a, {{"mstId", "5"}, {"slotId", slot}});
  const auto open = List(b)["request"];
  ASSERT_EQ(open.size(), 4u);
  // Bea's try at the expired request did not count, so all three of the day's answers are still
  // hers.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Answer(b, open[i]["requestId"]), 1) << i;
  // The refusal leaves the request open, so the same id can be answered on the next line with the
  // higher limit.
  EXPECT_EQ(Answer(b, open[3]["requestId"]), 3);     // slot count 1: three a day
  EXPECT_EQ(Answer(b, open[3]["requestId"], 2), 1);  // slot count 2: five
  // A day later the four answers given no longer count against her.
  now += 86400;
  EXPECT_EQ(List(b)["dailyLimit"], nlohmann::json({3, 3, 5, 10}));

  // Slots end at 4. Post is used here because the test needs the reply's status.
  const Reply bad = Post("/Post/InsertRequest", {{"deviceId", a}, {"mstId", "5"}, {"slotId", "5"}});
  EXPECT_NE(bad.status, 200);
}

INSTANTIATE_TEST_SUITE_P(ServerStore, PostOfficeServer, ::testing::ValuesIn(kStores), StoreName);

}  // namespace
}  // namespace server::testing
