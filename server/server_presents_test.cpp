// The present box endpoints on both stores: waiting presents, taking one
// once, the history and the refusals.

#include "server/server_fixture.h"

namespace server::testing {
namespace {

class PresentBoxServer : public ServerTest {
 protected:
  // A request with "device_id" first; its reply, which must be 200.
  nlohmann::json Ask(const std::string& path, const std::string& device, Pairs more = {}) {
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
  ASSERT_TRUE(game.GivePresent(IdOf(a), {3, 0, 500, "Welcome"}));
  now += 60;
  ASSERT_TRUE(game.GivePresent(IdOf(a), {2, 0, 5, "Sorry"}));
  const auto list = Ask("/user/requestPresentList", a)["present_list"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["presentType"], 3);
  EXPECT_EQ(list[0]["elementVolume"], 500);
  EXPECT_EQ(list[0]["userMessage"], "Welcome");
  EXPECT_EQ(list[0]["insertDatetime"], "2023-11-14 22:13:20");
  EXPECT_EQ(list[1]["userMessage"], "Sorry");
  EXPECT_TRUE(Ask("/user/requestPresentList", b)["present_list"].empty());
  EXPECT_TRUE(Ask("/user/requestPresentHistory", a)["present_list"].empty());

  const std::string first = std::to_string(list[0]["id"].get<int64_t>());
  // Another player's present, an unknown one: refused.
  EXPECT_EQ(Post("/user/requestPresentItem", {{"device_id", b}, {"present_id", first}}).status,
            404);
  EXPECT_EQ(Post("/user/requestPresentItem", {{"device_id", a}, {"present_id", "999"}}).status,
            404);
  now += 60;
  EXPECT_EQ(Ask("/user/requestPresentItem", a, {{"present_id", first}})["result"], 1);
  EXPECT_EQ(Post("/user/requestPresentItem", {{"device_id", a}, {"present_id", first}}).status, 404)
      << "taken once";

  const auto left = Ask("/user/requestPresentList", a)["present_list"];
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]["userMessage"], "Sorry");
  const auto history = Ask("/user/requestPresentHistory", a)["present_list"];
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]["userMessage"], "Welcome");
  EXPECT_EQ(history[0]["presentGetTime"], "2023-11-14 22:15:20");
}

TEST_P(PresentBoxServer, AnUnknownDeviceIsRefused) {
  EXPECT_EQ(Post("/user/requestPresentList", {{"device_id", "nobody"}}).status / 100, 4);
}

}  // namespace
}  // namespace server::testing
