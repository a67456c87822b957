// Banner switches: the repeated close while banners are off, the force-hide
// switch through the app-wide manager, and the ad-space cat.

#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "ads/banner_ad_balance.h"
#include "engine/ui/ui_root.h"
#include "social/visit_flags.h"

namespace {

class BannerSwitchTest : public AdsTest {};

TEST_F(BannerSwitchTest, WhileBannersAreOffTheNativeBannerIsClosedEverySecond) {
  Table({Row(1, 1, {{1, 100}})});
  AdController* banner = Controller(AdSetting::Mediation, AdController::AdType::Banner);
  // Loading first gives the controller a native banner, so that the closes counted below have
  // something to act on.
  banner->Load([](bool) {});
  ASSERT_EQ(Calls("MediationBunnerManager", "load").size(), 1u);
  auto* check = engine::GameObject::Create("BannerAdCheck")->AddComponent<BannerAdCheck>();
  check->adController = banner;
  check->adBanner = engine::GameObject::Create("Banner");
  check->Set();  // off: not the stage scene
  EXPECT_FALSE(check->adBanner->activeSelf());
  EXPECT_TRUE(check->Closing());
  // Closes fall at about 0, 1, 2 and 3 seconds. The extra 0.05 leaves room for the frame in which
  // the last one comes due.
  StepSeconds(3.05f);
  EXPECT_EQ(Calls("MediationBunnerManager", "close").size(), 4u) << "at once, then each second";
}

TEST_F(BannerSwitchTest, SetBannerFalseHidesTheBannerAtOnceThroughTheManager) {
  auto* check = engine::GameObject::Create("BannerAdCheck")->AddComponent<BannerAdCheck>();
  check->adBanner = engine::GameObject::Create("Banner");
  // Stands in for the scene's own wiring: SetBanner reaches the check only through this callback
  // of the manager.
  manager->bannerAdCheck = [check] { check->Set(); };
  BannerAdBalance::SetBanner(false);
  EXPECT_TRUE(BannerAdBalance::ForceHide());
  EXPECT_FALSE(check->adBanner->activeSelf());
  BannerAdBalance::SetBanner(true);
  EXPECT_FALSE(BannerAdBalance::ForceHide());
}

TEST_F(BannerSwitchTest, TheAdSpaceCatShowsOnlyForAnEnabledPlacementOutsideVisits) {
  // Row 23 has active 2, which is judged but does not count as enabled, and ResultIconLeft has no
  // row at all, so both cats stay hidden for different reasons.
  Table({Row(24, 1), Row(23, 2)});
  struct Case {
    AdSetting placement;
    bool visit, shown;
  };
  const Case cases[] = {{AdSetting::CageCatInterstitialIcon, false, true},
                        {AdSetting::TitleCatInterstitialIcon, false, false},
                        {AdSetting::ResultIconLeft, false, false},
                        {AdSetting::CageCatInterstitialIcon, true, false}};
  for (const Case& c : cases) {
    VisitManager::VisitMode() = c.visit;
    auto* cat = engine::GameObject::Create("Cat")->AddComponent<ChangeCat>();
    // The placement must be set before the step, because Start reads it once to decide whether the
    // cat is shown.
    cat->ad = Controller(c.placement, AdController::AdType::Icon);
    Step();
    EXPECT_EQ(cat->gameObject()->activeSelf(), c.shown) << int(c.placement) << c.visit;
  }
  // Visit mode is static and the last case leaves it on.
  VisitManager::VisitMode() = false;
}

TEST_F(BannerSwitchTest, TheCatChangesPictureEveryThreeQuartersOfASecond) {
  Table({Row(24, 1)});
  auto* ui = engine::ui::UiRoot::Create();
  auto* cat = engine::ui::CreateChild(ui->gameObject(), "Cat")->AddComponent<ChangeCat>();
  cat->ad = Controller(AdSetting::CageCatInterstitialIcon, AdController::AdType::Icon);
  cat->cat = engine::ui::AddChild<engine::ui::SpriteWidget>(ui->gameObject(), "Sprite");
  Step();
  // Start draws the number, so the name can only be put together after the first step.
  const std::string stem = "ad_cat" + std::to_string(cat->CatNumber());
  EXPECT_EQ(cat->cat->spriteName(), stem + "_4");
  // The first step already counted one frame, so 0.75 seconds more takes the timer past the strict
  // 0.75 limit.
  StepSeconds(0.75f);
  EXPECT_EQ(cat->cat->spriteName(), stem + "_5");
  // This brings the total to just over 1.55 seconds. The timer returns to zero after passing 1.5,
  // and the frames left over show the first picture again.
  StepSeconds(0.8f);
  EXPECT_EQ(cat->cat->spriteName(), stem + "_4");
}

}  // namespace
