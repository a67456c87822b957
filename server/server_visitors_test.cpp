// The visiting pets on both stores: who comes (an urgent order, a
// restaurant guest), giving the order or serving the guest; and the town's
// furniture upload.

#include "server/server_fixture.h"

namespace server::testing {
namespace {

using VisitorServer = ServerTest;

// Runs every test below once for each store in kStores, so both must give the same answers.
// Players are registered, befriended and served through the same requests the game sends, and
// GetVisitor is then asked who comes next. Serving a visitor changes that next answer, so the
// order of the calls matters in each test. The last test covers the furniture upload and reads the
// stored form directly from the game object.
INSTANTIATE_TEST_SUITE_P(ServerStore, VisitorServer, ::testing::ValuesIn(kStores), StoreName);

TEST_P(VisitorServer, AFriendComesFirstThenWhoeverCameLeast) {
  const std::string a = Register("Aki"), b = Register("Bea"), c = Register("Cai");
  Call("/User/SetIconId", b, {{"iconId", "9"}});
  // Without friends: the newest other account.
  auto first = Call("/Friend/GetVisitor", a)["friendInfo"];
  ASSERT_EQ(first.size(), 1u);
  // Cai registered last, so hers is the newest account.
  EXPECT_EQ(first[0]["friendId"], IdOf(c));
  EXPECT_EQ(first[0]["friendName"], "Cai");
  Call("/Friend/AddFriend", a, {{"friendId", std::to_string(IdOf(b))}});
  auto visitor = Call("/Friend/GetVisitor", a)["friendInfo"];
  ASSERT_EQ(visitor.size(), 1u);
  EXPECT_EQ(visitor[0]["friendId"], IdOf(b));
  EXPECT_EQ(visitor[0]["iconId"], 9);
  // Once Bea's pet was served, Cai's comes.
  EXPECT_EQ(Call("/Friend/FinishVisitor", a, {{"visitorId", std::to_string(IdOf(b))}})["result"],
            1);
  // Both are friends now, but Bea has been served once and Cai not at all, so Cai is due.
  Call("/Friend/AddFriend", a, {{"friendId", std::to_string(IdOf(c))}});
  EXPECT_EQ(Call("/Friend/GetVisitor", a)["friendInfo"][0]["friendId"], IdOf(c));
}

TEST_P(VisitorServer, ARestaurantGuestServedMakesWayForAnotherFriend) {
  const std::string a = Register("Aki"), b = Register("Bea"), c = Register("Cai");
  for (const std::string& f : {b, c})
    Call("/Friend/AddFriend", a, {{"friendId", std::to_string(IdOf(f))}});
  auto guest = Call("/Friend/GetVisitor", a)["friendInfo"];
  ASSERT_EQ(guest.size(), 1u);
  EXPECT_EQ(guest[0]["isFriend"], 1);
  const int64_t first = guest[0]["friendId"];
  // Either friend may come first, so the expected name follows from the id received.
  EXPECT_EQ(guest[0]["friendName"], first == IdOf(b) ? "Bea" : "Cai");
  Call("/Friend/FinishRestaurantOrder", a, {{"visitorId", std::to_string(first)}});
  const int64_t next = Call("/Friend/GetVisitor", a)["friendInfo"][0]["friendId"];
  EXPECT_NE(next, first);
}

TEST_P(VisitorServer, FinishingForOneselfOrAnUnknownPlayerIsRefused) {
  const std::string a = Register("Aki");
  EXPECT_TRUE(Call("/Friend/GetVisitor", a)["friendInfo"].empty()) << "nobody else";
  // Two paths with three ids each: the player's own, one that no account has, and an empty one.
  for (const char* path : {"/Friend/FinishVisitor", "/Friend/FinishRestaurantOrder"})
    for (const std::string& id : {std::to_string(IdOf(a)), std::string("999"), std::string("")})
      EXPECT_EQ(Post(path, {{"deviceId", a}, {"visitorId", id}}).status, 404) << path << id;
}

TEST_P(VisitorServer, TheFurnitureUploadReplacesOnlyTheTownsRecords) {
  const std::string a = Register("Aki");
  ASSERT_EQ(Post("/user/updateJoinStatus",
                 {{"device_id", a}, {"cat_state", "Mimi_1_2_3_4_5_6_7_8_9_10"}, {"kitchen", "old"}})
                .status,
            200);
  // Sends a cat_state as well, which must not overwrite the one stored by the join upload above.
  ASSERT_EQ(Post("/user/updateFurnitureStatus",
                 {{"device_id", a}, {"kitchen", "1_2_3"}, {"table", "4_5"}, {"cat_state", "x"}})
                .status,
            200);
  const Form joined = game.JoinedOf(IdOf(a));
  EXPECT_EQ(Value(joined, "kitchen"), "1_2_3");
  EXPECT_EQ(Value(joined, "table"), "4_5");
  EXPECT_EQ(Value(joined, "cat_state"), "Mimi_1_2_3_4_5_6_7_8_9_10") << "not a town record";
  // Integer division accepts any 4xx status: 403 / 100 and 404 / 100 are both 4.
  EXPECT_EQ(Post("/user/updateFurnitureStatus", {{"device_id", "nobody"}}).status / 100, 4);
}

}  // namespace
}  // namespace server::testing
