// The invitation endpoints on both stores: a code entered once, the
// refusals 1 to 4, the inviter's count and the rewards the settings give.

#include "server/server_fixture.h"

namespace server::testing {
namespace {

// Drives the invitation endpoints through the server fixture, once for each store in kStores.
// Invite posts a form and expects status 200 even for a refusal, because refusals come back as
// error_code in an ordinary answer; Submit and Invited each read one field of that answer. The
// second test opens its own GameServer over the same store, since the reward list comes from the
// options a server is built with.
class InviteServer : public ServerTest {
 protected:
  nlohmann::json Invite(const std::string& path, const std::string& device, Pairs more = {}) {
    Pairs form{{"device_id", device}};
    form.insert(form.end(), more.begin(), more.end());
    const Reply r = Post(path, form);
    EXPECT_EQ(r.status, 200) << path << " " << r.body;
    return Body(r);
  }
  int Submit(const std::string& device, const std::string& code) {
    return Invite("/user/submitInviteCode", device, {{"invite_code", code}})["error_code"];
  }
  int Invited(const std::string& device) {
    return Invite("/user/loadInviteRewardList", device)["invite_num"];
  }
  std::string CodeOf(const std::string& device) { return game.AccountOf(device)->resistered_id; }
};

TEST_P(InviteServer, ACodeIsTakenOnceAndCountsForItsOwner) {
  const std::string a = Register("Aki"), b = Register("Bea"), c = Register("Cho");
  EXPECT_EQ(Invited(a), 0);
  struct Case {
    const char* what;
    std::string device, code;
    int error;
  } cases[] = {
      {"unknown code", b, "nobody", 1}, {"own code", b, CodeOf(b), 3},
      {"accepted", b, CodeOf(a), 0},    {"a second code", b, CodeOf(c), 2},
      {"mutual", a, CodeOf(b), 4},      {"another player", c, CodeOf(a), 0},
  };
  // The cases share one store, so their order counts. "own code" must run before "accepted": once
  // Bea has entered a code, the earlier check would answer 2 instead of 3. "mutual" gives 4 only
  // because Bea has entered Aki's code by then.
  for (const Case& k : cases) EXPECT_EQ(Submit(k.device, k.code), k.error) << k.what;
  // Bea's and Cho's accepted codes make two; a refused code adds no row.
  EXPECT_EQ(Invited(a), 2);
  EXPECT_EQ(Invited(b), 0);
  EXPECT_TRUE(Invite("/user/loadInviteRewardList", a)["reward_list"].empty());
}

TEST_P(InviteServer, TheRewardsComeFromTheSettings) {
  Options options = TestOptions(now);
  options.inviteRewards =
      R"([{"id": 1, "invite_needed_num": 3, "present_cat_id": 21, "present_id": 0,
           "present_volume": 5, "description": "ダイヤ5個", "description_en": "5 diamonds"}])";
  GameServer other(options);
  ASSERT_TRUE(other.Open(store.spec)) << other.error();
  const Reply r = other.Handle({"POST", "/user/loadInviteRewardList", "device_id="});
  ASSERT_EQ(r.status, 200);
  const auto body = Body(r);
  EXPECT_EQ(body["invite_num"], 0);
  ASSERT_EQ(body["reward_list"].size(), 1u);
  EXPECT_EQ(body["reward_list"][0]["invite_needed_num"], 3);
  EXPECT_EQ(body["reward_list"][0]["description_en"], "5 diamonds");
}

INSTANTIATE_TEST_SUITE_P(ServerStore, InviteServer, ::testing::ValuesIn(kStores), StoreName);

}  // namespace
}  // namespace server::testing
