#pragma once
// The catalogue of everything sold at a fixed price, and the buy button
// bound to one row. Tapping a button fills the shared window from its row
// and opens it (or buys at once); the window's success list calls the
// button's BuySccessItem, which grants the row and logs the purchase.
//
//   int price = BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::HammerOne);
//   if (BuyDiamondButton::TryMinusPrice(type)) BuyDiamondButton::BuySccessItem(type);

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
  enum class ItemType : int {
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
    TrainingStamina = 18,
    CollectionGacha = 19,
    DressUpGacha = 20,
    StageFree = 21,
    StrokeFree = 22,
    WheelGameEasy = 23,
    WheelGameNormal = 24,
    WheelGameHard = 25,
    WheelGameReStartOne = 26,
    WheelGameSlow = 27,
    DressCapacity = 28,
    DiseaseMedicine = 29,
    GuildCreate = 30,
    Recipe = 31,
    Extension = 32,
    CityAnimalCapacity = 33,
    CatCapacity2 = 34,
    CatCapacity3 = 35,
    CatCapacity4 = 36,
    CatCapacity5 = 37,
    CatCapacity6 = 38,
    CatCapacity7 = 39,
    CatCapacity8 = 40,
    CatCapacity9 = 41,
    CatCapacity10 = 42,
    CatCapacity11 = 43,
    CatCapacity12 = 44,
    BabyCapacity = 45,
    CouplingShortening = 46,
    Cat1 = 47,
    Cat2 = 48,
    Cat3 = 49,
    Cat4 = 50,
    Cat5 = 51,
    Cat6 = 52,
    Cat7 = 53,
    Cat8 = 54,
    Cat9 = 55,
    Cat10 = 56,
    Cat11 = 57,
    Kitchen = 58,
    Table = 59,
    Obstacle = 60,
    Decoration = 61,
    Food1 = 62,
    BackGround1 = 63,
    Fence1 = 64,
    Decoration1 = 65,
    Wheel1 = 66,
    Hurdle1 = 67,
    Interior = 68,
    Slide1 = 69,
    Swing1 = 70,
    ExtensionFloor = 71,
    Goods = 72,
    ColorHammerOne = 73,
    Max = 74,
  };
  struct Item {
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
  engine::Ref<engine::ui::SpriteWidget> currencySprite;
  engine::Ref<engine::ui::Label> priceLabel;
  bool onClickFlag = true;
  bool directFlag = false, immediateFlag = false, stageFreeFlag = false, strokeFreeFlag = false;
  std::vector<CallMethod> buySccessMethodList;

  // ---- the catalogue (catalogue.cpp): 75 rows by item type, built once.
  // Prices change only through UpdatePrice and the window's free-play rows.
  static std::vector<Item>& itemList();
  // The row of a type (the Max row for a value outside the enumeration).
  static const Item& GetItem(ItemType type);
  static int GetPrice(ItemType type) { return GetItem(type).itemPrice; }
  static int GetPriceButton(ItemType type) { return GetPrice(type); }
  static int GetCurrencyType(ItemType type) { return int(GetItem(type).currency); }
  // The atlas the buy window draws a row's picture from ("" for a loose
  // picture).
  static std::string ItemAtlas(const Item& row);
  // "coin" or "diamond".
  static std::string GetCurrencyTypeSpriteName(ItemType type);
  static std::string GetDescriptionText(ItemType type);
  static std::string GetDescriptionTextNonNewLine(ItemType type);
  // The price, "363", the currency's caption ("85" coins, "49" diamonds), "644".
  static std::string GetPriceButtonText(ItemType type, CurrencyType currency);
  // Sets a row's price and its currency (Diamond when `diamond`).
  static void UpdatePrice(ItemType type, int price, bool diamond);
  // Sets a row's amount (the floor id for ExtensionFloor).
  static void UpdateAddNum(ItemType type, int addNum);
  // The row a purchase logs: EventContinueTicket for a continue ticket
  // bought while an event runs.
  static ItemType GetItemType(ItemType type);
  // The owned count beside a booster row; -1 for other rows.
  static int GetItemPossession(ItemType type);

  // ---- buying (buy_diamond_button.cpp)
  void OnClick();
  // Fills the shared window from the row and opens it (with immediateFlag,
  // buys at once). Without a window the row is bought at once when the
  // balance covers it, then buySccessMethodList runs.
  void OpenBuyWindow();
  // Takes the row's price from coins (counting the UseCoin mission) or
  // diamonds, unchecked: callers check the balance first.
  void MinusPrice() { MinusPrice(itemType); }
  static void MinusPrice(ItemType type);
  // Takes the price only when the balance covers it; false, nothing taken,
  // when it does not.
  bool TryMinusPrice() { return TryMinusPrice(itemType); }
  static bool TryMinusPrice(ItemType type);
  // Grants the bound row, logs it and saves the record.
  void BuySccessItem();
  // Grants a row and logs it; the caller saves. Returns the grant's result.
  static int BuySccessItem(ItemType type);
  // Logs a pairing shortening and finishes every running pairing.
  static void BuySuccessCoupling(ItemType type);
  // Logs a skill cool-down bought (action Buy, priced) or used (Use, free)
  // and, with `reset`, clears that pet's cool-down.
  static void BuySuccessSkill(const Mst_Skill& skill, const Tbl_User_Item& cat, int stage,
                              bool reset, BuyDiamondWindow::ItemId action);

  // ---- granting (item_grant.cpp)
  // Grants what a shop, sale or wheel gives; the caller saves. The result by
  // category: the new amount, the new row's item id, or -1 for nothing. A
  // negative amount of a counted category is refused (-1, logged).
  int AddItem(BuyDiamondWindow::Category category, int addNum, bool getOnly, bool reloadScene,
              int foodNum) {
    return Grant(itemType, category, addNum, getOnly, reloadScene, foodNum);
  }

  void Update() override;

 private:
  // AddItem for a button bound to `rowType` (the row the unlock and the
  // pairing shortening log).
  static int Grant(ItemType rowType, BuyDiamondWindow::Category category, int addNum, bool getOnly,
                   bool reloadScene, int foodNum);

 public:
  const engine::MethodTable* GetMethods() const override;
};
