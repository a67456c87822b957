#include "net/url.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/java_stand_ins.h"
#include "net/post.h"
#include "platform/settings.h"
#include "testing/engine_fixture.h"

namespace {

class URLTest : public testkit::EngineTest {
 protected:
  void SetEnv(const char* key, const char* value) {
    std::string name = platform::Settings::EnvironmentName(key);
    setenv(name.c_str(), value, 1);
    set_.push_back(name);
    platform::Settings::Reload();
  }
  void TearDown() override {
    for (const auto& n : set_) unsetenv(n.c_str());
    platform::Settings::Reload();
    EngineTest::TearDown();
  }
  std::vector<std::string> set_;
};

TEST_F(URLTest, HostsComeFromSettings) {
  SetEnv(URL::kApiHostKey, "api.test");
  SetEnv(URL::kFileHostKey, "files.test");
  EXPECT_EQ(URL::AWSMain(), "https://api.test");
  EXPECT_EQ(URL::FileServer(), "https://files.test/Pelorin/");
  EXPECT_EQ(URL::AssetBundle(), "https://files.test/Pelorin/AssetBundles/Android/");
  EXPECT_EQ(URL::Takeover("SetTakeoverId"), "https://api.test/Takeover/SetTakeoverId");
  EXPECT_EQ(URL::Purchase("GetMstProduct"), "https://api.test/Purchase/GetMstProduct");
  EXPECT_EQ(URL::GetNews(), "https://api.test/News/GetNews");
  EXPECT_EQ(URL::LoadMstSale(), "https://api.test/user/loadMstSale2");
  EXPECT_EQ(URL::FGetCityData(), "https://api.test/Friend/GetCityData");
  EXPECT_EQ(URL::StoreURL(), "market://details?id=com.tarnwick.pelorin");
}

TEST_F(URLTest, OlderSdkLevelsStillReachRemoteHostsOverHttps) {
  SetEnv(URL::kApiHostKey, "api.test");
  SetEnv(URL::kFileHostKey, "http://files.test");
  JavaStandIns::Device().sdkLevel = 25;
  JavaStandIns::Install();
  EXPECT_EQ(URL::UpdateUserStatus(), "https://api.test/user/updateUserStatus");
  EXPECT_EQ(URL::AssetBundle(), "https://files.test/Pelorin/AssetBundles/Android/")
      << "plain http is refused for a host elsewhere";
  EXPECT_EQ(URL::LoadRankingList(), "/battle/loadRankingList") << "a bare path has no scheme";
}

TEST_F(URLTest, OnlyLoopbackHostsAreReachedOverPlainHttp) {
  struct Case {
    const char* host;
    bool loopback;
  } cases[] = {
      {"127.0.0.1:8080", true},  {"127.9.8.7", true},
      {"[::1]:8080", true},      {"::1", true},
      {"128.0.0.1:8080", false}, {"127.0.0.1.example.com", false},
      {"127.0.0", false},        {"127.0.0.256", false},
      {"localhost", false},      {"api.pelorin.jp", false},
      {"[::2]:8080", false},     {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(URL::IsLoopbackHost(c.host), c.loopback) << c.host;
    SetEnv(URL::kApiHostKey, c.host);
    EXPECT_EQ(URL::GetNews(),
              std::string(c.loopback ? "http://" : "https://") + c.host + "/News/GetNews")
        << c.host;
  }
  SetEnv(URL::kApiHostKey, "http://127.0.0.1:9000");
  EXPECT_EQ(URL::GetNews(), "http://127.0.0.1:9000/News/GetNews");
}

TEST_F(URLTest, PathOnlyEndpointsTakeTheOptionalBase) {
  EXPECT_EQ(URL::LoadRankingList(), "/battle/loadRankingList");
  EXPECT_EQ(URL::GuildMy(), "/guild_2/my");
  EXPECT_EQ(URL::LosdPostingStageList(), "/user/losdPostingStageList");
  SetEnv(URL::kPathOnlyBaseKey, "http://127.0.0.1:8080");
  EXPECT_EQ(URL::WLoadEventInfo(), "http://127.0.0.1:8080/battle_w/loadEventInfo");
  SetEnv(URL::kPathOnlyBaseKey, "http://events.test");
  EXPECT_EQ(URL::WLoadEventInfo(), "https://events.test/battle_w/loadEventInfo");
}

TEST(PostTest, KeysThatShareAFieldOrLookAlike) {
  EXPECT_STREQ(Post::UserValue01, Post::UserValue1);
  EXPECT_STRNE(Post::Point01, Post::Point02);
  EXPECT_STREQ(Post::Obstacle2, "obstacle_2");
  EXPECT_EQ(Post::AppVerCode, 45);
  EXPECT_STREQ(Post::AppVer, "3");
}

}  // namespace
