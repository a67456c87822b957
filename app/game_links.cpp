#include "app/game_links.h"

#include "ads/banner_ad_balance.h"
#include "engine/core/scenes.h"
#include "play/stage_mode_manager.h"
#include "shell/header_links.h"
#include "shell/phone_links.h"
#include "shop/shop_hooks.h"
#include "town/city_mission_manager.h"
#include "town/city_tutorial.h"

void RegisterGameLinks() {
  shop_hooks::Steps& shop = shop_hooks::Hooks();
  // Both enums number their values as the town does.
  shop.cityMissionProgress = [](shop_hooks::CityMissionType type, int count) {
    CityMissionManager::AddMissionProgress(CityMissionManager::MissionType(int(type)), count);
  };
  shop.openPaperTutorial = [](shop_hooks::PaperTutorialType type) {
    CityTutorial::OpenPaperTutorialStatic(CityTutorial::PaperTutorialType(int(type)));
  };
  shop.showPaperTutorial = [](shop_hooks::PaperTutorialType type) {
    if (CityTutorial* t = CityTutorial::Instance())
      CityTutorial::OpenPaperTutorial(
          CityTutorial::PaperName(CityTutorial::PaperTutorialType(int(type))),
          t->paperTutorial.get(), t->paperResources.get());
  };
  // A shop opened over a stage hides its banner, remembering whether it was
  // force-hidden before.
  shop.hideStageBanner = [] {
    if (engine::Scenes::GetActiveSceneName() != "Stage") return;
    StageModeManager::StageAdForceHide = BannerAdBalance::ForceHide();
    BannerAdBalance::SetBanner(false);
  };

  header_links::Steps& bar = header_links::Hooks();
  // The desktop's offer wall lists no entry at any place; its balance is
  // asked of the offer-wall service.
  bar.tapJoyShow = [](header_links::TapjoyPlace) { return false; };
  bar.refreshTapJoyBalance = [] { phone_links::RequestOfferWallBalance(); };
}
