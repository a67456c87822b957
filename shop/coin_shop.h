#pragma once
// The coin exchange: six coin packs bought with diamonds. The packs are
// built in; a settings reply with coin rows replaces them. Confirming a pack
// moves its diamond price into coins and logs the exchange; the record is
// written by the next save.
//
//   CoinShop::coinInfoList();          // the packs, also the CoinPack1..6 grants
//   shop->BuyCoin(pack);               // the not-enough prompt when short

#include <vector>

#include "engine/core/component.h"
#include "shop/buy_check_window.h"
#include "shop/diamond_shop.h"

class CoinShop : public engine::Behaviour {
 public:
  static constexpr float DistanceX = 202, DistanceY = 205;

  // ---- scene data
  engine::Ref<engine::GameObject> CoinShopItemBase;
  engine::Ref<MessageWindow> buySuccessWindow, diamondShopWindow, confirmationWindow;
  engine::Ref<BuyCheckWindow> buyCheckWindow;
  engine::Ref<DiamondShopItem> currentDiamondShopItem;
  engine::Vector3 pos{};

  // The packs: the six built in until a reply brings its own.
  static std::vector<DiamondShop::DiamondInfo>& coinInfoList();
  // The six built-in packs.
  static std::vector<DiamondShop::DiamondInfo> DefaultCoinInfoList();

  void Start() override { Layout(); }
  // One tile per pack from the template, two to a row; the template hidden.
  void Layout();
  void OpenConfirmationWindow();
  void BuyCoin();
  void BuyCoin(const DiamondShop::DiamondInfo& pack);

  const engine::MethodTable* GetMethods() const override;
};
