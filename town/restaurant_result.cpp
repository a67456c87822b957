// The restaurant's result: a finished order paid out (coins, town and cook
// experience, the cheese, the crop), recipes learned, the order kept as
// history and the table cooling down, all written in one transaction; then
// the window's gains fade in and the cook gauges run.

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/tweener.h"
#include "framework/global.h"
#include "framework/text_split.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "shell/main_manager.h"
#include "social/friend_manager.h"
#include "state/save_data_rows.h"
#include "town/city_level_up_manager.h"
#include "town/city_mission_manager.h"
#include "town/city_tutorial.h"
#include "town/furniture_manager.h"
#include "town/recipe_cook_level.h"
#include "town/restaurant_manager.h"
#include "town/restaurant_new_recipe.h"
#include "town/weight_string.h"

namespace {

using Category = ORMAccessMst::MstItemCategory;
using Fortune = FortuneTellingType;
// The town mission counted when a visitor's result opens.
constexpr int kCustomerFoodMission = 4;

void Play(MainManager::SoundType s) {
  if (MainManager* m = MainManager::instance()) m->PlaySound(s);
}
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
// The "a_b" pairs of a recipe text, in order.
std::vector<NumberPair> Pairs(const std::optional<std::string>& text) {
  std::vector<NumberPair> out;
  // A recipe without the text gives an empty list, so the loops over it simply do nothing.
  if (!text || text->empty()) return out;
  // "1_7,3_2" becomes {1, 7} and {3, 2}.
  for (std::string_view piece : SplitPieces(*text, ",")) out.push_back(ReadPair(piece));
  return out;
}

}  // namespace

// `exp` is the category's whole experience, not the part earned since the last level: with 12
// points and the next level at 30 the label reads 12/30 and the gauge stands at 0.4.
void RestaurantManager::ShowCookRow(size_t i, const SaveData::Level& level, int exp) {
  if (i < cookExpGauges.size() && cookExpGauges[i])
    cookExpGauges[i]->fillAmount = CookLevelGauge(level, float(exp));
  if (i < cookExpLabels.size() && cookExpLabels[i])
    cookExpLabels[i]->set_text(CookLevelText(level, exp));
}

// Works out what the order gives, fills the window with it, lets PayResult write it, and opens the
// window only if that succeeded. The tap is ignored while another table holds
// currentFurnitureManager.
void RestaurantManager::OpenResult(FurnitureManager* table) {
  SaveData* owner = SaveData::instance();
  if (currentFurnitureManager || !table || !table->restaurantOrder() || !owner) return;
  // The shared pointer keeps the order alive after PayResult has taken it off the table; the
  // visitor's id is still read from it further down.
  const std::shared_ptr<SaveData::RestaurantOrder> order = table->restaurantOrder();
  currentFurnitureManager = table;
  Play(MainManager::Sound("TouchSound"));
  if (resultNameLabel) resultNameLabel->set_text(order->GetName());
  Show(resultVisitButton, order->userId > 0 && FriendManager::CheckFriendLevel());

  // 1. the cook experience before, the fortune's badge
  const std::vector<int> start = owner->GetItemCityList(Category::cookExp);
  // PayResult appends to these lists, so leftovers of an earlier result would shift the rows.
  startExpList.clear();
  lvList.clear();
  newRecipeList.clear();
  const Fortune fortune = owner->GetFortuneTellingType();
  // Badge k stands for the fortune numbered k + 1; a fortune without a badge hides them all.
  for (size_t k = 0; k < _fortuneTellingObjects.size(); ++k)
    Show(_fortuneTellingObjects[k], int(k) + 1 == int(fortune));

  // 2. what the dishes give
  std::array<int, CookCategories> gains{};
  int exp = 0, coins = 0, cool = 0;
  for (const SaveData::RestaurantItem& dish : order->restaurantItemList) {
    const Mst_Recipe* recipe = owner->GetRecipeFromItemId(dish.foodId);
    // A dish whose recipe is no longer found adds nothing, and the others still count.
    if (!recipe) continue;
    exp += recipe->reward_user_exp;
    // A need of "2_3" adds 2 * 3 = 6 to the dish's own experience. A text that does not split in
    // two at the underscore adds nothing.
    if (fortune == Fortune::Study && recipe->need_level &&
        SplitPieces(*recipe->need_level, "_").size() >= 2)
      exp += 2 * ReadPair(*recipe->need_level).second;
    // The bonus is per dish: three dishes worth 100, 200 and 300 pay 600, or 1200 under the money
    // fortune.
    coins += recipe->reward_coin + (fortune == Fortune::Money ? 200 : 0);
    cool += recipe->cool_time;
    // Categories count from 1 and gains from 0, so "3_2" adds 2 to gains[2]. The range check keeps
    // a category outside the table from writing past the array.
    for (const NumberPair& p : Pairs(recipe->reward_exp))
      if (p.first >= 1 && p.first <= CookCategories && p.second > 0)
        gains[size_t(p.first - 1)] += p.second;
  }

  // 3. the visitor and the rewards
  if (resultAnimalSprite)
    resultAnimalSprite->set_spriteName("chara_" + std::to_string(order->hamsterId) + "_1");
  ShowReward(resultRewardObjects, resultRewardLabels, 0, true, "x" + std::to_string(coins));
  ShowReward(resultRewardObjects, resultRewardLabels, 1, true, "x" + std::to_string(exp));
  const bool money = fortune == Fortune::Money, study = fortune == Fortune::Study;
  if (resultRewardLabels[0])
    resultRewardLabels[0]->color = money ? _fortuneBaseColor : _normalBaseColor;
  if (resultRewardLabels[1])
    resultRewardLabels[1]->color = study ? _fortuneBaseColor : _normalBaseColor;
  ShowReward(resultRewardObjects, resultRewardLabels, 2, order->cheese > 0,
             "x" + std::to_string(order->cheese));
  ShowReward(resultRewardObjects, resultRewardLabels, 3, order->expand > 0, "x1");
  if (order->expand > 0 && resultExpandSprite)
    resultExpandSprite->set_spriteName("item_" + std::to_string(order->expand));
  if (resultRewardGrid) resultRewardGrid->Reposition();

  // 4 .. 7 and 10, written together.
  if (!PayResult(table, coins, cool, gains)) {
    // The order is still on the table, so giving up the claim lets a later tap try the payment
    // again.
    currentFurnitureManager = nullptr;
    return;
  }
  if (cityLevelUpManager) {
    // The new recipes' window opens at the end of the gauges: a level-up
    // waits for it to close rather than open under it.
    cityLevelUpManager->holdOpen = recipeWindow && !newRecipeList.empty();
    // The experience is added after the transaction has succeeded, so a rolled-back result gives
    // none. holdOpen is set before it so that a level-up caused by this very call is already held.
    cityLevelUpManager->AddExp(exp, 0.5f);
    // PayResult saved before this experience existed, hence a second save.
    owner->Save();
  }
  // 5. the gauges at their old values
  for (size_t i = 0; i < startExpList.size(); ++i) {
    // Both lists were filled by PayResult from the values before the gains, so the window opens on
    // the old state and Update can run from there.
    ShowCookRow(i, lvList[i], startExpList[i]);
    if (i < addExpLabels.size() && addExpLabels[i]) {
      // A category without a gain gets an empty text. The others start fully transparent and are
      // faded in by Update.
      addExpLabels[i]->set_text(i < gains.size() && gains[i] >= 1 ? "+" + std::to_string(gains[i])
                                                                  : std::string());
      addExpLabels[i]->color = {1, 1, 1, 0};
    }
    if (i < levelUpObjects.size()) Show(levelUpObjects[i], false);
  }
  // 8. the new recipes' rows
  ShowNewRecipes();
  // 9. a friend hears of the visit
  visitorId = order->userId;
  // A made-up visitor has id 0, and then nothing is sent.
  if (visitorId > 0)
    JsonManager::Create(URL::FinishRestaurantOrder(),
                        {PostDeviceId, Global::deviceId, PostVisitorId, std::to_string(visitorId)})
        ->Start();
  // 11.
  CityMissionManager::AddMissionProgress(CityMissionManager::MissionType(kCustomerFoodMission), 1);
  if (resultWindow) resultWindow->Open();
  // The button stays away until Update has finished the gauges and brings it back.
  if (buttonObject) buttonObject->gameObject()->SetActive(false);
}

// Copies what it is about to change, then changes memory and database inside one transaction. The
// database undoes itself on failure but the objects in memory do not, so the copies are put back
// by hand and false is returned.
bool RestaurantManager::PayResult(FurnitureManager* table, int coins, int cool,
                                  const std::array<int, 6>& gains) {
  SaveData* owner = SaveData::instance();
  const std::shared_ptr<SaveData::RestaurantOrder> order = table->restaurantOrder();
  // What a rolled-back result puts back.
  const SaveData::Data data = owner->data;
  const std::vector<int> cookExp = owner->GetItemCityList(Category::cookExp),
                         expand = owner->GetItemCityList(Category::expand),
                         recipes = owner->GetItemCityList(Category::recipe);
  // A copy of the order itself, not of the pointer: the dishes' useFlag is changed in place below.
  const SaveData::RestaurantOrder orderBefore = *order;
  const auto openOrders = owner->restaurantOrderList;
  std::optional<SaveData::BuildingItem> timer;
  if (table->buildingItem) timer = *table->buildingItem;

  int serial = 0;
  // The new serial is one above the highest in the rows: flags 0 and 4 give 5, and no rows at all
  // give 1. A finished order therefore never gets flag 0.
  if (ORMAccess* access = owner->oRMAccess)
    for (const Tbl_User_Item& row : access->GetDataItemList(ORMAccess::CategoryType::Restaurant))
      serial = std::max(serial, row.use_flag);
  serial += 1;

  const bool saved = save_data_rows::InOneTransaction(owner->oRMAccess, "restaurant result", [&] {
    // 4. pay
    owner->data.coinNum += coins;
    if (!order->restaurantItemList.empty()) {
      // The cheese and the crop of the whole order are stored on its first dish, so they are paid
      // once however many dishes there are.
      const SaveData::RestaurantItem& first = order->restaurantItemList.front();
      owner->data.diamondPoint += first.rewardCheese;
      if (first.rewardExpand >= 1)
        owner->AddItemCity(Category::expand, first.rewardExpand, 1, false);
    }
    // 5. the cook experience
    const std::vector<int> start = owner->GetItemCityList(Category::cookExp);
    // Start value and level are recorded before the gain is added, one entry per category, so
    // index i means the same category in startExpList, lvList and finishExpList.
    for (size_t i = 0; i < start.size(); ++i) {
      startExpList.push_back(start[i]);
      lvList.push_back(owner->GetLevelFromCookExp(start[i]));
      if (i < gains.size() && gains[i] > 0)
        owner->AddItemCity(Category::cookExp, int(i) + 1, gains[i], false);
    }
    // 6.
    finishExpList = owner->GetItemCityList(Category::cookExp);
    // 7. recipes whose cook levels are met
    const std::vector<int> known = owner->GetItemCityList(Category::recipe);
    // The needs are checked against the experience after the gains, so a level reached with this
    // very order already counts. `known` is indexed by recipe id - 1, and a value other than 0
    // means the recipe is already there.
    for (const Mst_Recipe& recipe : owner->mstRecipeList) {
      if (recipe.id < 1 || size_t(recipe.id) > known.size() || known[size_t(recipe.id - 1)] != 0)
        continue;
      // A recipe without needs stays met and is learned at once. A need naming a category outside
      // the range is passed over and does not block it.
      bool met = true;
      for (const NumberPair& need : Pairs(recipe.need_level)) {
        if (need.first < 1 || need.first > CookCategories) continue;
        const int have = size_t(need.first - 1) < finishExpList.size()
                             ? finishExpList[size_t(need.first - 1)]
                             : 0;
        const SaveData::Level level = owner->GetLevelFromCookExp(have);
        // With levels at 0, 10 and 30 points, 12 points are level 2 and 2 points level 1:
        // "1_2,3_1" is met, "1_2,3_2" is not.
        if ((level.currentLevel ? level.currentLevel->id : 0) < need.second) met = false;
      }
      if (!met) continue;
      newRecipeList.push_back(recipe);
      owner->AddItemCityNew(Category::recipe, recipe.id);
    }
    // 10. the order becomes history, the table cools down
    for (SaveData::RestaurantItem& dish : order->restaurantItemList) dish.useFlag = serial;
    // The serial has to be on the dishes before this call, or the rows would be written without
    // it.
    order->SaveRestaurantOrder();
    owner->RemoveRestaurantOrder(order->groupId);
    table->SetRestaurantOrder(nullptr);
    if (table->buildingItem) {
      table->buildingItem->createNo = 0;
      // The table cools for the sum of its dishes' times: 10, 20 and 30 s make 60.
      table->buildingItem->maxTime = table->buildingItem->restTime = float(cool);
      table->buildingItem->SaveBuildingItem();
    }
    // Saved inside the transaction, so the coins and the order's rows are kept or dropped
    // together.
    owner->Save();
  });
  if (saved) return true;
  owner->data = data;
  owner->SetItemCityList(Category::cookExp, cookExp);
  owner->SetItemCityList(Category::expand, expand);
  owner->SetItemCityList(Category::recipe, recipes);
  *order = orderBefore;
  owner->restaurantOrderList = openOrders;
  // The same order object goes back to the table, now with its old contents.
  table->set_restaurantOrder(order);
  if (timer && table->buildingItem) *table->buildingItem = *timer;
  // The lists are emptied so that the next attempt starts from nothing.
  startExpList.clear();
  lvList.clear();
  finishExpList.clear();
  newRecipeList.clear();
  return false;
}

// Reuses the rows made for earlier results, clones more when the list has grown, and hides those
// left over when it has shrunk.
void RestaurantManager::ShowNewRecipes() {
  engine::GameObject* parent = newRecipeItemBase && newRecipeItemBase->transform().parent()
                                   ? newRecipeItemBase->transform().parent()->gameObject()
                                   : nullptr;
  for (size_t k = 0; k < newRecipeList.size(); ++k) {
    if (k >= newRecipeItemList.size()) {
      if (!newRecipeItemBase) break;
      newRecipeItemList.emplace_back(
          engine::Instantiate(newRecipeItemBase.get(), parent ? &parent->transform() : nullptr));
    }
    NewRecipeItem* row = newRecipeItemList[k].get();
    if (!row) continue;
    row->Initialize(newRecipeList[k]);
    // The template is kept inactive, so a fresh clone has to be switched on.
    row->gameObject()->SetActive(true);
  }
  for (size_t k = newRecipeList.size(); k < newRecipeItemList.size(); ++k)
    if (newRecipeItemList[k]) newRecipeItemList[k]->gameObject()->SetActive(false);
  if (recipeGrid) recipeGrid->Reposition();
}

// ---- the animation

void RestaurantManager::OpenResultComplete() {
  // The result window calls this when it has finished opening; until then Update has nothing to
  // run.
  updateAddExpCount = 0;
  updateExpGaugeCount = 0;
  animation_ = Animation::AddExp;
}

// Runs the two steps one after the other: the gains fade in over updateAddExpTime, then the gauges
// climb until updateExpGaugeTime. With animation_ at None it does nothing.
void RestaurantManager::Update() {
  SaveData* owner = SaveData::instance();
  const float dt = engine::Time::deltaTime;
  if (animation_ == Animation::AddExp) {
    updateAddExpCount += dt;
    const float t = std::min(1.0f, updateAddExpCount / updateAddExpTime);
    for (auto& label : addExpLabels)
      if (label) label->color = engine::Color::Lerp({1, 1, 1, 0}, engine::Color::white(), t);
    if (updateAddExpCount >= updateAddExpTime) {
      animation_ = Animation::ExpGauge;
      Play(MainManager::Sound("ExpGauge"));
    }
    return;
  }
  if (animation_ != Animation::ExpGauge || !owner) return;
  updateExpGaugeCount += dt;
  // The clock counts double here, so the gauges reach their end after half a second, whatever time
  // is left of the step.
  const float t = std::min(1.0f, updateExpGaugeCount * 2);
  for (size_t i = 0; i < startExpList.size() && i < finishExpList.size() && i < lvList.size();
       ++i) {
    // From 0 to 12 points, a quarter second in gives t = 0.5 and 6 points. The label shows whole
    // points while the gauge moves on the fraction.
    const float v = float(startExpList[i]) + float(finishExpList[i] - startExpList[i]) * t;
    const int e = int(v);
    SaveData::Level& shown = lvList[i];
    // A level whose next level is itself is the last one and is not passed. The new level is
    // looked up from the points, so a jump over several levels in one frame lands on the right
    // one.
    if (shown.nextLevel && shown.nextLevel != shown.currentLevel &&
        e >= shown.nextLevel->cook_exp) {
      shown = owner->GetLevelFromCookExp(e);
      if (i < levelUpObjects.size() && levelUpObjects[i]) {
        // Off and on again, so that a mark still showing from the level before starts afresh.
        levelUpObjects[i]->SetActive(false);
        levelUpObjects[i]->SetActive(true);
      }
    }
    if (i < cookExpGauges.size() && cookExpGauges[i])
      cookExpGauges[i]->fillAmount = CookLevelGauge(shown, v);
    if (i < cookExpLabels.size() && cookExpLabels[i])
      cookExpLabels[i]->set_text(CookLevelText(shown, e));
  }
  if (updateExpGaugeCount < updateExpGaugeTime) return;
  // Set before the windows and the button are touched, so this end part runs once per result.
  animation_ = Animation::None;
  OpenRecipeWindow();
  if (buttonObject) {
    buttonObject->gameObject()->SetActive(true);
    buttonObject->ResetToBeginning();
    buttonObject->PlayForward();
  }
}

void RestaurantManager::OpenRecipeWindow() {
  if (!newRecipeList.empty() && recipeWindow) recipeWindow->Open();
}

// Lets go of the level-up that OpenResult held back with holdOpen.
void RestaurantManager::RecipeWindowClosed() {
  if (cityLevelUpManager) cityLevelUpManager->ReleaseOpen();
}

void RestaurantManager::CloseResult() {
  Play(MainManager::Sound("Receive"));
  if (resultWindow) resultWindow->Close();
  // Gives up the claim; until then OpenResult turns down other tables.
  currentFurnitureManager = nullptr;
  visitorId = 0;
  CityTutorial::SetData(CityTutorial::Place::ShopTable, false);
}
