#pragma once
// One row of the building shop (and of its new-items window): a building
// with its picture, name, price, lock and marks, or the decoration seed.
// Choosing it opens the shop's confirmation; confirming puts a new copy in
// move mode, and the placement calls BuySuccess or BuyCancel back.
//
//   row->Init(building, false);          // a building row
//   row->InitSeed();                     // the seed row of the decoration tab
//   ShopItem::AddDecorationSeedCount(41);

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "state/master_records.h"
#include "state/orm_access_mst.h"
#include "town/decoration_seed.h"

class BuyDiamondButton;
class CreateFurniture;
class ShopWindow;

class ShopItem : public engine::Behaviour {
 public:
  using DecorationSeed = ::DecorationSeed;

  // ---- scene data
  engine::Ref<ShopWindow> shopWindow;
  engine::Ref<BuyDiamondButton> buyDiamondButton;
  engine::Ref<CreateFurniture> createFurniture;
  bool recipeFlag = false;
  engine::Ref<engine::ui::SpriteWidget> recipeItemSprite, payIcon, createItemSprite;
  engine::Ref<engine::ui::Label> recipeNameLabel, recipeMoneyLabel, createNumLabel,
      unlockLevelLabel;
  engine::Ref<engine::GameObject> lockObject, newReleaseObject, soldOutObject, tutorialFinger,
      putOnFunction, soundFunction;
  engine::Ref<engine::ui::Button> buttonCollider;

  // ---- the row
  ORMAccessMst::BuildingCategory buildingCategory = ORMAccessMst::BuildingCategory::none;
  std::optional<Mst_Building> building;
  int cityItemId = 0;
  int type = 0;  // the building's category
  int price = 0;
  bool coin = false;
  int currencyType = 0;  // tested before buying: 1 coins, 0 diamonds
  std::string itemName;  // a localisation key
  // Buy the next copy at once when a placement finishes.
  bool continueFlag = false;
  bool seedFlag = false;

  void Init(const Mst_Building& mstShopItem, bool newRelease);
  void SetBuilding(const std::optional<Mst_Building>& building);
  void InitSeed();
  void SetBuyButton();
  void SetItemName();
  void SetMakerBuyButton();
  static std::string GetCreateItemSpriteName(bool coin) { return coin ? "coin" : "diamond"; }

  // The row's button: opens the shop's confirmation on this row.
  void OpenConfirmationWindow();
  // Starts the purchase: checks the money, then buys into the box at the
  // limit or puts a new copy in move mode.
  void SetPriceAndBuy(bool openCoinShop, bool buyContinue, engine::Vector3 prevPos,
                      bool limitWindowOpen, bool limitTrueShopWindowClose);
  // The placement's continued purchase.
  void SetPriceAndBuy(bool continued, engine::Vector3 previous) {
    SetPriceAndBuy(false, continued, previous, false, true);
  }
  // The placement put the new copy down: charge, grant, bind and count.
  void BuySuccess();
  // The placement was cancelled: nothing is charged.
  void BuyCancel();
  // Brings the shop back (`acrive`) or moves it out of sight.
  void SetShopWindow(bool acrive, bool interior);

  // ---- the decoration seed's records and counts
  static std::optional<DecorationSeed> GetDecorationSeed(int id) {
    return decoration_seed::FromId(id);
  }
  static std::optional<DecorationSeed> GetDecorationSeedFromBuildingId(int buildingId) {
    return decoration_seed::FromBuildingId(buildingId);
  }
  // A decoration still left in this cycle, each copy equally likely; 0 when
  // none is left.
  static int GetRandomDecorationSeedId();
  // Counts a bought seed of the decoration `itemId`, logs it and starts a
  // new cycle after the last copy.
  static void AddDecorationSeedCount(int itemId);

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // The copy's purchase could not be completed: the copy goes, as on cancel.
  void UndoPlacement();
};
