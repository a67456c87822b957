// The rewarded-video button and the video holder: views fill the gauge, a
// full gauge grants the reward, each view is logged, and a failed video
// load asks again later, paced.

#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "ads/unity_ads_button.h"
#include "engine/ui/ui_root.h"

namespace {

using HeartType = DiamondShop::HeartType;

class RewardedVideoTest : public AdsTest {
 protected:
  // Three views fill either gauge. The current heart type is static and another test changes it to
  // Stamina, so it is set anew for each test.
  void SetUp() override {
    AdsTest::SetUp();
    DiamondShop::SetUnityAdsType(HeartType::Life, int(DiamondShop::UnityAdsType::AnyTime));
    DiamondShop::SetUnityAdsHeartMaxNum(HeartType::Life, 3);
    DiamondShop::SetUnityAdsHeartMaxNum(HeartType::Stamina, 3);
    auto* ui = engine::ui::UiRoot::Create();
    button =
        engine::ui::CreateChild(ui->gameObject(), "VideoButton")->AddComponent<UnityAdsButton>();
    button->buttonObject = engine::ui::CreateChild(ui->gameObject(), "Button");
    button->heartSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(ui->gameObject(), "Gauge");
    button->timeObject = engine::ui::CreateChild(button->buttonObject.get(), "Time");
    button->timeLabel = engine::ui::AddChild<engine::ui::Label>(button->timeObject.get(), "Label");
    UnityAdsButton::CurrentHeartType() = HeartType::Life;
  }
  UnityAdsButton* button = nullptr;
};

// The views count at once, but the shown gauge follows by 1/30 a frame and the reward waits for
// it: after 1 + 28 frames it stands at 29/30 and the coins are still 2.
TEST_F(RewardedVideoTest, ThreeViewsFillTheGaugeByAThirtiethAFrameAndGrantTheReward) {
  button->category = BuyDiamondWindow::Category::Coin;  // lives refill by themselves
  button->itemNum = 10;
  owner->data.coinNum = 2;
  for (int view = 1; view <= 3; ++view) {
    button->SendActionCategoryHistory(700);
    EXPECT_EQ(DiamondShop::GetHeartNum(HeartType::Life), view);
  }
  Step();
  EXPECT_FLOAT_EQ(button->heartPercent, 1);
  EXPECT_NEAR(button->heartDispPercent, 1.0f / 30, 1e-6);
  Step(28);
  EXPECT_NEAR(button->heartDispPercent, 29.0f / 30, 1e-5);
  EXPECT_EQ(owner->data.coinNum, 2);
  // The 30th frame brings the gauge to full, and one more is allowed for the grant: 2 + 10 = 12
  // coins, with views and gauge back at 0.
  Step(2);
  EXPECT_EQ(owner->data.coinNum, 12) << "the reward at a full gauge";
  EXPECT_EQ(DiamondShop::GetHeartNum(HeartType::Life), 0);
  EXPECT_FLOAT_EQ(button->heartDispPercent, 0);
  EXPECT_NEAR(owner->data.lifeVideoTimer, 10800, 0.1f) << "the life cool-down";
  // 10800 s are 3 x 3600 s, hence three full hours.
  EXPECT_EQ(SaveData::TimeConvertToString(10800), "03:00:00");
}

TEST_F(RewardedVideoTest, EachViewIsLoggedWithItsKindInTheCategory) {
  owner->data.unityAdsDaily = 2;
  UnityAdsButton::CurrentHeartType() = HeartType::Stamina;
  DiamondShop::SetUnityAdsDaily(HeartType::Stamina, 4);
  button->GetMediationReward();
  Step();
  // The request takes some frames to reach the server, so the test steps until it is there.
  StepUntil([&] { return !game.server().RequestsTo("/history/insertUserAction").empty(); });
  const auto form = game.server().RequestsTo("/history/insertUserAction")[0].form;
  // The fields are read by position; the fatal size check keeps the indexes below in range.
  ASSERT_EQ(form.size(), 9u);
  EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"action_state01", "3"}));
  EXPECT_EQ(form[2], (std::pair<std::string, std::string>{"action_state02", "1"}));
  EXPECT_EQ(form[5], (std::pair<std::string, std::string>{"user_state02", "5"}));
  EXPECT_EQ(form[7], (std::pair<std::string, std::string>{"action_category", "1702"}));
}

TEST_F(RewardedVideoTest, ACategoryOfMinusOneResetsTheViewsAndGrantsNothing) {
  button->category = BuyDiamondWindow::Category::None;
  owner->data.chancePoint = 2;
  // Starts from a full gauge of 3, so the reset to 0 can be seen, while chancePoint and the
  // cool-down timer must stay as they were.
  DiamondShop::SetHeartNum(HeartType::Life, 3);
  button->GetItem();
  EXPECT_EQ(DiamondShop::GetHeartNum(HeartType::Life), 0);
  EXPECT_EQ(owner->data.chancePoint, 2);
  EXPECT_FLOAT_EQ(owner->data.lifeVideoTimer, 0);
}

TEST_F(RewardedVideoTest, MessagesOnlyNeitherCountNorLog) {
  button->resultTouchMessageOnly = true;
  button->SendActionCategoryHistory(700);
  EXPECT_EQ(DiamondShop::GetHeartNum(HeartType::Life), 0);
  // Ten frames give a wrongly sent request time to arrive before the list is checked.
  Step(10);
  EXPECT_TRUE(game.server().RequestsTo("/history/insertUserAction").empty());
}

TEST_F(RewardedVideoTest, TheHolderPaysOutThroughTheButtonAndASkipCountsNothing) {
  auto* holder =
      engine::GameObject::Create("AdmobVideo")->AddComponent<AdmobVideoMediationManager>();
  manager->admobVideoMediationManager = holder;
  Step(2);
  // Fatal, because the view counts below mean nothing if no video was loaded to show.
  ASSERT_TRUE(holder->Loaded());
  button->Show();
  Step(3);
  EXPECT_EQ(DiamondShop::GetHeartNum(HeartType::Life), 1);
  // The second video ends as a skip, so the count stays at the 1 earned by the first.
  JavaStandIns::Video().show = JavaStandIns::VideoOutcome::Skip;
  button->Show();
  Step(3);
  EXPECT_EQ(DiamondShop::GetHeartNum(HeartType::Life), 1);
}

TEST_F(RewardedVideoTest, AFailedLoadAsksAgainAfterFiveSecondsDoublingTo320) {
  JavaStandIns::Video().loads = false;
  auto* holder =
      engine::GameObject::Create("AdmobVideo")->AddComponent<AdmobVideoMediationManager>();
  Step(2);
  // Each failure doubles the wait up to 320 s, and the repeated 320 shows the cap. The waits add
  // up to 955 s of game time.
  const float expected[] = {5, 10, 20, 40, 80, 160, 320, 320};
  for (float wait : expected) {
    ASSERT_NEAR(holder->RetryIn(), wait, 0.1f);
    // Until the retry has asked (no wait) and its failure set a new wait.
    bool asked = false;
    // The bound is the wait plus ten spare frames, so the loop ends even if no retry comes.
    for (int i = 0; i < int(wait * 60) + 10; ++i) {
      Step();
      if (holder->RetryIn() == 0)
        asked = true;
      else if (asked)
        break;
    }
  }
  JavaStandIns::Video().loads = true;
  // The last failure in the loop set another 320 s, so 321 s get past it to a load that succeeds.
  StepSeconds(321);
  Step(2);
  EXPECT_TRUE(holder->Loaded());
  JavaStandIns::Video().show = JavaStandIns::VideoOutcome::Failure;
  // A failed showing also leads to a new wait, which starts from 5 s and not from the 320 s
  // reached before.
  holder->Show();
  Step(2);
  EXPECT_NEAR(holder->RetryIn(), 5, 0.1f) << "a load resets the pace";
}

}  // namespace
