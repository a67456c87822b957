// The guild endpoints on both stores: founding, finding by name, joining,
// the own guild in both shapes, leaving and dissolving, and the refusals.

#include "server/server_fixture.h"

namespace server::testing {
namespace {

// Guild() hands back the status for tests that expect a refusal, while Ok() is for steps that must
// succeed.
class GuildServer : public ServerTest {
 protected:
  // A guild request ("device_id" first); the status and the reply.
  std::pair<int, nlohmann::json> Guild(const std::string& action, const std::string& device,
                                       Pairs more = {}) {
    Pairs form{{"device_id", device}};
    form.insert(form.end(), more.begin(), more.end());
    const Reply r = Post("/guild_2/" + action, form);
    return {r.status, Body(r)};
  }
  // A status other than 200 is recorded as a failure but doesn't stop the test, so the body comes
  // back either way and later lines still run.
  nlohmann::json Ok(const std::string& action, const std::string& device, Pairs more = {}) {
    auto [status, body] = Guild(action, device, std::move(more));
    EXPECT_EQ(status, 200) << action << " " << body.dump();
    return body;
  }
};

TEST_P(GuildServer, AGuildIsFoundedFoundByNameJoinedAndSeenByBoth) {
  const std::string a = Register("Aki"), b = Register("Bea");
  const auto mine = Ok("my", a);
  EXPECT_TRUE(mine["guild_user_List"].empty());
  EXPECT_TRUE(mine["guild_list"].empty());
  // The reply carries 10 diamonds and 0 coins, so the sum is 10; the test only asks that founding
  // costs something.
  EXPECT_GT(mine["ch_needed"].get<int>() + mine["co_needed"].get<int>(), 0);

  Ok("gen", a, {{"name", "Cat Club"}, {"nade_needed", "0"}});
  const auto found = Ok("pic", b, {{"guild_name", "Cat"}});
  // ASSERT, since the next line indexes the first entry and must not run on an empty list.
  ASSERT_EQ(found["guild_list"].size(), 1u);
  const auto& g = found["guild_list"][0];
  EXPECT_EQ(g["name"], "Cat Club");
  EXPECT_EQ(g["master"], IdOf(a));
  // Founding also inserts the master as a member, so the count starts at 1.
  EXPECT_EQ(g["members"], 1);
  EXPECT_EQ(g["insertDatetime"], "2023-11-14 22:13:20");
  const std::string id = std::to_string(g["id"].get<int64_t>());
  EXPECT_TRUE(Ok("pic", b, {{"guild_name", "%"}})["guild_list"].empty());  // no pattern

  // B, not in a guild, is offered it among the guilds to choose.
  EXPECT_EQ(Ok("my", b)["guild_list"].size(), 1u);
  Ok("inj", b, {{"guild_id", id}});
  for (const std::string& device : {a, b}) {
    const auto own = Ok("my", device);
    EXPECT_EQ(own["guild"]["name"], "Cat Club");
    EXPECT_EQ(own["guild"]["members"], 2);
    EXPECT_EQ(own["guild_user_List"].size(), 2u);
    EXPECT_TRUE(own["guild_list"].empty());
  }
  const auto members = Ok("guild", b, {{"guild_id", id}});
  EXPECT_EQ(members["guild_user_List"].size(), 2u);

  // Leaving, then the master's dissolving.
  Ok("wtd", b);
  EXPECT_EQ(Ok("my", a)["guild"]["members"], 1);
  Ok("del", a);
  // The two checks cover both deletes: "top" shows the guild's row gone, "my" shows that the
  // master's membership went with it.
  EXPECT_TRUE(Ok("top", a)["guild_list"].empty());
  EXPECT_TRUE(Ok("my", a)["guild_user_List"].empty());
}

TEST_P(GuildServer, RefusalsAreFailures) {
  const std::string a = Register("Aki"), b = Register("Bea"), c = Register("Cho");
  Ok("gen", a, {{"name", "Strict"}, {"nade_needed", "100"}});
  const std::string strict = std::to_string(Ok("top", a)["guild_list"][0]["id"].get<int64_t>());
  struct Case {
    const char* what;
    std::string action, device;
    Pairs form;
  } cases[] = {
      {"no name", "gen", b, {{"name", ""}, {"nade_needed", "0"}}},
      {"a second guild", "gen", a, {{"name", "Two"}, {"nade_needed", "0"}}},
      {"join condition", "inj", b, {{"guild_id", strict}}},
      {"unknown guild", "inj", b, {{"guild_id", "999"}}},
      {"no account", "my", "nobody", {}},
  };
  // B must still be without a guild here: otherwise "inj" on Strict would get its 409 for the
  // membership and never reach the condition, 100 > 0.
  for (const Case& k : cases) EXPECT_NE(Guild(k.action, k.device, k.form).first, 200) << k.what;
  EXPECT_TRUE(Ok("guild", b, {{"guild_id", "999"}})["guild_user_List"].empty());
  EXPECT_FALSE(Ok("guild", b, {{"guild_id", "999"}}).contains("guild"));
  Ok("inj", a, {{"guild_id", strict}});  // one's own guild: a join sent again
  // C is in no guild, so "del" returns before it compares masters.
  EXPECT_NE(Guild("del", c).first, 500);
  // Only the master dissolves.
  Ok("gen", b, {{"name", "Open"}, {"nade_needed", "0"}});
  // Searched by name because "top" would put Strict first: both have 0 points, and ties go by id.
  const std::string open =
      std::to_string(Ok("pic", c, {{"guild_name", "Open"}})["guild_list"][0]["id"].get<int64_t>());
  Ok("inj", c, {{"guild_id", open}});
  // Now C has a guild whose master is B, so the master check is reached.
  EXPECT_EQ(Guild("del", c).first, 403);
}

TEST_P(GuildServer, AGuildHoldsAtMost25) {
  const std::string master = Register("M");
  Ok("gen", master, {{"name", "Full"}, {"nade_needed", "0"}});
  const std::string id = std::to_string(Ok("top", master)["guild_list"][0]["id"].get<int64_t>());
  // The founder counts, so 24 joins make 25. Each needs a fresh player: a repeated join succeeds
  // without adding a member.
  for (int i = 0; i < 24; ++i) Ok("inj", Register("P"), {{"guild_id", id}});
  EXPECT_EQ(Guild("inj", Register("Late"), {{"guild_id", id}}).first, 409);
  // The refused join left no row behind.
  EXPECT_EQ(Ok("my", master)["guild"]["members"], 25);
}

INSTANTIATE_TEST_SUITE_P(ServerStore, GuildServer, ::testing::ValuesIn(kStores), StoreName);

}  // namespace
}  // namespace server::testing
