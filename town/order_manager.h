#pragma once
// The pets' orders: one open order group per house pet, its task rows (owned
// items of category Order), their progress from other features, the met
// check, the reward and the closing serial.
//
//   OrderManager::OrderAddProgress(OrderManager::OrderType::Puzzle, 0, 1, false, -1, -1);
//   int maxGroupId = 0;
//   std::vector<Tbl_User_Item> rows = OrderManager::CreateNewOrder(maxGroupId);
//
// Every operation reads the rows, changes them and writes them back in one
// call; without a record owner or its database they read nothing and write
// nothing.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "state/user_tables.h"

class AnimalOrderItem;
class BuyDiamondWindow;
class CityLevelUpManager;
class OrderItem;

class OrderManager : public engine::Behaviour {
 public:
  enum class OrderType { None = 0, Care = 1, Funiture = 2, Puzzle = 3, Plant = 4, Cooking = 5 };
  // Need multiplier per task type.
  struct OrderRate {
    int careRate = 1, funitureRate = 1, puzzleRate = 1, plantRate = 2, cookingRate = 1;
    // In type order Care to Cooking, indexed by type - 1.
    static constexpr std::array<int, 5> rateArray = {1, 1, 1, 2, 1};
  };
  static constexpr int Coin = 1000, Diamond = 1001;
  // Percent chance that a new order's reward includes a diamond.
  static constexpr int CatFoodRate = 6;

  // Spacing of the reward icons in display 0 and in every further display.
  static constexpr float OffsetReward = 90, OffsetRewardGet = 120;
  // Seconds between refreshes of the open pet window.
  static constexpr float UpdateTime = 0.5f;

  // ---- scene data
  engine::Ref<MessageWindow> orderWindow;
  engine::Ref<CityLevelUpManager> cityLevelUpManager;
  std::vector<engine::Ref<OrderItem>> orderItemList;  // the cards, in display order
  // The beds under the card pets, drawn at `bedDepth` while lowered (the
  // pets one above).
  std::vector<engine::Ref<engine::ui::SpriteWidget>> bedSpriteRenderers;
  int bedDepth = 0;
  engine::Ref<MessageWindow> animalOrderWindow, receiveWindow;
  engine::Ref<engine::ui::Label> orderName, animalMessage;
  engine::Ref<engine::ui::SpriteWidget> animalSprite;
  // The reward displays, one entry per display.
  std::vector<engine::Ref<engine::ui::SpriteWidget>> expSprite, loveSprite, rewarditemSprite1,
      rewarditemSprite2;
  std::vector<engine::Ref<engine::ui::Label>> expNum, loveNum, rewarditemNum1, rewarditemNum2;
  engine::Ref<engine::ui::SpriteWidget> receiveButtonSprite;
  engine::Ref<engine::BoxCollider2D> receiveButtonCollider;
  std::vector<engine::Ref<AnimalOrderItem>> animalOrderItemList;
  engine::Ref<BuyDiamondWindow> buyDiamondWindow;
  engine::Ref<MessageWindow> goMessageWindow, chargeMessageWindow, confirmationWindow;
  engine::Ref<engine::GameObject> chargeButton;
  engine::Ref<engine::ui::Label> chargeButtonText, chargeButtonText2;
  engine::Ref<engine::ui::SpriteWidget> createGoSprite;
  engine::Ref<engine::ui::Label> createGoLabel;

  // ---- state
  engine::Ref<OrderItem> currentOrderItem;
  std::vector<Tbl_User_Item> currentTblOrder;
  engine::Ref<AnimalOrderItem> currentAnimalOrderItem;
  float updateTimer = 0;
  bool receiveAnimation = false;
  int diamondNum = 100;

  // ---- the order data
  // Advances the matching open tasks of pets living in the house; `mstId` a
  // group id or -1 for every group, `runCatId` the working pet's kind (Care).
  static void OrderAddProgress(OrderType orderType, int itemId, int add, bool max, int runCatId,
                               int mstId);
  // Makes and inserts a new open group for the next pet in turn; `maxGroupId`
  // comes back raised by one. The rows as made, even when the insert failed
  // (logged).
  static std::vector<Tbl_User_Item> CreateNewOrder(int& maxGroupId);
  // The weighted draw of "id_weight,id_weight"; 1 when the weights sum to 0.
  static int WeightString(const std::string& str);
  // The care kind of a new Care task: a kitchen master's category.
  static int GetCareId();
  // Every open Puzzle task gains 10 once every stage of the world has a star.
  static void CheckFinishPuzzle();
  // Sets the Order badge: true when some open order of a house pet is met.
  static bool NoticeCheck();
  // Rows of met groups first, each part in its old order.
  static std::vector<Tbl_User_Item> SortList(const std::vector<Tbl_User_Item>& list);
  // Grants the group's reward and closes it in one transaction; false, with
  // nothing granted or closed, when the group is empty, already closed or a
  // write fails.
  bool GetRewardAndSave(const std::vector<Tbl_User_Item>& tblOrder);
  // Coins (1000) or diamonds (1001) into the record; anything else nothing.
  static void GetRewardItem(int itemId, int itemNum);
  // The first two (item id, count) pairs of a reward text; unreadable as 0.
  static std::vector<std::pair<int, int>> RewardPairs(const std::optional<std::string>& name);
  // An old group stored without a reward text draws one on display.
  static void DrawOldReward(std::vector<Tbl_User_Item>& tblOrder);
  // Every order row, in row order.
  static std::vector<Tbl_User_Item> AllOrders();

  // The picture of a board sprite name.
  static std::string SpriteName(const std::string& name) { return "Sprite/Order/" + name; }

  // ---- the board (order_board.cpp); each does nothing without the
  // window or the data it needs
  void Open();
  // Rebuild: one card per order of a house pet (at least one card); with
  // `change`, only that card is refilled with a group no card shows.
  void Init(OrderItem* change = nullptr);
  void AutoOpen();
  void OpenAnimalOrder(const std::vector<Tbl_User_Item>& rows, OrderItem* card);
  void SetReward(int display, float spacing);
  static float GetRewardPos(int index, int count, float spacing);
  void UpdateAnimalOrderWindow(bool force);
  void ClickGo(int index, AnimalOrderItem* row);
  void ClickCreateGo();
  void ChargeComplete();
  void GetReward();
  void CloseReceiveWindow();
  void UpdateReceiveAnimation();
  void StartReceiveAnimation();
  void EndReceiveAnimation();
  void CloseAllWindow();
  void SetAnimalSortingOrder(bool on);
  void SetAnimalSortingOrder() { SetAnimalSortingOrder(true); }
  void SetAllOrderItemTutorial();

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
