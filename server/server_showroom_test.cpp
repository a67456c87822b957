// The showroom's list on both stores: one floor of each other player's
// last town upload.

#include "server/server_fixture.h"

namespace server::testing {
namespace {

using ShowroomServer = ServerTest;

INSTANTIATE_TEST_SUITE_P(ServerStore, ShowroomServer, ::testing::ValuesIn(kStores), StoreName);

TEST_P(ShowroomServer, EachOtherPlayerShowsHisFullestFloor) {
  const std::string me = Register("Aki"), bea = Register("Bea"), cai = Register("Cai");
  Register("Dan");  // nothing placed: left out
  Call("/User/SetIconId", bea, {{"iconId", "9"}});
  // Bea: a kitchen and a table on town floor 2 (centre -474, -240), a
  // decoration on floor 5 (0, 0), a boxed table.
  Post("/user/updateJoinStatus", {{"device_id", bea},
                                  {"kitchen", "3_1_0_-474_-200_1_0_0_0_0"},
                                  {"table", "13_1_0_-400_-240_0_0_0_0_0&14_2_-1_0_0_0_0_0_0_0"},
                                  {"decoration", "30_1_0_10_-20_0_0_0_0_0"}});
  // Cai: one decoration on floor 5.
  Post("/user/updateJoinStatus", {{"device_id", cai}, {"decoration", "31_1_0_20_30_1_0_0_0_0"}});
  Post("/user/updateJoinStatus", {{"device_id", me}, {"kitchen", "1_1_0_0_0_0_0_0_0_0"}});

  const auto list = Call("/Showroom/GetShowroomData", me)["userShowroom"];
  ASSERT_EQ(list.size(), 2u) << list.dump();
  EXPECT_EQ(list[0]["userName"], "Cai");  // the newest first
  EXPECT_EQ(list[0]["floorId"], 5);
  EXPECT_EQ(list[0]["decoration"], "31_20_-530_1");  // floor 5 shows at (0, -560)
  EXPECT_EQ(list[0]["iconId"], 1);
  EXPECT_EQ(list[1]["userName"], "Bea");
  EXPECT_EQ(list[1]["userId"], IdOf(bea));
  EXPECT_EQ(list[1]["iconId"], 9);
  EXPECT_EQ(list[1]["floorId"], 2);
  EXPECT_EQ(list[1]["building"], "3_-474_-240_1,13_-400_-280_0");  // floor 2 at (-474, -280)
  EXPECT_EQ(list[1]["decoration"], "");
  EXPECT_EQ(list[1]["interior"], "");
}

TEST_P(ShowroomServer, AtMostNineFloorsAndNeedsAKnownDevice) {
  const std::string me = Register("Aki");
  for (int i = 0; i < 11; ++i) {
    const std::string d = Register("P" + std::to_string(i));
    Post("/user/updateJoinStatus", {{"device_id", d}, {"table", "13_1_0_0_0_0_0_0_0_0"}});
  }
  EXPECT_EQ(Call("/Showroom/GetShowroomData", me)["userShowroom"].size(), 9u);
  EXPECT_NE(Post("/Showroom/GetShowroomData", {{"deviceId", "nobody"}}).status, 200);
}

}  // namespace
}  // namespace server::testing
