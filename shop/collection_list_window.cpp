// The collection book: entries evaluated from the saved counts, their lists
// and details, the claims of the ranks reached, and the badges.

#include "shop/collection_list_window.h"

#include <algorithm>
#include <set>

#include "framework/reset_static.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shop/collection_reward_item.h"
#include "shop/shop_hooks.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {

using W = CollectionListWindow;
using CC = SaveData::CollectionCategory;
using Cat = BuyDiamondWindow::Category;

// Holds the one book that dishes and love are counted for. Awake puts the book here and OnDestroy
// takes it out, so a null instance means no book lives.
struct Live {
  engine::Ref<CollectionListWindow> instance;
};
Live& L() {
  return ResetStatic<Live>();
}

std::string Body(const std::string& key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

int Saved(CC category, int n) {
  SaveData* owner = SaveData::instance();
  return owner ? owner->GetCollectionCityNum(category, n) : 0;
}

// The limit itself still counts as basic. Basic recipes belong to restaurants, advanced ones to
// cooking categories, and a recipe above the second limit to neither.
bool Basic(const Mst_Recipe& r) {
  return r.NeedLevel() <= W::RestaurantRecipeLevelLimit;
}
bool Advanced(const Mst_Recipe& r) {
  return r.NeedLevel() > W::RestaurantRecipeLevelLimit &&
         r.NeedLevel() <= W::CategoryRecipeLevelLimit;
}
bool Owned(const Mst_Recipe& r) {
  SaveData* owner = SaveData::instance();
  return owner && owner->GetItemCityNum(ORMAccessMst::MstItemCategory::recipe, r.id) != 0;
}
// The rank the saved dishes have reached, whether or not its reward was taken; the claimed rank is
// a separate count, foodRank.
int FoodRank(const Mst_Recipe& r) {
  return W::GetRank(W::GetCollectionRank(W::FoodCategory, r.id), Saved(CC::food, r.id));
}
// A claim waits while the saved rank lags behind the reached one: foodRank 1 with 300 dishes of
// recipe 1 is 1 < 3, so ranks 2 and 3 are due.
bool FoodClaimWaiting(const Mst_Recipe& r) {
  return Saved(CC::foodRank, r.id) < FoodRank(r);
}

template <class Pred>
std::vector<const Mst_Recipe*> Recipes(Pred pred) {
  // The pointers lead into the owner's recipe list and hold only until that list changes, so
  // callers use them at once and don't keep them.
  std::vector<const Mst_Recipe*> list;
  if (SaveData* owner = SaveData::instance())
    for (const Mst_Recipe& r : owner->mstRecipeList)
      if (pred(r)) list.push_back(&r);
  return list;
}

// n is the position in the kitchen list counted from 1, not the building's id; with two kitchens,
// 0 and 3 give null.
const Mst_Building* Kitchen(int n) {
  SaveData* owner = SaveData::instance();
  if (!owner || n < 1) return nullptr;
  auto& kitchens = owner->GetBuildingList(ORMAccessMst::BuildingCategory::kitchen);
  return size_t(n) <= kitchens.size() ? &kitchens[size_t(n - 1)] : nullptr;
}
int KitchenCount() {
  SaveData* owner = SaveData::instance();
  return owner ? int(owner->GetBuildingList(ORMAccessMst::BuildingCategory::kitchen).size()) : 0;
}

// A missing kitchen gives an empty list, so callers need no check of their own. Two kitchens with
// the same recipe_category share their recipes.
std::vector<const Mst_Recipe*> KitchenRecipes(const Mst_Building* kitchen) {
  if (!kitchen) return {};
  return Recipes(
      [&](const Mst_Recipe& r) { return Basic(r) && r.category == kitchen->recipe_category; });
}
std::vector<const Mst_Recipe*> CookingRecipes(int c) {
  return Recipes([&](const Mst_Recipe& r) { return Advanced(r) && r.CookingCategory() == c; });
}
// Counts recipes whose dishes have reached food rank 3. Neither owning the recipe nor claiming its
// ranks matters here, so a restaurant can advance before its dishes' rewards are taken.
int Completed(const std::vector<const Mst_Recipe*>& recipes) {
  int n = 0;
  for (const Mst_Recipe* r : recipes) {
    const auto* row = W::GetCollectionRank(W::FoodCategory, r->id);
    if (row && Saved(CC::food, r->id) >= row->rank3Volume) ++n;
  }
  return n;
}

// The highest love among the player's pets of a kind; -1 without one.
int HighestLove(int kind) {
  SaveData* owner = SaveData::instance();
  // Love 0 is a valid value for a pet the player has, so -1 is kept apart for having none;
  // Evaluate unlocks the entry from 0 up.
  int best = -1;
  if (owner)
    for (const Tbl_User_Item& pet : owner->tbl_user_catList)
      if (pet.item_id == kind) best = std::max(best, pet.state06);
  return best;
}

// One entry as the saved counts make it.
struct Evaluation {
  std::string icon;
  bool unlocked = false;
  // currentNum is what the thresholds measure: dishes for a recipe, finished recipes for a
  // restaurant or cooking category, love for a pet. claimed is the rank already paid, rank the one
  // reached.
  int currentNum = 0, claimed = 0, rank = 0;
  bool isReward = false;
  const W::CollectionRank* row = nullptr;
};

// Works in two steps. The switch fills in what differs by category: icon, lock, count and claimed
// rank. The end then derives row, rank and isReward from them. It only reads the save, and a
// locked entry still gets its rank and reward.
Evaluation Evaluate(int category, int itemId) {
  Evaluation e;
  SaveData* owner = SaveData::instance();
  switch (category) {
    case W::FoodCategory: {
      const Mst_Recipe* r = owner ? owner->GetRecipeFromId(itemId) : nullptr;
      if (r) {
        e.icon = std::string("item_").append(std::to_string(r->item_id));
        e.unlocked = Owned(*r);
      }
      e.currentNum = Saved(CC::food, itemId);
      e.claimed = Saved(CC::foodRank, itemId);
      break;
    }
    case W::RestaurantCategory: {
      const Mst_Building* k = Kitchen(itemId);
      if (k) {
        e.icon = std::string("building_").append(std::to_string(k->id));
        MainManager* m = MainManager::instance();
        e.unlocked = m && m->GetIdentityNo(ORMAccess::CategoryType::Kitchen, k->id) > 0;
      }
      e.currentNum = Completed(KitchenRecipes(k));
      e.claimed = Saved(CC::restaurantRank, itemId);
      break;
    }
    case W::LoveCategory: {
      e.icon = CatManager::GetImageNameNGUI(itemId);
      const int love = HighestLove(itemId);
      e.unlocked = love >= 0;
      e.currentNum = std::max(love, 0);
      e.claimed = Saved(CC::loveRank, itemId);
      break;
    }
    case W::CookingCategory: {
      e.icon = std::string("food_type_").append(std::to_string(itemId));
      const auto recipes = CookingRecipes(itemId);
      // One owned recipe is enough to unlock the whole category; a category without recipes stays
      // locked.
      e.unlocked = std::any_of(recipes.begin(), recipes.end(), [](auto* r) { return Owned(*r); });
      e.currentNum = Completed(recipes);
      e.claimed = Saved(CC::cookingRank, itemId);
      break;
    }
    // An unknown category keeps its zeros and finds no row, so its rank is 0 and nothing can be
    // claimed.
    default:
      break;
  }
  e.row = W::GetCollectionRank(category, itemId);
  e.rank = W::GetRank(e.row, e.currentNum);
  e.isReward = e.claimed < e.rank;
  // An entry whose own rank is paid can still have something to give, because opening it also
  // claims its recipes' food ranks. With one finished recipe of six the restaurant is at rank 0,
  // yet that recipe's unclaimed ranks set isReward.
  if (!e.isReward && category == W::RestaurantCategory)
    for (const Mst_Recipe* r : KitchenRecipes(Kitchen(itemId))) e.isReward |= FoodClaimWaiting(*r);
  if (!e.isReward && category == W::CookingCategory)
    for (const Mst_Recipe* r : CookingRecipes(itemId)) e.isReward |= FoodClaimWaiting(*r);
  return e;
}

void Stars(const std::vector<engine::Ref<engine::ui::SpriteWidget>>& stars, int rank) {
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->set_spriteName(int(i) < rank ? "star_1" : "star_2");
}

// Show and Text skip a widget that is not set, so a book with only part of its widgets runs
// through the same code.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void Text(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
  if (label) label->set_text(text);
}

// The rank-3 reward of an entry's row on a sprite, and its building's name.
void RankThreeReward(const W::CollectionRank* row, engine::ui::SpriteWidget* sprite,
                     engine::ui::Label* label) {
  const auto* reward = row ? W::GetCollectionReward(row->rewardId) : nullptr;
  if (!reward) return;
  const auto r = reward->rewards()[2];
  BuyDiamondWindow::SetSpriteName(sprite, r.rankCategory, r.rankItem, false);
  SaveData* owner = SaveData::instance();
  const int c = int(r.rankCategory);
  if (owner && label && c >= int(Cat::Kitchen) && c <= int(Cat::Decoration))
    if (const Mst_Building* b = owner->GetMstBuilding(c, r.rankItem))
      label->set_text(Body(b->name.value_or("")));
}

}  // namespace

CollectionListWindow* CollectionListWindow::Instance() {
  return L().instance.get();
}

// Searches the table and returns a pointer into it, which stays valid because the table never
// changes. Null stands for an entry without ranks.
const CollectionListWindow::CollectionRank* CollectionListWindow::GetCollectionRank(int category,
                                                                                    int itemId) {
  for (const CollectionRank& row : CollectionRankList())
    if (row.category == category && row.itemId == itemId) return &row;
  return nullptr;
}

const CollectionListWindow::CollectionReward* CollectionListWindow::GetCollectionReward(
    int rewardId) {
  for (const CollectionReward& row : CollectionRewardList())
    if (row.rewardId == rewardId) return &row;
  return nullptr;
}

// Gathers the rewards after curRank up to and including nowRank. Row 1 from 1 to 3 gives ranks 2
// and 3; row 44 from 0 to 3 gives only its table, as its first two ranks are None.
std::vector<CollectionListWindow::CollectionReward::Reward> CollectionListWindow::GetRewardList(
    int rewardId, int curRank, int nowRank) {
  std::vector<CollectionReward::Reward> list;
  const CollectionReward* row = GetCollectionReward(rewardId);
  if (!row) return list;
  const auto rewards = row->rewards();
  for (int rank = std::max(curRank + 1, 1); rank <= std::min(nowRank, MaxRank); ++rank)
    if (rewards[size_t(rank - 1)].rankCategory != Cat::None)
      list.push_back(rewards[size_t(rank - 1)]);
  return list;
}

// Tests from the top so that the highest threshold reached wins: 125 dishes of recipe 2, with 40,
// 125 and 250, fail 250 and stop at 125, which is rank 2.
int CollectionListWindow::GetRank(const CollectionRank* row, int count) {
  if (!row) return 0;
  if (count >= row->rank3Volume) return 3;
  if (count >= row->rank2Volume) return 2;
  if (count >= row->rank1Volume) return 1;
  return 0;
}

int CollectionListWindow::GetNextNeed(const CollectionRank* row, int count) {
  // A null row has rank 0, so only case 0 has to check for it. For recipe 1 a count of 50 is rank
  // 1 and needs 150 - 50 = 100 more.
  switch (GetRank(row, count)) {
    case 0:
      return row ? row->rank1Volume - count : 0;
    case 1:
      return row->rank2Volume - count;
    case 2:
      return row->rank3Volume - count;
    default:
      return 0;
  }
}

int CollectionListWindow::GetLastNeed(const CollectionRank* row, int count) {
  return row && count < row->rank3Volume ? row->rank3Volume - count : 0;
}

// Counts dishes and refreshes the one badge they can affect. While no book lives the dishes are
// dropped, not kept for later. The count has to go in before the flag update, which reads it back.
void CollectionListWindow::AddFoodCollect(const Mst_Recipe* recipe, int addNum) {
  CollectionListWindow* book = Instance();
  SaveData* owner = SaveData::instance();
  if (!recipe || !book || !owner) return;
  owner->AddCollectionCity(CC::food, recipe->id, addNum, false);
  if (Basic(*recipe))
    book->UpdateRestaurantFoodFlag();
  else if (Advanced(*recipe))
    book->UpdateCategoryFoodFlag();
}

void CollectionListWindow::AddLoveCollect() {
  if (CollectionListWindow* book = Instance()) book->AddLove();
}

void CollectionListWindow::Awake() {
  L().instance = this;
}

void CollectionListWindow::Start() {
  // Remembers where the reward list stands unscrolled; GrantAndShow puts it back there before it
  // opens the window.
  if (rewardScrollPanel) {
    panelClipOffsetDefault = rewardScrollPanel->clipOffset;
    panelPosDefault = rewardScrollPanel->transform().localPosition();
  }
  UpdateFlag();
}

void CollectionListWindow::OnDestroy() {
  // A newer book may have taken the place in its Awake, so only the book still registered clears
  // it.
  if (Instance() == this) L().instance = nullptr;
}

void CollectionListWindow::Open() {
  if (categoryWindow) categoryWindow->Open();
  shop_hooks::CallIf(shop_hooks::Hooks().openPaperTutorial,
                     shop_hooks::PaperTutorialType::Collection);
}

namespace {

// Fills a list of entries of one category, in order.
int FillEntries(engine::GameObject* base, std::vector<engine::Ref<engine::GameObject>>& rows,
                engine::ui::Grid* grid, int category, const std::vector<int>& ids,
                int* rankSum = nullptr) {
  int unlocked = 0;
  // Row i shows ids[i]. The result is the number of unlocked entries, and rankSum, when given,
  // gathers the ranks of those only.
  auto used = LayoutRows(base, rows, ids.size());
  for (size_t i = 0; i < used.size(); ++i)
    if (auto* item = used[i]->GetComponent<CollectionListItem>()) {
      const bool open = item->Initialize(category, ids[i]);
      unlocked += open ? 1 : 0;
      if (open && rankSum) *rankSum += item->rank;
    }
  if (grid) grid->Reposition();
  return unlocked;
}

std::vector<int> Numbers(int from, int to) {
  std::vector<int> ids;
  for (int i = from; i <= to; ++i) ids.push_back(i);
  return ids;
}

}  // namespace

void CollectionListWindow::OpenFoodList() {
  const int kitchens = KitchenCount();
  const int unlocked = FillEntries(collectionListItemBase.get(), collectionListItemList,
                                   scrollGrid.get(), RestaurantCategory, Numbers(1, kitchens));
  Text(restaurantLabel,
       std::to_string(unlocked) + std::string("/").append(std::to_string(kitchens)));
  // The dish totals come from the recipes themselves, since the rows here are restaurants. An
  // unowned recipe counts towards the total, and so towards the possible three ranks per recipe,
  // but adds no rank.
  int total = 0, owned = 0, rankSum = 0;
  for (const Mst_Recipe* r : Recipes(Basic)) {
    ++total;
    if (!Owned(*r)) continue;
    ++owned;
    rankSum += FoodRank(*r);
  }
  Text(foodLabel, std::to_string(owned) + std::string("/").append(std::to_string(total)));
  Text(rankLabel, std::to_string(rankSum) + std::string("/").append(std::to_string(total * 3)));
  if (listWindow) listWindow->Open();
}

void CollectionListWindow::OpenLoveList() {
  const int kinds = CatManager::CatMax();
  int rankSum = 0;
  const int unlocked = FillEntries(loveCollectionListItemBase.get(), loveCollectionListItemList,
                                   loveScrollGrid.get(), LoveCategory, Numbers(1, kinds), &rankSum);
  Text(animalNumLabel, std::to_string(unlocked) + std::string("/").append(std::to_string(kinds)));
  Text(loveRankLabel, std::to_string(rankSum) + std::string("/").append(std::to_string(kinds * 3)));
  if (loveListWindow) loveListWindow->Open();
}

void CollectionListWindow::OpenCookingList() {
  FillEntries(cookingCollectionListItemBase.get(), cookingCollectionListItemList,
              cookingScrollGrid.get(), CookingCategory, Numbers(1, 6));
  int overall = 0, rankSum = 0;
  for (int c = 1; c <= 6; ++c) {
    int total = 0, owned = 0;
    for (const Mst_Recipe* r : CookingRecipes(c)) {
      ++total;
      if (!Owned(*r)) continue;
      ++owned;
      rankSum += FoodRank(*r);
    }
    overall += total;
    if (size_t(c - 1) < cookingCategoryLabels.size())
      Text(cookingCategoryLabels[size_t(c - 1)],
           std::to_string(owned) + std::string("/").append(std::to_string(total)));
  }
  Text(cookingRankLabel,
       std::to_string(rankSum) + std::string("/").append(std::to_string(overall * 3)));
  if (cookingListWindow) cookingListWindow->Open();
}

void CollectionListWindow::FillRecipeRows(engine::GameObject* base,
                                          std::vector<engine::Ref<engine::GameObject>>& rows,
                                          engine::ui::Grid* grid,
                                          const std::vector<const Mst_Recipe*>& recipes) {
  // The rows are food entries evaluated from the save as it is now, so they have to be filled
  // after a claim to show the new ranks.
  std::vector<int> ids;
  for (const Mst_Recipe* r : recipes) ids.push_back(r->id);
  FillEntries(base, rows, grid, FoodCategory, ids);
}

// Lays out the reward rows, grants the rewards and opens the window. With nothing to give, as for
// pet 46 at rank 2, the window stays closed, although the caller has already saved the claim.
void CollectionListWindow::GrantAndShow(const std::vector<CollectionReward::Reward>& rewards) {
  if (rewards.empty()) return;
  auto used = LayoutRows(collectionRewardItemBase.get(), collectionRewardItemList, rewards.size());
  for (size_t i = 0; i < used.size(); ++i)
    if (auto* icon = used[i]->GetComponent<CollectionRewardItem>())
      icon->Initialize(rewards[i].rankCategory, rewards[i].rankItem, rewards[i].rankVolume);
  // Granting has its own loop, so a reward is paid even if its row has no icon component.
  for (const auto& r : rewards)
    BuyDiamondWindow::GetItem(r.rankCategory, r.rankItem, r.rankVolume, 0, false);
  if (rewardGrid) rewardGrid->Reposition();
  if (rewardScrollPanel) {
    rewardScrollPanel->transform().set_localPosition(panelPosDefault);
    rewardScrollPanel->clipOffset = panelClipOffsetDefault;
  }
  if (rewardWindow) rewardWindow->Open();
}

// Claims the entry's own rank and the food ranks of its recipes in one go, shown in a single
// reward window. Restaurants and cooking categories share this; basic picks the recipes, the saved
// rank and the badge.
void CollectionListWindow::ClaimKitchenEntry(CollectionListItem* item, int claimCategory,
                                             bool basic) {
  SaveData* owner = SaveData::instance();
  if (!owner || !item) return;
  std::vector<CollectionReward::Reward> rewards;
  const CC ranks = basic ? CC::restaurantRank : CC::cookingRank;
  const int claimed = Saved(ranks, item->itemId);
  // The claimed ranks move before the grants, whose saves write them too.
  if (claimed < item->rank && item->collectionRank) {
    auto more = GetRewardList(item->collectionRank->rewardId, claimed, item->rank);
    rewards.insert(rewards.end(), more.begin(), more.end());
    // AddCollectionCity adds, so only the difference goes in: claimed 1 and rank 3 add 2 and leave
    // 3. Ranks without a reward are moved too, or their claim would go on waiting.
    owner->AddCollectionCity(ranks, item->itemId, item->rank - claimed, false);
  }
  const auto recipes = basic ? KitchenRecipes(Kitchen(item->itemId)) : CookingRecipes(item->itemId);
  for (const Mst_Recipe* r : recipes) {
    // Each recipe pays from its own saved rank: recipe 61 at rank 2 with 130 dishes reaches 3 and
    // adds only the third reward, 5 diamonds.
    const int have = Saved(CC::foodRank, r->id), reached = FoodRank(*r);
    if (have >= reached) continue;
    if (const auto* row = GetCollectionRank(FoodCategory, r->id)) {
      auto more = GetRewardList(row->rewardId, have, reached);
      rewards.insert(rewards.end(), more.begin(), more.end());
    }
    owner->AddCollectionCity(CC::foodRank, r->id, reached - have, false);
  }
  GrantAndShow(rewards);
  // Evaluates the entry again after the claim, so isReward goes out and OpenDetail reads fresh
  // values.
  item->Initialize(claimCategory, item->itemId);
  if (basic)
    UpdateRestaurantFoodFlag();
  else
    UpdateCategoryFoodFlag();
}

void CollectionListWindow::ClaimLove(CollectionListItem* item) {
  SaveData* owner = SaveData::instance();
  // Nothing due means no save, no grant and no window. A kind without a rank row stops here too.
  if (!owner || !item || item->rank == 0 || item->claimed >= item->rank || !item->collectionRank)
    return;
  const auto rewards = GetRewardList(item->collectionRank->rewardId, item->claimed, item->rank);
  owner->AddCollectionCity(CC::loveRank, item->itemId, item->rank - item->claimed, false);
  GrantAndShow(rewards);
  item->Initialize(LoveCategory, item->itemId);
  UpdateLoveFlag();
}

// Claims what is due before filling the detail, so that stars and recipe rows show the state after
// the claim. The lock is not checked here but in Click.
void CollectionListWindow::OpenDetail(CollectionListItem* item) {
  SaveData* owner = SaveData::instance();
  if (!item || !owner) return;
  const int rank = item->rank;
  switch (item->category) {
    case FoodCategory: {
      // A recipe claims nothing here; its ranks are paid when its restaurant or cooking category
      // is opened.
      const Mst_Recipe* r = owner->GetRecipeFromId(item->itemId);
      if (!r) return;
      if (foodSprite)
        foodSprite->set_spriteName(std::string("item_").append(std::to_string(r->item_id)));
      Text(foodNameLabel, Body(r->name.value_or("")));
      Text(foodDesLabel, Body(std::string("fd").append(std::to_string(r->id))));
      Text(foodCurrentLabel, std::to_string(item->currentNum));
      Text(foodNextLabel, std::to_string(GetNextNeed(item->collectionRank, item->currentNum)));
      currentFoodRank = rank;
      Show(foodCompleteObject, false);
      Show(foodUnfinishObject, rank < 3);
      if (foodDetailWindow) foodDetailWindow->Open();
      return;
    }
    case RestaurantCategory: {
      if (item->isReward) ClaimKitchenEntry(item, RestaurantCategory, true);
      const Mst_Building* k = Kitchen(item->itemId);
      if (restaurantSprite && k)
        restaurantSprite->set_spriteName(std::string("building_").append(std::to_string(k->id)));
      if (k) Text(restaurantNameLabel, Body(k->name.value_or("")));
      if (restaurantDesLabel) restaurantDesLabel->gameObject()->SetActive(item->rank < 3);
      RankThreeReward(item->collectionRank, restaurantRewardSprite.get(),
                      restaurantRewardLabel.get());
      restaurantCurrentRank = item->rank;
      Stars(restaurantDetailStars, item->rank);
      FillRecipeRows(foodCollectionItemBase.get(), foodCollectionItemList, foodCollectionGrid.get(),
                     KitchenRecipes(k));
      Show(restaurantCompleteObject, false);
      if (restaurantDetailWindow) restaurantDetailWindow->Open();
      return;
    }
    case LoveCategory: {
      if (item->isReward) ClaimLove(item);
      if (animalSprite) animalSprite->set_spriteName(CatManager::GetImageNameNGUI(item->itemId));
      Text(animalNameLabel, owner->GetCatName(item->itemId));
      RankThreeReward(item->collectionRank, rewardSprite.get(), rewardLabel.get());
      // The shown love stops at 100 to fit the percentage and the bar. At 60 that is "60%", a fill
      // of 0.6 and, with rank 3 at 100, 40 still to go.
      const int love = std::min(item->currentNum, 100);
      Text(currentLoveLabel, std::to_string(love) + "%");
      if (currentLoveSprite) currentLoveSprite->fillAmount = float(love) / 100.0f;
      Text(nextLoveLabel, std::to_string(GetNextNeed(item->collectionRank, item->currentNum)));
      loveCurrentRank = item->rank;
      Stars(loveRankStars, item->rank);
      Show(loveCompleteObject, false);
      Show(loveUnfinishObject, item->rank < 3);
      if (rewardDesLabel) rewardDesLabel->gameObject()->SetActive(item->rank < 3);
      if (loveDetailWindow) loveDetailWindow->Open();
      return;
    }
    case CookingCategory: {
      if (item->isReward) ClaimKitchenEntry(item, CookingCategory, false);
      if (cookingSprite)
        cookingSprite->set_spriteName(
            std::string("food_type_").append(std::to_string(item->itemId)));
      Text(cookingNameLabel, Body(std::string("fc").append(std::to_string(item->itemId))));
      if (cookingDesLabel) cookingDesLabel->gameObject()->SetActive(item->rank < 3);
      RankThreeReward(item->collectionRank, cookingRewardSprite.get(), cookingRewardLabel.get());
      cookingCurrentRank = item->rank;
      Stars(cookingDetailStars, item->rank);
      FillRecipeRows(cookingCollectionItemBase.get(), cookingCollectionItemList,
                     cookingCollectionGrid.get(), CookingRecipes(item->itemId));
      Show(cookingCompleteObject, false);
      if (cookingDetailWindow) cookingDetailWindow->Open();
      return;
    }
    default:
      return;
  }
}

// Shows the completion object at rank 3 only, going by the rank OpenDetail stored. OpenDetail
// hides the object each time, so this has to be called after it.
void CollectionListWindow::OpenRestaurantDetailComplete() {
  Show(restaurantCompleteObject, restaurantCurrentRank > 2);
}
void CollectionListWindow::OpenFoodDetailComplete() {
  Show(foodCompleteObject, currentFoodRank > 2);
}
void CollectionListWindow::OpenLoveDetailComplete() {
  Show(loveCompleteObject, loveCurrentRank > 2);
}
void CollectionListWindow::OpenCookingDetailComplete() {
  Show(cookingCompleteObject, cookingCurrentRank > 2);
}

void CollectionListWindow::RefreshBadges() {
  // A flag that is not set counts as off. The button badge is taken from the flags' own active
  // state, so each update switches its flag before calling RefreshBadges.
  const auto on = [](const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); };
  Show(buttonFlag, on(restaurantFoodFlag) || on(loveFlag) || on(categoryFoodFlag));
}

void CollectionListWindow::UpdateRestaurantFoodFlag() {
  bool waiting = false;
  for (const Mst_Recipe* r : Recipes(Basic)) waiting |= FoodClaimWaiting(*r);
  // Restaurants are evaluated only if no recipe waits, and the loop ends at the first hit.
  // Comparing claimed with rank is enough, since the recipes' part of isReward was covered above.
  for (int n = 1; !waiting && n <= KitchenCount(); ++n) {
    const Evaluation e = Evaluate(RestaurantCategory, n);
    waiting = e.claimed < e.rank;
  }
  Show(restaurantFoodFlag, waiting);
  RefreshBadges();
}

void CollectionListWindow::UpdateLoveFlag() {
  bool waiting = false;
  std::set<int> seen;
  if (SaveData* owner = SaveData::instance())
    for (const Tbl_User_Item& pet : owner->tbl_user_catList) {
      // HighestLove already looks at all pets of a kind, so each kind is evaluated once, however
      // many of it the player keeps.
      if (!seen.insert(pet.item_id).second) continue;
      const Evaluation e = Evaluate(LoveCategory, pet.item_id);
      waiting |= e.claimed < e.rank;
    }
  Show(loveFlag, waiting);
  RefreshBadges();
}

// The cooking counterpart of the restaurant flag: advanced recipes first, then the six categories
// until one has a claim.
void CollectionListWindow::UpdateCategoryFoodFlag() {
  bool waiting = false;
  for (const Mst_Recipe* r : Recipes(Advanced)) waiting |= FoodClaimWaiting(*r);
  for (int c = 1; !waiting && c <= 6; ++c) {
    const Evaluation e = Evaluate(CookingCategory, c);
    waiting = e.claimed < e.rank;
  }
  Show(categoryFoodFlag, waiting);
  RefreshBadges();
}

void CollectionListWindow::UpdateFlag() {
  UpdateRestaurantFoodFlag();
  UpdateLoveFlag();
  UpdateCategoryFoodFlag();
}

const engine::MethodTable* CollectionListWindow::GetMethods() const {
  using T = CollectionListWindow;
  // Built once and shared by all books. It adds these names to Behaviour's own methods, so a
  // renamed method must keep its string for whoever calls it by name.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("Open", &T::Open), engine::Method("OpenFoodList", &T::OpenFoodList),
       engine::Method("OpenLoveList", &T::OpenLoveList),
       engine::Method("OpenCookingList", &T::OpenCookingList),
       engine::Method("OpenRestaurantDetailComplete", &T::OpenRestaurantDetailComplete),
       engine::Method("OpenFoodDetailComplete", &T::OpenFoodDetailComplete),
       engine::Method("OpenLoveDetailComplete", &T::OpenLoveDetailComplete),
       engine::Method("OpenCookingDetailComplete", &T::OpenCookingDetailComplete)});
  return &table;
}

// Evaluates the entry and keeps the result until the next call; later changes to the save don't
// reach it by themselves. Returns whether it is unlocked, which FillEntries counts.
bool CollectionListItem::Initialize(int c, int id) {
  category = c;
  itemId = id;
  const Evaluation e = Evaluate(c, id);
  if (icon) {
    icon->set_spriteName(e.icon);
    icon->color = e.unlocked ? engine::Color::white() : engine::Color{0.3f, 0.3f, 0.3f, 1};
  }
  Show(lockObject, !e.unlocked);
  // A locked entry takes no touch through its collider, and Click checks the lock again for calls
  // that come another way.
  if (collider) collider->set_enabled(e.unlocked);
  unlocked = e.unlocked;
  currentNum = e.currentNum;
  claimed = e.claimed;
  collectionRank = e.row;
  rank = e.rank;
  Stars(starObjects, rank);
  // The stars follow the rank reached, the completion mark the rank claimed: with rank 3 reached
  // and nothing claimed, three stars are lit but the mark stays off.
  Show(completeObject, e.claimed > 2);
  isReward = e.isReward;
  Show(flagObject, isReward);
  return e.unlocked;
}

void CollectionListItem::Click() {
  if (unlocked && collectionListWindow) collectionListWindow->OpenDetail(this);
}

const engine::MethodTable* CollectionListItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Click", &CollectionListItem::Click)});
  return &table;
}
