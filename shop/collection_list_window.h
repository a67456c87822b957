/*
 * Declares the collection book's window and the entry component that its lists and details are
 * built from. A threshold row is found by category and item, and its rewardId leads on to a reward
 * row whose three slots line up with the three thresholds. The lookup functions are static and
 * need no window object, while the scene references and current ranks belong to one instance. An
 * entry refers back to its window, and the window takes entries as arguments when it opens a
 * detail or handles a claim.
 */
#pragma once
// The collection book: food, restaurant, love and cooking entries with three
// ranks each, their lists and details, the claims of ranks reached and the
// badges that show a claim is waiting. Dishes count only while a book lives.
//
//   CollectionListWindow::AddFoodCollect(recipe, 1);   // a dish collected
//   CollectionListWindow::AddLoveCollect();            // a pet's love changed

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "shop/buy_diamond_window.h"
#include "state/master_records.h"

// The window's methods take entry pointers, while the entry class uses the window's nested
// CollectionRank and so needs the full window first; this forward declaration breaks the circle.
class CollectionListItem;

class CollectionListWindow : public engine::Behaviour {
 public:
  // Tied to the three volume fields of CollectionRank and the array of three in rewards();
  // changing this number alone would not add a rank.
  static constexpr int MaxRank = 3;
  // Numbering starts at 1, so the 0 in a default CollectionRank or a fresh entry matches none of
  // these.
  static constexpr int FoodCategory = 1, RestaurantCategory = 2, LoveCategory = 3,
                       CookingCategory = 4;
  static constexpr int RestaurantRecipeLevelLimit = 12;
  static constexpr int CategoryRecipeLevelLimit = 18;

  // category and itemId together form the lookup key; rewardId points into the separate reward
  // table, so several entries can share one reward row.
  struct CollectionRank {
    int category = 0, itemId = 0, rewardId = 0;
    int rank1Volume = 0, rank2Volume = 0, rank3Volume = 0;
  };
  struct CollectionReward {
    struct Reward {
      BuyDiamondWindow::Category rankCategory = BuyDiamondWindow::Category::None;
      int rankItem = 0, rankVolume = 0;
    };
    int rewardId = 0;
    // The rank fields below have no default values, so build a record with braces: fields left out
    // are then zero instead of indeterminate.
    BuyDiamondWindow::Category rank1Category;
    int rank1Item, rank1Volume;
    BuyDiamondWindow::Category rank2Category;
    int rank2Item, rank2Volume;
    BuyDiamondWindow::Category rank3Category;
    int rank3Item, rank3Volume;
    // The slot index is the rank minus one: going from rank 1 to rank 3 concerns slots 1 and 2.
    // The array is a fresh copy, so changing it leaves the record as it was.
    std::array<Reward, 3> rewards() const {
      return {Reward{rank1Category, rank1Item, rank1Volume},
              Reward{rank2Category, rank2Item, rank2Volume},
              Reward{rank3Category, rank3Item, rank3Volume}};
    }
  };
  static const std::vector<CollectionRank>& CollectionRankList();
  static const std::vector<CollectionReward>& CollectionRewardList();

  // ---- scene data (each may be missing)
  engine::Ref<MessageWindow> categoryWindow, rewardWindow, listWindow, restaurantDetailWindow,
      foodDetailWindow, loveListWindow, loveDetailWindow, cookingListWindow, cookingDetailWindow;
  engine::Ref<engine::GameObject> buttonFlag, restaurantFoodFlag, loveFlag, categoryFoodFlag;
  engine::Ref<engine::ui::Grid> rewardGrid, scrollGrid, foodCollectionGrid, loveScrollGrid,
      cookingScrollGrid, cookingCollectionGrid;
  engine::Ref<engine::GameObject> collectionRewardItemBase, collectionListItemBase,
      foodCollectionItemBase, loveCollectionListItemBase, cookingCollectionListItemBase,
      cookingCollectionItemBase;
  // One list for each template above, in the same order. A template and its list travel together
  // into FillRecipeRows, which takes the list by reference so that it can add rows to it.
  std::vector<engine::Ref<engine::GameObject>> collectionRewardItemList, collectionListItemList,
      foodCollectionItemList, loveCollectionListItemList, cookingCollectionListItemList,
      cookingCollectionItemList;
  engine::Ref<engine::ui::Panel> rewardScrollPanel;
  engine::Vector2 panelClipOffsetDefault{};
  engine::Vector3 panelPosDefault{};
  engine::Ref<engine::ui::Label> foodLabel, restaurantLabel, rankLabel, animalNumLabel,
      loveRankLabel, cookingRankLabel;
  std::vector<engine::Ref<engine::ui::Label>> cookingCategoryLabels;
  // details
  engine::Ref<engine::ui::SpriteWidget> restaurantSprite, restaurantRewardSprite, foodSprite,
      animalSprite, rewardSprite, currentLoveSprite, cookingSprite, cookingRewardSprite;
  engine::Ref<engine::ui::Label> restaurantRewardLabel, restaurantNameLabel, restaurantDesLabel,
      foodNameLabel, foodCurrentLabel, foodNextLabel, foodDesLabel, animalNameLabel, rewardLabel,
      currentLoveLabel, nextLoveLabel, rewardDesLabel, cookingRewardLabel, cookingNameLabel,
      cookingDesLabel;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> restaurantDetailStars, loveRankStars,
      cookingDetailStars;
  engine::Ref<engine::GameObject> restaurantCompleteObject, foodCompleteObject, foodUnfinishObject,
      loveCompleteObject, loveUnfinishObject, cookingCompleteObject;
  int restaurantCurrentRank = 0, currentFoodRank = 0, loveCurrentRank = 0, cookingCurrentRank = 0;

  // The live book, or nullptr.
  static CollectionListWindow* Instance();

  static const CollectionRank* GetCollectionRank(int category, int itemId);
  static const CollectionReward* GetCollectionReward(int rewardId);
  // The rewards of ranks curRank + 1 to nowRank, skipping ranks without one.
  static std::vector<CollectionReward::Reward> GetRewardList(int rewardId, int curRank,
                                                             int nowRank);
  static int GetRank(const CollectionRank* row, int count);
  static int GetNextNeed(const CollectionRank* row, int count);
  static int GetLastNeed(const CollectionRank* row, int count);

  // Counts collected dishes of a recipe; only while a book lives.
  static void AddFoodCollect(const Mst_Recipe* recipe, int addNum);
  static void AddLoveCollect();
  // Takes no amount: it only has the love badge worked out again.
  void AddLove() { UpdateLoveFlag(); }

  void Open();
  void OpenFoodList();
  void OpenLoveList();
  void OpenCookingList();
  void OpenDetail(CollectionListItem* item);
  void OpenRestaurantDetailComplete();
  void OpenFoodDetailComplete();
  void OpenLoveDetailComplete();
  void OpenCookingDetailComplete();

  void UpdateFlag();
  void UpdateRestaurantFoodFlag();
  void UpdateLoveFlag();
  void UpdateCategoryFoodFlag();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // Grants the rewards and opens the reward window; nothing for none.
  void GrantAndShow(const std::vector<CollectionReward::Reward>& rewards);
  void ClaimKitchenEntry(CollectionListItem* item, int claimCategory, bool basic);
  void ClaimLove(CollectionListItem* item);
  void FillRecipeRows(engine::GameObject* base, std::vector<engine::Ref<engine::GameObject>>& rows,
                      engine::ui::Grid* grid, const std::vector<const Mst_Recipe*>& recipes);
  void RefreshBadges();
};

// One entry of a list or a detail.
class CollectionListItem : public engine::Behaviour {
 public:
  // Not remapped in OnCloned, because the window is not a part of the entry: a cloned entry keeps
  // the window its template refers to.
  engine::Ref<CollectionListWindow> collectionListWindow;
  engine::Ref<engine::ui::SpriteWidget> icon;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> starObjects;
  engine::Ref<engine::GameObject> lockObject, completeObject, flagObject;
  engine::Ref<engine::Collider2D> collider;

  int category = 0, itemId = 0, currentNum = 0, rank = 0;
  bool isReward = false, unlocked = false;
  int claimed = 0;
  // Borrowed, not owned: the entry never deletes the row, so the row has to outlive the entry.
  // Null until one is assigned.
  const CollectionListWindow::CollectionRank* collectionRank = nullptr;

  // Evaluates the entry; true when it is unlocked.
  bool Initialize(int category, int itemId);
  void Click();
  // A clone's references first point at the template's parts; the map swaps each for its
  // counterpart in the clone. Without this, a cloned entry would change the template's icon, stars
  // and flags. A new reference to a child object needs its own line here. The star loop must run
  // by reference, or the mapped values would be lost.
  void OnCloned(const engine::CloneMap& map) override {
    icon = map.Map(icon);
    for (auto& star : starObjects) star = map.Map(star);
    lockObject = map.Map(lockObject);
    completeObject = map.Map(completeObject);
    flagObject = map.Map(flagObject);
    collider = map.Map(collider);
  }
  const engine::MethodTable* GetMethods() const override;
};
