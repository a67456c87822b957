#pragma once
// The shared buy confirmation and the vocabulary of every grant: the item
// categories, the two switches that turn (category, id, amount) into a change
// of the player's state, the names and pictures of items, the item log, and
// the building shop's tab markers.
//
//   BuyDiamondWindow::GetItem(BuyDiamondWindow::Category::Diamond, 0, 1, 0, false);  // saves
//   window->itemType = BuyDiamondButton::ItemType::HammerOne; ... window->Open();

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/call_method.h"
#include "shell/message_window.h"

class BuyCheckWindow;

class BuyDiamondWindow : public engine::Behaviour {
 public:
  enum class Category : int {
    None = -1,
    AdFree = 0,
    Coin = 1,
    Cash = 2,
    ContinueTicket = 3,
    GachaTicket = 4,
    LifeUp = 5,
    Hammer = 11,
    Rainbow = 12,
    LifeLimitPlus = 13,
    Slow = 14,
    Bomb = 15,
    Cross = 16,
    StagePlayUnlock = 17,
    CatCapacity = 18,
    BabyCatCapacity = 19,
    ItemPack = 20,
    Diamond = 21,
    Diamond_2 = 22,
    Diamond_3 = 23,
    Diamond_4 = 24,
    Diamond_5 = 25,
    Diamond_6 = 26,
    StageUnlock = 31,
    DifficultStageUnlock = 32,
    EventContinueTicket = 33,
    Badge = 34,
    MovePlus = 35,
    Shuffle = 36,
    Skill = 37,
    SkillUnlock = 38,
    Cat = 41,
    Kitchen = 42,
    Table = 43,
    Obstacle = 44,
    Decoration = 45,
    Post = 47,
    Food = 48,
    Shop = 49,
    Order = 50,
    Hurdle = 51,
    Wheel = 52,
    Slide = 53,
    Swing = 54,
    CatCapacityMission = 55,
    FurnitureMax = 69,
    CouplingShortening = 71,
    TrainingStamina = 72,
    Collection = 73,
    CollectionGacha = 74,
    DressUpGacha = 75,
    StageFree = 76,
    StrokeFree = 77,
    WheelGame = 78,
    WheelGameReStartOne = 79,
    WheelGameSlow = 80,
    DressCapacity = 81,
    DiseaseMedicine = 82,
    CollectionGachaTicket = 83,
    DressGachaTicket = 84,
    GuildCreate = 85,
    Recipe = 86,
    Extension = 87,
    Shorter = 88,
    CityAnimalCapacity = 89,
    Sale = 90,
    EmergencyOrder = 91,
    Visit = 92,
    ExtensionFloor = 93,
    FriendShop = 94,
    Visitor = 95,
    ColorHammer = 96,
    Showroom = 97,
    Expand = 98,
    FortuneTelling = 99,
    ExhibitionSale = 100,
    DailyMission = 101,
    DecorationSeed = 102,
    CityChallenge = 103,
    StampShop = 101,
    CoinPack1 = 10001,
    CoinPack2 = 10002,
    CoinPack3 = 10003,
    CoinPack4 = 10004,
    CoinPack5 = 10005,
    CoinPack6 = 10006,
    StageStar = 20000,
  };
  // Action codes of purchase logs ("item_id").
  enum class ItemId : int {
    Buy = 0,
    Use = 1,
    Get = 2,
    Roulette = 3,
    BuyCoin = 4,
    CollectionRoulette = 5,
    DressUpGacha = 6,
    WheelGame = 7,
    VideoRoulette = 1001,
    VideoRouletteShorter = 1002,
  };
  static constexpr int Infinite = 9999999;

  // ---- scene data (each may be missing)
  engine::Ref<engine::ui::Label> title, text, text2, diamondText;
  std::string titleText, textText;
  int itemType = 74;  // a BuyDiamondButton::ItemType; Max until a button opens it
  engine::Ref<engine::ui::SpriteWidget> itemSprite, currencySprite;
  int itemPrise = 0;
  int currency = 0;  // a BuyDiamondButton::CurrencyType
  engine::Ref<engine::GameObject> plusButton, coinButton;
  std::vector<CallMethod> buySccessMethodList, buyCloseMethodList;
  engine::Ref<MessageWindow> window;
  bool directFlag = false, stageFreeFlag = false, strokeFreeFlag = false, saleFlag = false;
  engine::Ref<engine::GameObject> yesButton, stageFreeButton, strokeFreeButton;
  engine::Ref<engine::ui::Label> stageFreeLabel, strokeFreeLabel, priceLabel;
  engine::Ref<engine::GameObject> freeSprite;
  std::vector<engine::Ref<engine::GameObject>> saleAnimeList;
  engine::Vector3 yesButtonPosDefault{}, pos{};
  engine::Ref<engine::GameObject> saleAnime;
  engine::Ref<BuyCheckWindow> checkWindow;
  engine::Ref<MessageWindow> coinShopWindow;

  // ---- granting (item_grant.cpp)
  // Grants a reward and saves the record: the new amount of a counted
  // category, 0 for things not counted and for categories not handled (which
  // change nothing but are saved). Coin packs and stars are not saved here.
  // A negative amount of a counted category is refused (0, logged). Nothing
  // and 0 without a live record.
  static int GetItem(Category category, int itemId, int itemNum, int scale, bool reloadScene);

  // ---- names and pictures (item_names.cpp)
  // Sets the sprite's atlas and picture for an item; returns the picture name
  // ("" for a category without one). Nothing is set without a sprite.
  static std::string SetSpriteName(engine::ui::SpriteWidget* sprite, Category category, int itemId,
                                   bool hide);
  // A reward this version cannot show: text "364" and the picture "block_24_1".
  static void NotSupport(engine::ui::SpriteWidget* iconSprite, engine::ui::Label* itemNameLabel);
  static std::string GetItemNameCity(Category category, int itemNo);
  // The pet-furniture picture name without the "shop_icon_" prefix, or "".
  static std::string GetItemSpriteName(Category category, int itemId);
  static std::string GetShopItemSpriteName(Category category, int itemId);
  // Switches the sprite to the shop atlas and lays it out as a shop icon;
  // "" (sprite untouched) for an id outside the category.
  static std::string GetItemSpriteName(engine::ui::SpriteWidget* sprite, int itemId,
                                       Category category);
  // How many items a category has; -1 without a record owner.
  static int GetItemNum(Category category);
  // The owned-item status upload's form key of a category; "" for none.
  static std::string GetItemPost(Category category);
  // The catalogue row (a BuyDiamondButton::ItemType) that prices a shop tab.
  static int GetItemType(Category category);
  // The event shop's items of a category: never any.
  static std::vector<int> GetEventItemList(Category) { return {}; }

  // ---- the item log (item_log.cpp): a post nothing waits for.
  static void SendUserItemsData(int itemCategory, int itemId, int stageNumber, int itemNum,
                                int itemBefore, int itemAfter, int diamondValue, int diamondBefore,
                                int diamondAfter);

  // ---- building-shop tabs (item_names.cpp)
  static void SetTabSprite(engine::ui::SpriteWidget* sprite, Category category);
  static void SetTabLabel(engine::ui::Label* label, Category category);
  static std::string GetItemName(Category category);
  static int GetTabNewValue(Category category);
  static void UpdateTabKeyValue(Category category);
  static int GetTabKeyValue(Category category);
  static bool GetTabIsNew(Category category);

  // ---- the window (buy_diamond_window.cpp)
  // True when the player holds `price` of the currency (0 diamonds, 1
  // coins); otherwise (and for any other currency, or without a record)
  // false, and with `showPrompt` the prompt, when given, opens for the currency.
  static bool CheckCurrency(bool showPrompt, int currency, int price,
                            BuyCheckWindow* prompt = nullptr);
  void Open();
  void Close();
  void OnClick();
  void BuyStart();
  void BuyStartDirectDiamond();
  void BuySuccessDirect();
  void InitBuy();
  void SetHeartSale();
  void SetSale();
  void SetyesButtonPosDefault();
  void UpdateStageStrokeFree();

  void Awake() override { InitBuy(); }
  void Update() override { UpdateStageStrokeFree(); }
  const engine::MethodTable* GetMethods() const override;

 private:
  // Takes the price in the window's currency (coins count the UseCoin mission).
  void Pay();
};
