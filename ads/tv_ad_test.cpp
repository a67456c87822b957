// The TV: its cycle on the shared timer, the touch, the 3 s refusal, its
// settings in the table row, the level, the network, and paced reloads.

#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "ads/tv_manager.h"
#include "engine/core/clock.h"
#include "platform/network.h"

namespace {

class TvAdTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    engine::Clock::Set(engine::Clock::TicksFromDate({2026, 12, 28, 12, 0, 0}));
    TVTimer::CreateOnce();
    TVManager::Switch();  // the type's first use, on the test's clock
  }
  TVManager* Tv(const std::string& settings,
                std::vector<std::pair<int, int>> weights = {{1, 100}}) {
    AdTable::Status row = Row(30, 1, std::move(weights));
    row.string01 = settings;
    Table({row});
    AdController* ad = Controller(AdSetting::TVCMInterstitial, AdController::AdType::Interstitial);
    ad->onEnable = false;
    engine::GameObject* go = engine::GameObject::Create("TV");
    go->SetActive(false);
    auto* tv = go->AddComponent<TVManager>();
    tv->_adController = ad;
    tv->onCallbacks.push_back([this] { switches.push_back(true); });
    tv->offCallbacks.push_back([this] { switches.push_back(false); });
    go->SetActive(true);
    return tv;
  }
  // Frames of 1/60 s with the wall clock going along.
  void Seconds(float s) {
    for (int i = 0, n = int(s * 60 + 0.5f); i < n; ++i) {
      engine::Clock::Advance(engine::Clock::kTicksPerSecond / 60);
      Step();
    }
  }
  std::vector<bool> switches;
};

TEST_F(TvAdTest, OnAtSixtyOffThirtyLaterOnAgainSixtyAfter) {
  TVManager* tv = Tv("0,30,60,1");
  Step(2);
  Seconds(59);
  EXPECT_FALSE(TVManager::Switch());
  Seconds(1.1f);
  EXPECT_TRUE(TVManager::Switch());
  Seconds(29.8f);
  EXPECT_TRUE(TVManager::Switch());
  Seconds(0.3f);
  EXPECT_FALSE(TVManager::Switch());
  Seconds(59.8f);
  EXPECT_FALSE(TVManager::Switch());
  Seconds(0.3f);
  EXPECT_TRUE(TVManager::Switch());
  EXPECT_FLOAT_EQ(tv->On, 30);
  EXPECT_FLOAT_EQ(tv->Off, 60);
}

TEST_F(TvAdTest, ATouchShowsTheAdAndASwitchOnWithinThreeSecondsIsRefused) {
  TVManager* tv = Tv("1,30,2,1");
  Seconds(2.1f);
  EXPECT_TRUE(TVManager::Switch());
  tv->TouchTV();
  EXPECT_FALSE(TVManager::Switch());
  EXPECT_EQ(Calls("AdMobInterstitial", "show").size(), 1u);
  Seconds(2.2f);  // off for 2 s, but only 2.2 s since the last switch-on
  EXPECT_FALSE(TVManager::Switch());
  EXPECT_LT(TVTimer::Time(), 0.5f) << "the refused try restarts the off period";
}

TEST_F(TvAdTest, SettingsWithThreeValuesKeepTheTvOffAndUnloaded) {
  TVManager* tv = Tv("0,30,60");
  Seconds(70);
  EXPECT_FALSE(TVManager::Switch());
  EXPECT_FALSE(tv->IsActive());
  EXPECT_TRUE(Calls("AdMobInterstitial", "load").empty());
}

TEST_F(TvAdTest, ALevelAboveThePlayersNeverLoads) {
  Tv("0,30,60,5");
  Seconds(70);
  EXPECT_TRUE(Calls("AdMobInterstitial", "load").empty());
  EXPECT_FALSE(TVManager::Switch());
}

TEST_F(TvAdTest, WithoutTheNetworkTheTvStaysOff) {
  platform::Network::SetReachable(false);
  TVManager* tv = Tv("0,30,60,1");
  Seconds(70);
  EXPECT_FALSE(tv->IsActive());
  EXPECT_FALSE(TVManager::Switch());
}

TEST_F(TvAdTest, AFailedLoadAsksAgainPacedNotWithinTheLoad) {
  TVManager* tv = Tv("0,30,60,1", {});  // no column: the load fails within its call
  EXPECT_FLOAT_EQ(tv->RetryIn(), 5);
  Seconds(5.05f);
  EXPECT_NEAR(tv->RetryIn(), 10, 0.1f);
  Seconds(10.0f);
  EXPECT_NEAR(tv->RetryIn(), 20, 0.1f);
}

}  // namespace
