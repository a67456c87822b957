#include "shop/shop_links.h"

#include "engine/core/game_object.h"
#include "shell/header_links.h"
#include "shell/shell_links.h"
#include "shop/buy_diamond_button.h"
#include "shop/daily_loop_scenes.h"
#include "shop/diamond_shop.h"
#include "shop/roulette_manager.h"
#include "shop/roulette_scenes.h"
#include "shop/shop_scenes.h"

void RegisterShopLinks() {
  using Cat = BuyDiamondWindow::Category;
  auto& shell = shell_links::Hooks();
  shell.loadProductInfo = [] { DiamondShop::LoadProductInfo(); };
  shell.adDispStage = [] { return DiamondShop::AdDispStage(); };
  shell.adUserCheck = [] { return DiamondShop::AdUserCheck(); };
  shell.getUnityAdsActiveAll = [] { return DiamondShop::GetUnityAdsActiveAll(); };
  shell.getItemNum = [](int category) { return BuyDiamondWindow::GetItemNum(Cat(category)); };
  shell.getItemPost = [](int category) { return BuyDiamondWindow::GetItemPost(Cat(category)); };
  shell.getDiamondInfo =
      [](const std::string& productId) -> std::optional<shell_links::DiamondInfo> {
    const DiamondShop::DiamondInfo* info = DiamondShop::GetDiamondInfo(productId);
    if (!info) return std::nullopt;
    return shell_links::DiamondInfo{info->productId, info->num, info->valueJP};
  };
  shell.buildCageWindows.push_back([](engine::GameObject* uiRoot) { BuildShopWindows(uiRoot); });
  shell.buildCageWindows.push_back(
      [](engine::GameObject* uiRoot) { BuildDailyLoopWindows(uiRoot); });
  shell.buildCageWindows.push_back(
      [](engine::GameObject* uiRoot) { BuildRouletteWindows(uiRoot); });
  shell.buildCageWindows.push_back(
      [](engine::GameObject* uiRoot) { BuildCollectionRouletteWindows(uiRoot); });
  RouletteManager::RegisterHooks();
  RegisterRouletteScenes();

  auto& bar = header_links::Hooks();
  bar.shopFlag = [](header_links::ShopFlag flag) {
    using F = header_links::ShopFlag;
    switch (flag) {
      case F::EventButtonActive:
        return DiamondShop::EventButtonActive();
      case F::WeeklyEventButtonActive:
        return DiamondShop::WeeklyEventButtonActive();
      case F::BattleEventButtonActive:
        return DiamondShop::BattleEventButtonActive();
      case F::DifficultStageButtonActive:
        return DiamondShop::DifficultStageButtonActive();
      case F::DifficultStageFree:
        return DiamondShop::DifficultStageFree();
      case F::VisitButtonActive:
        return DiamondShop::VisitButtonActive();
      case F::GachaButtonFlag:
        return DiamondShop::GachaButtonFlag();
      case F::InviteButtonFlag:
        return DiamondShop::InviteButtonFlag();
      case F::SaleFlag:
        return DiamondShop::SaleFlag();
      case F::CoinSaleFlag:
        return DiamondShop::CoinSaleFlag();
      case F::HeartSale:
        return DiamondShop::HeartSale();
    }
    return false;
  };
  bar.lifeUpAddNum = [] {
    return BuyDiamondButton::GetItem(BuyDiamondButton::ItemType::LifeUp).addNum;
  };
}
