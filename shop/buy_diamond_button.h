#pragma once
// Catalogue items and the buy button bound to one of them. A stand-in with
// the catalogue rows the stage sells: prices, currencies, texts, the price
// taken at use and the grant of a bought row with its log.
//
//   int price = BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::HammerOne);
//   if (button->TryMinusPrice()) button->BuySccessItem();   // pay, then grant
//
// The continue, hammer and shuffle rows take their price and currency from
// the server settings (DiamondShop) whenever they are read.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "shell/call_method.h"
#include "shop/buy_diamond_window.h"
#include "state/master_records.h"
#include "state/user_tables.h"

class BuyDiamondButton : public engine::Behaviour {
 public:
  enum class CurrencyType { Diamond = 0, Coin = 1 };
  enum class ItemType {
    ContinueTicket = 0,
    LifeUp = 1,
    Hammer = 2,
    Rainbow = 3,
    LifeLimitPlus = 4,
    Slow = 5,
    Bomb = 6,
    Cross = 7,
    StagePlayUnlock = 8,
    EventContinueTicket = 9,
    HammerOne = 10,
    RainbowOne = 11,
    SlowOne = 12,
    BombOne = 13,
    CrossOne = 14,
    MovePlus = 15,
    Shuffle = 16,
    Skill = 17,
    ExtensionFloor = 66,
    ColorHammerOne = 73,
    Max = 74,
  };
  struct Item {
    ItemType type = ItemType::Max;
    std::string title, text, itemSpriteName, itemAtlasName;
    CurrencyType currency = CurrencyType::Diamond;
    int itemPrice = 0;
    int addNum = 0;
    int unlockLevel = 0, unlockTrainingLevel = 0;
    BuyDiamondWindow::Category category = BuyDiamondWindow::Category::None;
  };

  // ---- scene data
  ItemType itemType = ItemType::Max;
  engine::Ref<BuyDiamondWindow> buyDiamondWindow;
  std::vector<CallMethod> buySccessMethodList;

  // The catalogue rows; the Max row for a type it lacks.
  static const std::vector<Item>& itemList();
  static Item GetItem(ItemType type);
  static int GetPrice(ItemType type) { return GetItem(type).itemPrice; }
  static int GetPriceButton(ItemType type) { return GetPrice(type); }
  static int GetCurrencyType(ItemType type) { return int(GetItem(type).currency); }
  static std::string GetCurrencyTypeSpriteName(ItemType type);
  static std::string GetDescriptionText(ItemType type);
  static std::string GetDescriptionTextNonNewLine(ItemType type);
  // Sets a row's price and currency (diamonds when `diamond`) until the
  // engine reset.
  static void UpdatePrice(ItemType type, int price, bool diamond);
  // Sets a row's amount (the floor id for ExtensionFloor) until the engine reset.
  static void UpdateAddNum(ItemType type, int addNum);
  // The row whose category a purchase logs: the event ticket's while an
  // event runs and a continue ticket is bought.
  static ItemType GetItemType(ItemType type);

  // Takes the row's price from coins or diamonds, unchecked.
  void MinusPrice() { MinusPrice(itemType); }
  static void MinusPrice(ItemType type);
  // Takes the price only when the balance covers it; false, with nothing
  // taken, when it does not. No balance goes below 0.
  bool TryMinusPrice() { return TryMinusPrice(itemType); }
  static bool TryMinusPrice(ItemType type);
  // Grants the row (its amount of its category), logs the purchase and saves.
  void BuySccessItem();
  // Grants a row and logs it; the caller saves. Returns the grant's result
  // (ExtensionFloor: appends floor addNum, gives the released count).
  static int BuySccessItem(ItemType type);
  // Stand-in until the shop work lands: logs a skill use through
  // SendUserItemsData (the skill item's category, the free flag as item id,
  // the stage, the skill id, the pet's cool time before and `time` x 60 after,
  // the price unless free, diamonds before and after). The caller has taken
  // the price already; `reset` (shortening the cool-down) is not used by the stage.
  static void BuySuccessSkill(const Mst_Skill& skill, const Tbl_User_Item& cat, int stage,
                              bool reset, bool free);
  // Stand-in of the shared buy window: buys at once when the balance covers
  // the price (then runs buySccessMethodList), else nothing.
  void OpenBuyWindow();

  const engine::MethodTable* GetMethods() const override;
};
