// The visiting pets' urgent orders on both stores: who comes, and giving
// the order.

#include "server/server_fixture.h"

namespace server::testing {
namespace {

using VisitorServer = ServerTest;

INSTANTIATE_TEST_SUITE_P(ServerStore, VisitorServer, ::testing::ValuesIn(kStores), StoreName);

TEST_P(VisitorServer, AFriendComesFirstThenWhoeverCameLeast) {
  const std::string a = Register("Aki"), b = Register("Bea"), c = Register("Cai");
  Call("/User/SetIconId", b, {{"iconId", "9"}});
  // Without friends: the newest other account.
  auto first = Call("/Friend/GetVisitor", a)["friendInfo"];
  ASSERT_EQ(first.size(), 1u);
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
  Call("/Friend/AddFriend", a, {{"friendId", std::to_string(IdOf(c))}});
  EXPECT_EQ(Call("/Friend/GetVisitor", a)["friendInfo"][0]["friendId"], IdOf(c));
}

TEST_P(VisitorServer, FinishingForOneselfOrAnUnknownPlayerIsRefused) {
  const std::string a = Register("Aki");
  EXPECT_TRUE(Call("/Friend/GetVisitor", a)["friendInfo"].empty()) << "nobody else";
  for (const std::string& id : {std::to_string(IdOf(a)), std::string("999"), std::string("")})
    EXPECT_EQ(Post("/Friend/FinishVisitor", {{"deviceId", a}, {"visitorId", id}}).status, 404)
        << id;
}

}  // namespace
}  // namespace server::testing
