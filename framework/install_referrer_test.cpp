#include <gtest/gtest.h>

#include "framework/analytics_manager.h"
#include "framework/bridge_test_fixture.h"
#include "framework/install_referrer.h"
#include "framework/url_scheme.h"

namespace bridge_test {

class InstallReferrerTest : public BridgeTest {};

TEST_F(InstallReferrerTest, TypeFromTheJavaSide) {
  auto* bridge = Make<InstallReferrer>("Referrer");
  Step();
  EXPECT_EQ(InstallReferrer::ReferrerType(), -1);  // none has arrived
  std::vector<int> seen;
  int id = InstallReferrer::Subscribe([&](int t) { seen.push_back(t); });
  JavaStandIns::DeliverReferrer(3);
  EXPECT_EQ(InstallReferrer::LoadType(), 3);
  Step();  // SaveType arrives on the next frame
  EXPECT_EQ(seen, std::vector<int>{3});
  EXPECT_EQ(InstallReferrer::ReferrerType(), 3);
  InstallReferrer::ResetType();
  EXPECT_EQ(InstallReferrer::LoadType(), -1);

  for (const char* bad : {"", "x", "3x", "99999999999"}) {
    bridge->SaveType(bad);
    EXPECT_EQ(InstallReferrer::ReferrerType(), 0) << bad;
  }
  EXPECT_EQ(seen.size(), 5u);  // subscribers hear a bad text too
  InstallReferrer::Unsubscribe(id);
  bridge->SaveType("7");
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(InstallReferrerTest, WithoutJavaSideTheTypeIsZero) {
  platform::java::Registry::Clear();
  Make<InstallReferrer>("Referrer");
  Step();
  EXPECT_EQ(InstallReferrer::ReferrerType(), 0);
}

// Answers a share.
struct ShareReceiver : engine::Behaviour {
  std::vector<std::string> results;
  void OnShared(const std::string& r) { results.push_back(r); }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable t(Behaviour::GetMethods(),
                                       {engine::Method("OnShared", &ShareReceiver::OnShared)});
    return &t;
  }
};

class UrlSchemeTest : public BridgeTest {};

TEST_F(UrlSchemeTest, ShareIsSavedAndAnswered) {
  Make<UrlScheme>("UrlScheme");
  auto* receiver = Make<ShareReceiver>("Receiver");
  auto* button = Make<TweetButton>("Tweet");
  button->text = "hello #game";
  button->method = "OnShared";
  button->target = receiver->gameObject();
  button->gameObject()->SendMessage("OnClick");
  EXPECT_EQ(JavaStandIns::OpenedUrls(),
            std::vector<std::string>{"twitter://post?message=hello%20%23game"});
  Step();
  EXPECT_EQ(receiver->results, std::vector<std::string>{TwitterManager::TweetResult::Success});
}

TEST_F(UrlSchemeTest, WithoutBridgeTheShareDoesNothing) {
  LineManager::SendMessage("text", nullptr, "M");
  EXPECT_TRUE(JavaStandIns::Find(JavaStandIns::kUrlScheme)->calls().empty());
  auto* line = Make<LineSendMessageButton>("Line");
  line->Reset();
  EXPECT_EQ(line->target.get(), line->gameObject());
}

TEST_F(UrlSchemeTest, InstalledAppChecks) {
  EXPECT_FALSE(LineManager::IsExistApplication());
  JavaStandIns::Device().installedApplications.insert("line");
  EXPECT_TRUE(LineManager::IsExistApplication());  // by name alone
  JavaStandIns::Device().installedPackages.insert("com.twitter.android");
  EXPECT_TRUE(TwitterManager::IsExistApplication());
  JavaStandIns::Device().macAddress = "02:00";
  EXPECT_EQ(LineManager::DeviceId(), "02:00");
}

class AnalyticsManagerTest : public BridgeTest {};

TEST_F(AnalyticsManagerTest, ForwardsToTheRegisteredSender) {
  std::vector<std::string> hits;
  AnalyticsSender sender;
  sender.LogEvent = [&](const std::string& c, const std::string& a) {
    hits.push_back("event " + c + "/" + a);
  };
  sender.LogScreen = [&](const std::string& p) { hits.push_back("screen " + p); };
  sender.LogTransaction = [&](const std::string& id, const std::string& aff, double rev, double tax,
                              double ship, const std::string& cur) {
    hits.push_back("tx " + id + "/" + aff + "/" + std::to_string(int(rev)) + "/" +
                   std::to_string(int(tax + ship)) + "/" + cur);
  };
  AnalyticsManager::SendEvent("Stage", "Retry", "ignored");  // no sender yet
  AnalyticsManager::SetSender(sender);
  AnalyticsManager::SendEvent("Stage", "Retry", "label");
  AnalyticsManager::SendEvent("Stage", "Retry", "");
  auto* page = Make<AnalyticsPageView>("Page");
  page->set_enabled(false);
  page->page = "Cage";
  page->set_enabled(true);
  AnalyticsManager::MeasureTransaction("gem100", "Gems", 120, "T-1");
  Make<AnalyticsButton>("Play")->gameObject()->SendMessage("OnClick");
  EXPECT_EQ(hits, (std::vector<std::string>{"event Stage/Retry", "event Stage/Retry",
                                            "screen Title", "screen Cage",
                                            "tx gem100/Gems/120/0/JPY", "event Title/Click"}));
  EXPECT_TRUE(DevLogged("P = Cage"));
  EXPECT_EQ(AnalyticsManager::Id(), "");
}

}  // namespace bridge_test
