// When a rewarded video is offered for each refill, and how views count.

#include <gtest/gtest.h>

#include "shop/shop_fixture.h"

namespace {

using H = DiamondShop::HeartType;
using U = DiamondShop::UnityAdsType;

// Four lives is one below the point where GetNoDispSpecialFlag hides the Life video whatever the
// rule says, so the tests below see the effect of the rule itself.
class VideoCountersTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    owner->data.chancePoint = 4;  // a life refill is wanted
  }
};

TEST_F(VideoCountersTest, WithNoSettingsNoVideoIsOffered) {
  for (H t : {H::Life, H::Stamina, H::Disease}) EXPECT_FALSE(DiamondShop::GetUnityAdsActive(t));
  EXPECT_FALSE(DiamondShop::GetUnityAdsActiveAll());
}

TEST_F(VideoCountersTest, ADailyRuleOffersItsCountOfViewsADay) {
  DiamondShop::SetUnityAdsType(H::Life, int(U::Daily));
  DiamondShop::SetUnityAdsDailyDispNum(H::Life, 2);
  // The offer is asked for before each view is used up: counts 0 and 1 are below the limit of 2,
  // and the third request finds 2 and is refused. Resetting the counts opens a new day.
  for (int view = 1; view <= 2; ++view) {
    EXPECT_TRUE(DiamondShop::GetUnityAdsActive(H::Life)) << view;
    DiamondShop::SetUnityAdsActive(H::Life, false);
  }
  EXPECT_FALSE(DiamondShop::GetUnityAdsActive(H::Life)) << "the third view of the day";
  EXPECT_EQ(owner->data.unityAdsDaily, 2);
  DiamondShop::InitUnityAdsDailyAll();
  EXPECT_TRUE(DiamondShop::GetUnityAdsActive(H::Life));
}

TEST_F(VideoCountersTest, ALifeVideoIsOfferedOnlyWhenLivesAreWanted) {
  DiamondShop::SetUnityAdsType(H::Life, int(U::AnyTime));
  for (auto [lives, offered] : {std::pair{5, false}, {4, true}}) {
    owner->data.chancePoint = lives;
    EXPECT_EQ(DiamondShop::GetUnityAdsActive(H::Life), offered) << lives;
  }
  DiamondShop::SetUnityAdsType(H::Stamina, int(U::AnyTime));
  // Even AnyTime gives way here, because full stamina needs no refill.
  EXPECT_FALSE(DiamondShop::GetUnityAdsActive(H::Stamina)) << "the stamina is always full";
}

TEST_F(VideoCountersTest, AStartRuleOffersOneViewPerStart) {
  DiamondShop::SetUnityAdsType(H::Life, int(U::Start));
  EXPECT_TRUE(DiamondShop::GetUnityAdsActive(H::Life));
  DiamondShop::SetUnityAdsActive(H::Life, false);
  EXPECT_FALSE(DiamondShop::GetUnityAdsActive(H::Life));
  // The used mark lives in the preferences, so it stays until this load clears it.
  DiamondShop::LoadProductInfo();  // the first settings load of a start
  EXPECT_TRUE(DiamondShop::GetUnityAdsActive(H::Life));
}

TEST_F(VideoCountersTest, CountersOfAnUnknownTypeOrWithoutARecord) {
  EXPECT_EQ(DiamondShop::GetUnityAdsDaily(H::Max), 999);
  EXPECT_EQ(DiamondShop::GetHeartNum(H::Max), 0);
  DiamondShop::SetHeartNum(H::Disease, 2);
  EXPECT_EQ(owner->data.unityAdsDiseaseNum, 2);
  EXPECT_EQ(DiamondShop::GetUnityAdsItemNum(H::Stamina), 10);
  EXPECT_EQ(DiamondShop::GetUnityAdsItemNum(H::Life), 0);
}

// One settings row carries the whole rule: volume is the rule type, priceJp the views a day and
// descriptionJp the heart maximum. productId depends on the row: for 118 it is the wait of 600
// seconds, for 147 the stamina a video restores, 25, so the stamina wait keeps its default of
// 10800.
TEST_F(VideoCountersTest, TheSettingsRowsSetTheRules) {
  DiamondShop::ProductInfo info;
  DiamondShop::ProductInfo::ProductData life;
  life.id = 118;
  life.volume = 1;
  life.priceJp = 4;
  life.descriptionJp = "5";
  life.productId = "600";
  DiamondShop::ProductInfo::ProductData stamina = life;
  stamina.id = 147;
  stamina.productId = "25";
  info.othersList = {life, stamina};
  DiamondShop::ApplyProductInfo(info);
  EXPECT_EQ(DiamondShop::GetUnityAdsType(H::Life), int(U::Daily));
  EXPECT_EQ(DiamondShop::GetUnityAdsDailyDispNum(H::Life), 4);
  EXPECT_EQ(DiamondShop::GetUnityAdsHeartMaxNum(H::Life), 5);
  EXPECT_EQ(DiamondShop::GetUnityAdsHeartTime(H::Life), 600);
  EXPECT_EQ(DiamondShop::GetUnityAdsHeartTime(H::Stamina), 10800) << "stamina has no cool-down";
  EXPECT_EQ(DiamondShop::RecoveryStaminaVideoValue(), 25);
}

}  // namespace
