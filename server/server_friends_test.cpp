// The friend endpoints on both stores: mutual friends, the visited town,
// friend points by the stated rules, the friend shop's limits and the
// stamp shop's refusals.

#include "server/server_fixture.h"

namespace server::testing {
namespace {

// Drives the friend endpoints through the game's in-process request handler, once for each store
// kind. Players come from Register, which returns a device id; requests are sent under that id,
// while other players are named by user id, which Id turns into form text. Every test has a
// fixture of its own, so accounts, points and clock start anew. Time moves only where a test adds
// to `now`, so all requests between two such steps fall on the same day, which the daily limits
// and rewards depend on.
class ServerFriends : public ServerTest {
 protected:
  // The device must already be registered, because IdOf dereferences the account it looks up.
  std::string Id(const std::string& device) { return std::to_string(IdOf(device)); }
};

TEST_P(ServerFriends, FriendsAreMutualAndRemovedBothWays) {
  const std::string a = Register("Aki"), b = Register("Bea");
  EXPECT_EQ(Call("/Friend/AddFriend", a, {{"friendId", Id(b)}, {"addFlag", "1"}})["int1"], 1);
  // Twice, or oneself: refused.
  EXPECT_EQ(Call("/Friend/AddFriend", b, {{"friendId", Id(a)}, {"addFlag", "1"}})["int1"], 0);
  EXPECT_EQ(Call("/Friend/AddFriend", a, {{"friendId", Id(a)}, {"addFlag", "1"}})["int1"], 0);
  // Bea's own request was refused, so the entry in her list can only come from Aki's request,
  // which made both of them friends.
  const auto listB = Call("/Friend/GetFriendList", b);
  // Must be an ASSERT: the lines below read element 0 of a const array, which is undefined when it
  // is empty.
  ASSERT_EQ(listB["friendInfo"].size(), 1u);
  EXPECT_EQ(listB["friendInfo"][0]["friendId"], IdOf(a));
  EXPECT_EQ(listB["friendInfo"][0]["friendName"], "Aki");
  EXPECT_EQ(listB["int1"], 30);
  EXPECT_EQ(Call("/Friend/SearchFriend", a, {{"friendName", "Bea"}})["friendInfo"][0]["isFriend"],
            1);
  // Bea ends a friendship that Aki began, and it is Aki's list that must then be empty.
  Call("/Friend/AddFriend", b, {{"friendId", Id(a)}, {"addFlag", "0"}});
  EXPECT_TRUE(Call("/Friend/GetFriendList", a)["friendInfo"].empty());
}

TEST_P(ServerFriends, TheTownComesFromTheLastUploadsAndTheCommentFromItsOwnRequest) {
  const std::string a = Register("Aki"), b = Register("Bea");
  // Uses Post, not Call, because the /user endpoints take "device_id" while Call puts "deviceId"
  // in front.
  Post("/user/updateUserStatus",
       {{"device_id", b}, {"user_name", "Bea"}, {"comment", "upload"}, {"extension_floor", "1,3"}});
  // Rows are joined by "&" and fields by "_". In the kitchen text the fourth field is x, here 10,
  // and the row with -1 in its third field is the one left out. The ninth field of a cat row, 7,
  // comes back as catNo.
  Post("/user/updateJoinStatus", {{"device_id", b},
                                  {"kitchen", "3_1_0_10_20_0_0_0_0_0&4_1_-1_0_0_0_0_0_0_0"},
                                  {"cat_state", "Momo_0_0_1_0_1_20_0_7_0_0"},
                                  {"obstacle_2", "21&3_7"}});
  auto town = Call("/Friend/GetCityData", a, {{"userId", Id(b)}});
  EXPECT_EQ(town["userName"], "Bea");
  // The first upload carried a comment, yet the town shows none until SetComment sets it; the
  // search of the whole dumped reply below makes sure the uploaded text is not in another field
  // either.
  EXPECT_EQ(town["userComment"], "");
  ASSERT_EQ(town["kitchen"].size(), 1u);  // the stored one is not placed
  EXPECT_EQ(town["kitchen"][0]["x"], 10);
  EXPECT_EQ(town["catExtra"][0]["catNo"], 7);
  EXPECT_EQ(town["obstacle2"], "21&3_7");
  EXPECT_EQ(town["extensionFloor"], "1,3");
  EXPECT_EQ(town["strokeMax"], 1);
  EXPECT_EQ(town.dump().find("upload"), std::string::npos);
  Call("/User/SetComment", b, {{"comment", "Hello"}});
  EXPECT_EQ(Call("/Friend/GetCityData", a, {{"userId", Id(b)}})["userComment"], "Hello");
  // A later visit the same day pays no strokes.
  Call("/Friend/VisitFriend", a, {{"friendId", Id(b)}});
  EXPECT_EQ(Call("/Friend/GetCityData", a, {{"userId", Id(b)}})["strokeMax"], 0);
  // Call expects a 200, so the unknown user goes through Post to see its 404.
  EXPECT_EQ(Post("/Friend/GetCityData", {{"deviceId", a}, {"userId", "999"}}).status, 404);
}

TEST_P(ServerFriends, PointsFollowTheRules) {
  const std::string a = Register("Aki"), b = Register("Bea"), c = Register("Cai");
  // Three pets: a visit lets its visitor stroke three.
  Post("/user/updateJoinStatus",
       {{"device_id", b},
        {"cat_state", "x_1_1_1_1_1_1_1_7_0_1&y_1_1_1_1_1_1_1_8_0_1&z_1_1_1_1_1_1_1_9_0_1"}});
  EXPECT_EQ(Call("/Friend/OpenFriend", b)["visitedFlag"], 0);
  // Cai never visited, so these two strokes must add nothing to the 8 points Bea collects below.
  Call("/Friend/StrokeAnimal", c, {{"friendId", Id(b)}, {"strokeCount", "2"}});  // no visit
  Call("/Friend/VisitFriend", a, {{"friendId", Id(b)}});
  Call("/Friend/VisitFriend", a, {{"friendId", Id(b)}});  // the same day: no more
  // The visit allows three strokes: this call uses two, and the next asks for two but gets the one
  // that is left, so 5 + 2 + 1 = 8.
  Call("/Friend/StrokeAnimal", a, {{"friendId", Id(b)}, {"strokeCount", "2"}});
  Call("/Friend/StrokeAnimal", a, {{"friendId", Id(b)}, {"strokeCount", "2"}});  // 1 left
  EXPECT_EQ(Call("/Friend/OpenFriend", b)["visitedFlag"], 1);
  // Reading the letter also collects it: int2 is what this call pays, and the same two requests
  // right after it find no visit flag and 0 points.
  const auto letter = Call("/Friend/CheckVisitedUser", b);
  EXPECT_EQ(letter["int2"], 8) << "5 for the visit, 3 for the strokes it allowed";
  EXPECT_EQ(letter["int1"], 8);
  EXPECT_EQ(letter["friendInfo"][0]["friendId"], IdOf(a));
  EXPECT_EQ(Call("/Friend/OpenFriend", b)["visitedFlag"], 0);
  EXPECT_EQ(Call("/Friend/CheckVisitedUser", b)["int2"], 0);
  EXPECT_EQ(Call("/Friend/GetVisitedHistory", a)["friendInfo"][0]["friendId"], IdOf(b));
  // A vote pays once a day per town.
  EXPECT_EQ(Call("/Friend/GetCityData", a, {{"userId", Id(b)}})["voteRewardNum"], 10);
  Call("/Friend/VoteFloor", a, {{"friendId", Id(b)}, {"floorId", "2"}});
  EXPECT_EQ(Call("/Friend/GetCityData", a, {{"userId", Id(b)}})["voteRewardNum"], 0);
  // Visits and strokes pay the town's owner and not the visitor, so Aki holds just the 10 of the
  // vote.
  EXPECT_EQ(Call("/Friend/OpenFriend", a)["friendPoint"], 10);
  EXPECT_EQ(Call("/Friend/GetVoteData", b)["voteFloor"][0]["voteCount"], 1);
  Call("/Friend/ResetVoteFloor", b);
  EXPECT_TRUE(Call("/Friend/GetVoteData", b)["voteFloor"].empty());
  // Stamps: 10 for the day's first to a player, 20 more for an answer.
  EXPECT_EQ(Call("/Friend/SendStamp2", a, {{"friendId", Id(b)}, {"stampId", "2"}})["friendPoint"],
            10);
  EXPECT_EQ(Call("/Friend/GetCityData", a, {{"userId", Id(b)}})["sendStampRewardNum"], -1);
  EXPECT_EQ(Call("/Friend/GetStampData", b)["stampData"][0]["reply"], 20);
  // friendPoint in a stamp's reply is the reward of that stamp, not the balance: Aki got 10 above
  // although the vote had already given 10. Bea's stamp is her first of the day to Aki and also an
  // answer, so 10 + 20 = 30, and with the 8 from the letter she has 38.
  const auto answer = Call("/Friend/SendStamp2", b, {{"friendId", Id(a)}, {"stampId", "3"}});
  EXPECT_EQ(answer["friendPoint"], 30);
  EXPECT_EQ(answer["receiveReward"], 38);
  EXPECT_EQ(Call("/Friend/GetStampData", b)["stampData"][0]["reply"], -1);
}

TEST_P(ServerFriends, TheShopsKeepTheirLimits) {
  const std::string a = Register("Aki"), b = Register("Bea");
  // Short of points: refused (2).
  EXPECT_EQ(Call("/Friend/BuyFriendShop", a, {{"mstShopId", "1"}})["int2"], 2);
  EXPECT_EQ(Call("/Friend/BuyStampShop", a, {{"mstShopId", "5"}})["resultId"], 2);
  std::string pets;
  // Six pets and 30 strokes asked for, but a visit pays for five strokes at most, as the sum of
  // 100 below shows.
  for (int i = 0; i < 6; ++i) pets += (i ? "&p_" : "p_") + std::string("1_1_1_1_1_1_1_7_0_1");
  Post("/user/updateJoinStatus", {{"device_id", a}, {"cat_state", pets}});
  for (int day = 0; day < 10; ++day) {
    Call("/Friend/VisitFriend", b, {{"friendId", Id(a)}});
    Call("/Friend/StrokeAnimal", b, {{"friendId", Id(a)}, {"strokeCount", "30"}});
    // A full day later the visit pays again and its strokes are renewed.
    now += 86400;
  }
  Call("/Friend/CheckVisitedUser", a);  // 10 x (5 + 5 pets) = 100 points
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Call("/Friend/BuyFriendShop", a, {{"mstShopId", "1"}})["int2"], 1);
  // Three purchases took 90 of the 100 points, 30 each, so the 10 left would not pay for a fourth
  // either. The answer is still 0 and not 2: the daily limit is decided before the points.
  const auto fourth = Call("/Friend/BuyFriendShop", a, {{"mstShopId", "1"}});
  EXPECT_EQ(fourth["int2"], 0);
  EXPECT_EQ(fourth["int1"], 10);
  EXPECT_EQ(fourth["friendShop"][0]["dayLimit"], 0);
  // Coin stamps are the phone's to check; a bought row is sold out.
  EXPECT_EQ(Call("/Friend/BuyStampShop", a, {{"mstShopId", "1"}})["resultId"], 1);
  const auto shop = Call("/Friend/GetStampShop", a);
  EXPECT_EQ(shop["stampShopList"][0]["isBuy"], 1);
  // The 5 is not the shop row: row 1 was bought, and row 5 was refused at the start.
  EXPECT_EQ(shop["buyStampList"], nlohmann::json::array({5}));
  EXPECT_EQ(Call("/Friend/BuyStampShop", a, {{"mstShopId", "1"}})["resultId"], 2);
}

TEST_P(ServerFriends, TheFriendShopServesGoodsTheGameCanGrant) {
  const std::string a = Register("Aki");
  struct Goods {
    const char* what;
    int category, itemId, volume;
  };
  // A building's row carries no volume: the game grants its item id.
  const Goods expected[] = {
      {"500 coins", 1, 0, 500},
      {"a life (LifeUp)", 5, 0, 1},
      {"5 of the first food", 48, 1, 5},
      {"the decoration of building 25", 45, 25, 0},
  };
  const auto shop = Call("/Friend/LoadMstFriendShop", a)["friendShop"];
  // Stops on a different row count, since the loop indexes `expected` by the shop's size.
  ASSERT_EQ(shop.size(), std::size(expected));
  for (size_t i = 0; i < shop.size(); ++i) {
    SCOPED_TRACE(expected[i].what);
    EXPECT_EQ(shop[i]["category"], expected[i].category);
    EXPECT_EQ(shop[i]["itemId"], expected[i].itemId);
    EXPECT_EQ(shop[i]["volume"], expected[i].volume);
    // 45 is the app_ver that Register sends.
    EXPECT_LE(shop[i]["needVer"], 45) << "shown by this version";
    EXPECT_EQ(shop[i]["dayLimit"], shop[i]["dayLimitMax"]) << "nothing bought yet today";
  }
}

INSTANTIATE_TEST_SUITE_P(ServerStore, ServerFriends, ::testing::ValuesIn(kStores), StoreName);

}  // namespace
}  // namespace server::testing
