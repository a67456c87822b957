// Analytics hits on a loopback collection host: one prefix per kind, the
// escaping, the scheme by API level, and the sender the framework uses.

#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/ads_fixture.h"
#include "ads/ads_links.h"
#include "ads/google_analytics_manager.h"
#include "engine/core/device_info.h"
#include "framework/analytics_manager.h"
#include "framework/android_api_level.h"
#include "platform/settings.h"
#include "shell/shell_links.h"

namespace {

// Points the analytics settings at a loopback server and pins the API level, then restores both so
// that other tests see their own environment.
class AnalyticsHitsTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    SetEnv(GoogleAnalyticsManager::HostKey, hits.Url("").substr(7));
    SetEnv(GoogleAnalyticsManager::TrackingIdKey, "UA-1-2");
    // The settings must be read again after the environment changes, or the values set above would
    // not be seen.
    platform::Settings::Reload();
    savedLevel = AndroidApiLevel::androidVersion;
    savedInit = AndroidApiLevel::isInitialized;
    // Level 25 makes the prefix use plain http, which the loopback server answers; from 26 on it
    // would be https.
    AndroidApiLevel::androidVersion = 25;
    AndroidApiLevel::isInitialized = true;
  }
  void TearDown() override {
    // The variables go before the reload, so that the reload finds the environment without them.
    for (const std::string& n : envs) unsetenv(n.c_str());
    platform::Settings::Reload();
    AndroidApiLevel::androidVersion = savedLevel;
    AndroidApiLevel::isInitialized = savedInit;
    AdsTest::TearDown();
  }
  // Remembers each variable's name so that TearDown can unset it. The caller reloads the settings
  // afterwards.
  void SetEnv(const char* key, const std::string& value) {
    envs.push_back(platform::Settings::EnvironmentName(key));
    setenv(envs.back().c_str(), value.c_str(), 1);
  }
  // Steps the engine until at least n hits have arrived, then returns all of them in order of
  // arrival, which need not be the order of sending.
  std::vector<testkit::LoggedRequest> Hits(size_t n) {
    StepUntil([&] { return hits.RequestsTo("/collect").size() >= n; });
    return hits.RequestsTo("/collect");
  }
  testkit::LoopbackServer hits;
  std::vector<std::string> envs;
  int savedLevel = 0;
  bool savedInit = false;
};

TEST_F(AnalyticsHitsTest, TwoEventsInOneFrameAreTwoRequestsWithOnePrefix) {
  GoogleAnalyticsManager::LogEvent("Title", "Click");
  GoogleAnalyticsManager::LogEvent("Stage", "Clear");
  // Both hits have been built by now, since LogEvent makes its address before it returns; the
  // second one reused the first one's prefix.
  EXPECT_EQ(GoogleAnalyticsManager::PrefixBuilds(), 1);
  auto got = Hits(2);
  ASSERT_EQ(got.size(), 2u);
  const std::string cid = GoogleAnalyticsManager::DeviceId();
  const std::string prefix = "/collect?v=1&ul=" + engine::DeviceInfo::systemLanguage() +
                             "&t=event&an=Pelorin&a=152322980&tid=UA-1-2&aid=com.tarnwick.pelorin"
                             "&cid=" +
                             cid + "&_u=.sB&av=45&_v=ma1b3&qt=2500&z=185&sr=";
  for (const auto& hit : got) EXPECT_EQ(hit.target.substr(0, prefix.size()), prefix);
  // The two routines race; either may arrive first.
  const std::string both = got[0].target + " " + got[1].target;
  EXPECT_NE(both.find("&ec=Title&ea=Click"), std::string::npos);
  EXPECT_NE(both.find("&ec=Stage&ea=Clear"), std::string::npos);
  EXPECT_EQ(GoogleAnalyticsManager::DeviceId(), cid) << "the desktop's id is kept";
}

TEST_F(AnalyticsHitsTest, NamesAreEscapedAndTransactionIdsAreNot) {
  GoogleAnalyticsManager::LogEvent("Stage Clear", "ぺろ");
  GoogleAnalyticsManager::LogTransaction("diamond_1", "diamond_1", 120, 0, 0.5, "JPY");
  // The colon is what shows the missing escaping: escaped it would be %3A, while diamond_1 looks
  // the same either way.
  GoogleAnalyticsManager::LogTransaction("pack:2", "pack:2", 240, 0, 0, "JPY");
  auto got = Hits(3);
  const std::string both = got[0].target + " " + got[1].target + " " + got[2].target;
  EXPECT_NE(both.find("&ti=pack:2&ta=pack:2&tr=240"), std::string::npos);
  EXPECT_NE(both.find("&ec=Stage%20Clear&ea=%E3%81%BA%E3%82%8D"), std::string::npos);
  EXPECT_NE(both.find("&ti=diamond_1&ta=diamond_1&tr=120&tt=0&ts=0.5&cu=JPY"), std::string::npos);
  // A transaction carries its hit type after the version, unlike events and screen views, which
  // have it near the front.
  EXPECT_NE(both.find("&av=45&t=transaction&sr="), std::string::npos);
}

TEST_F(AnalyticsHitsTest, TheFrameworkFacadeSendsThroughTheSender) {
  GoogleAnalyticsManager::RegisterSender();
  AnalyticsManager::SendScreenView("Cage");
  auto got = Hits(1);
  EXPECT_NE(got[0].target.find("&t=appview&"), std::string::npos);
  EXPECT_NE(got[0].target.find("&cd=Cage"), std::string::npos);
}

TEST_F(AnalyticsHitsTest, FromApiLevel26TheSchemeIsHttps) {
  EXPECT_EQ(GoogleAnalyticsManager::Prefix(0).substr(0, 7), "http://");
  AndroidApiLevel::androidVersion = 26;
  // Kind 1 is asked for here because kind 0 was built at level 25 and stays cached with its http
  // scheme.
  EXPECT_EQ(GoogleAnalyticsManager::Prefix(1).substr(0, 8), "https://");
}

TEST_F(AnalyticsHitsTest, WithoutATrackingIdNoHitIsSent) {
  // The id has to change before anything asks for the settings, because Instance keeps the first
  // ones it makes.
  SetEnv(GoogleAnalyticsManager::TrackingIdKey, "");
  platform::Settings::Reload();
  EXPECT_EQ(GoogleAnalyticsManager::Instance(), nullptr);
}

TEST_F(AnalyticsHitsTest, ADiamondPackIsReportedToAnalyticsAndAttribution) {
  RegisterAdsLinks();
  shell_links::Hooks().reportPurchase("diamond_1", 120);
  auto got = Hits(1);
  EXPECT_NE(got[0].target.find("&ti=diamond_1&ta=diamond_1&tr=120"), std::string::npos);
  auto* attribution = JavaStandIns::Find(JavaStandIns::kAttribution);
  ASSERT_TRUE(attribution);
  EXPECT_EQ(attribution->CallsOf("trackEvent").size(), 1u);
}

}  // namespace
