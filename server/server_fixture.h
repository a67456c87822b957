#pragma once
// Tests of the game server, once on each store (SQLite in memory, a fresh
// PostgreSQL schema): device ids "dev-1", "dev-2", ..., a clock the test
// sets, and form posts.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

#include "platform/http.h"
#include "server/game_server.h"
#include "server/store_fixture.h"

namespace server::testing {

using Pairs = platform::http::FormPairs;

inline Options TestOptions(std::atomic<int64_t>& now) {
  Options o;
  o.deviceIdFor = [](int64_t userId) {
    char text[32];
    std::snprintf(text, sizeof text, "dev-%lld", static_cast<long long>(userId));
    return std::string(text);
  };
  o.now = [&now] { return now.load(); };
  return o;
}

class ServerTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    if (!store.ready()) GTEST_SKIP() << store.pg.why();
    ASSERT_TRUE(game.Open(store.spec)) << game.error();
  }

  Reply Post(const std::string& path, const platform::http::FormPairs& form) {
    return game.Handle({"POST", path, platform::http::EncodeForm(form)});
  }
  static nlohmann::json Body(const Reply& r) {
    return nlohmann::json::parse(r.body, nullptr, false);
  }
  // A new player's first upload; the device id the server gave.
  std::string Register(const std::string& name = "") {
    const Reply r =
        Post("/user/updateUserStatus", {{"app_ver", "45"}, {"device_id", ""}, {"user_name", name}});
    EXPECT_EQ(r.status, 200) << r.body;
    return Body(r).value("deviceId", "");
  }
  // A request of that player ("deviceId" first); its reply, which must be 200.
  nlohmann::json Call(const std::string& path, const std::string& device, Pairs more = {}) {
    Pairs form{{"deviceId", device}};
    form.insert(form.end(), more.begin(), more.end());
    const Reply r = Post(path, form);
    EXPECT_EQ(r.status, 200) << path << " " << r.body;
    return Body(r);
  }
  int64_t IdOf(const std::string& device) { return game.AccountOf(device)->user_id; }

  TestStore store{GetParam()};
  std::atomic<int64_t> now{1'700'000'000};
  GameServer game{TestOptions(now)};
};

}  // namespace server::testing
