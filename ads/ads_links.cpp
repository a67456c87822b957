/*
 * Connects the ad subsystem to the shell and the shop by filling their hook tables with lambdas,
 * so those layers call ads without including them. The lambdas look up the ad state when they are
 * called, not at registration. Registration also installs the analytics sender and creates the TV
 * timer.
 */
#include "ads/ads_links.h"

#include "ads/ad_controller.h"
#include "ads/ad_manager.h"
#include "ads/ad_scenes.h"
#include "ads/banner_ad_balance.h"
#include "ads/google_analytics_manager.h"
#include "ads/page_manager.h"
#include "ads/tv_manager.h"
#include "shell/shell_links.h"
#include "shop/shop_hooks.h"

void RegisterAdsLinks() {
  auto& shell = shell_links::Hooks();
  shell.adManagerIsLoaded = [] { return AdManager::IsLoaded(); };
  shell.playTitleAd = [] {
    // Only the first matching ad plays; returning here keeps a second one in the scene from
    // starting as well.
    for (AdController* ad : engine::FindObjectsOfType<AdController>())
      if (ad->adSetting == AdSetting::InitInterstitical) {
        ad->Play();
        return;
      }
  };
  // The product id serves as both transaction id and affiliation.
  shell.reportPurchase = [](const std::string& productId, int yen) {
    GoogleAnalyticsManager::LogTransaction(productId, productId, yen, 0, 0, "JPY");
    AppsFlyerCustom::Purchase(yen);
  };
  shop_hooks::Hooks().bannerForceHide = [] { return BannerAdBalance::ForceHide(); };
  // This hook is a list: registering twice on the same hooks adds a second builder.
  shell.buildCageWindows.push_back([](engine::GameObject* uiRoot) { BuildCageAds(uiRoot); });
  // The title's More opens the maker's page: the promotion icon answers the
  // button's tap (its "OnClick").
  shell.wireTitleMore = [](engine::GameObject* button) { button->AddComponent<IconManager>(); };
  GoogleAnalyticsManager::RegisterSender();
  TVTimer::CreateOnce();
}
