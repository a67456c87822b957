/*
 * Takes a table from its request for a visitor to the start of the meal. CreateOrder queues the
 * table and asks the server; a good or a failed reply leads to CreateNewOrder, which stores the
 * dishes and hands the order to the first live table in the queue. OpenReady shows that order and
 * holds its table until CloseReady, and ClickFeed uses up the dishes and starts the eating. A
 * reply does not name its table, so visitors go to tables in queue order, whichever request they
 * answer.
 */
#include "town/restaurant_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shop/daily_mission_manager.h"
#include "social/friend_manager.h"
#include "social/friend_records.h"
#include "social/visit_flags.h"
#include "town/city_tutorial.h"
#include "town/furniture_manager.h"
#include "town/restaurant_item.h"
#include "town/restaurant_links.h"
#include "town/weight_string.h"

namespace {

using Category = ORMAccessMst::MstItemCategory;
using Sound = MainManager::SoundType;
using Place = CityTutorial::Place;

engine::Ref<RestaurantManager>& Live() {
  return ResetStatic<engine::Ref<RestaurantManager>>();
}

void Play(Sound s) {
  if (MainManager* m = MainManager::instance()) m->PlaySound(s);
}
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

const RestaurantManager::NamePools& RestaurantManager::VisitorNames(bool japanese) {
  static const NamePools jp{
      {"みぃ", "ありす", "ダイヤモンド", "わくわく", "レモン", "ラズベリー", "ミズキ", "ハッピー",
       "ふれあい", "黒猫", "風華", "音狐", "青空", "雪ノ", "金木犀", "菜々"},
      {"の森", "亭", "ランド", "広場", "の森広場", "のひろば", "ファーム", "レストラン", "公園",
       "パーク", "ガーデン", "ワールド", "庭園", "タウン", "村"}};
  static const NamePools en{
      {"zoo", "yuyu", "yummy", "sweet", "sunshine", "sunny", "star", "rose", "pet", "paradise",
       "orange", "olivia", "my", "moon", "momo", "luck", "love", "green"},
      {"topia", "factory", "farm", "garden", "home", "town", "tree", "land", "yard", "park",
       "field"}};
  return japanese ? jp : en;
}

RestaurantManager* RestaurantManager::Instance() {
  return Live().get();
}

// Until this has run, Instance() gives null. visitMode is read once here and then kept.
void RestaurantManager::Start() {
  Live() = this;
  visitMode = PostManager::VisitMode();
}

void RestaurantManager::OnDestroy() {
  // Another instance may have registered itself by now, so the reference is cleared only while it
  // still points here.
  if (Live().get() == this) Live() = nullptr;
}

// Entries of 0 or below are dropped and the order is kept: 3, 0, 5 gives 3, 5.
std::vector<int> RestaurantManager::MenuRecipes(SaveData& owner) {
  std::vector<int> recipes;
  for (int id : owner.GetItemCityList(Category::menu))
    if (id > 0) recipes.push_back(id);
  return recipes;
}

// ---- the visitor

void RestaurantManager::CreateOrder(FurnitureManager* table) {
  SaveData* owner = SaveData::instance();
  if (visitMode || !table || !owner) return;
  // A table may wait only once, or it would take two visitors from the queue.
  for (const auto& t : tableList)
    if (t.get() == table) return;
  // Checked before queueing, so an empty menu sends no request and leaves no table waiting.
  if (MenuRecipes(*owner).empty()) {
    // Nothing to order: the table stays idle and asks again later.
    table->creatingRestaurant = false;
    return;
  }
  // Must come before the request, since the reply looks for its table in this list.
  tableList.emplace_back(table);
  // The reply can arrive after the town scene is gone; the reference then gives null and the reply
  // is dropped.
  engine::Ref<RestaurantManager> self(this);
  JsonManager::Create(
      URL::GetVisitor(),
      [self](JsonOperation& op) {
        if (RestaurantManager* m = self.get()) m->SuccessGetVisitorInfo(op);
      },
      [self](JsonOperation&) {
        if (RestaurantManager* m = self.get()) m->FailedGetVisitorInfo();
      },
      nullptr, 5.0f, {PostDeviceId, Global::deviceId})
      ->Start();
}

void RestaurantManager::SuccessGetVisitorInfo(JsonOperation& op) {
  std::shared_ptr<friend_records::FriendInfoJson> reply =
      op.GetJson<friend_records::FriendInfoJson>();
  // A reply that cannot be read, holds no friend or has a null first entry is treated like a
  // failed request, so the table still gets a guest.
  if (!reply || reply->friendInfo.empty() || !reply->friendInfo.front()) {
    FailedGetVisitorInfo();
    return;
  }
  const friend_records::FriendInfoDto& first = *reply->friendInfo.front();
  CreateNewOrder(first.GetFriendName(), first.GetIconId(), first.friendId);
}

void RestaurantManager::FailedGetVisitorInfo() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const NamePools& pools = VisitorNames(
      LocalizationCustom::GetLanguage(LocalizationCustom::LocalizeType::Normal) == "Japanese");
  // The pool's size is the upper bound passed, so the index runs from 0 to size - 1. In English,
  // "sunny" and "farm" give "sunnyfarm".
  std::string name(pools.first[size_t(engine::Random::Range(0, int(pools.first.size())))]);
  name.append(pools.second[size_t(engine::Random::Range(0, int(pools.second.size())))]);
  // Only kinds with a purchase value of 0 can come as made-up guests; if there are none, kind 1
  // comes.
  std::vector<int> kinds;
  for (const Mst_Cat& cat : owner->mst_catList)
    if (cat.purchase == 0) kinds.push_back(cat.id);
  const int kind = kinds.empty() ? 1 : kinds[size_t(engine::Random::Range(0, int(kinds.size())))];
  // User id 0 marks a guest without an account, which later hides the visit button.
  CreateNewOrder(name, kind, 0);
}

FurnitureManager* RestaurantManager::FirstWaitingTable() {
  while (!tableList.empty() && !tableList.front()) tableList.erase(tableList.begin());
  return tableList.empty() ? nullptr : tableList.front().get();
}

void RestaurantManager::CreateNewOrder(const std::string& visitorName, int hamsterId, int userId) {
  SaveData* owner = SaveData::instance();
  FurnitureManager* table = FirstWaitingTable();
  if (!owner || !table) return;
  // FirstWaitingTable has dropped the destroyed tables, so the front is the chosen one. It leaves
  // the queue even if no order results below, so it cannot hold up the others.
  tableList.erase(tableList.begin());
  // Takes the highest stored group plus one: groups 3 and 5 give 6, and no rows give 1.
  int groupId = 0;
  ORMAccess* access = owner->oRMAccess;
  if (access)
    for (const Tbl_User_Item& row : access->GetDataItemList(ORMAccess::CategoryType::Restaurant))
      groupId = std::max(groupId, row.item_id);
  groupId += 1;

  const SaveData::Level& level = owner->GetLevel();
  const int n =
      WeightString(level.currentLevel ? level.currentLevel->order_num_rate.value_or("") : "");
  std::vector<int> candidates = MenuRecipes(*owner);
  std::vector<Mst_Recipe> dishes;
  // Draws without putting back, so no menu slot is served twice. With 3, 5, 8 and two draws, index
  // 1 takes 5 and leaves 3 and 8 for the second. A recipe that is not found is removed too, so the
  // order can be shorter than planned.
  for (int k = std::min(n, int(candidates.size())); k > 0; --k) {
    const int at = engine::Random::Range(0, int(candidates.size()));
    if (const Mst_Recipe* recipe = owner->GetRecipeFromId(candidates[size_t(at)]))
      dishes.push_back(*recipe);
    candidates.erase(candidates.begin() + at);
  }
  // Without a single dish there is no order, and the table is released as it is for an empty menu.
  if (dishes.empty()) {
    table->creatingRestaurant = false;
    return;
  }
  // The sorted position is stored as the dish's place. Dishes of equal cource_order go by id, so
  // the same set always comes out in the same order.
  std::stable_sort(dishes.begin(), dishes.end(), [](const Mst_Recipe& a, const Mst_Recipe& b) {
    return a.cource_order != b.cource_order ? a.cource_order < b.cource_order : a.id < b.id;
  });
  // The draw gives 0 to 99, and 0 to 4 win the cheese.
  const int cheese = engine::Random::Range(0, 100) < CheeseRate ? 1 : 0;
  // One floor gives index 0 and a chance of 300 in 1000; 14 floors give 13, held at 11, the last
  // entry, with 80 in 1000.
  const int f = owner->GetExtensionFloorCount(false) - 1;
  const int index = f < 0 ? 0 : std::min(f, 11);
  // The crop itself is drawn only when the first draw succeeds. A 0 means no crop, and OpenReady
  // tests for that.
  const int crop =
      engine::Random::Range(0, 1000) < expandDropRate[size_t(index)] ? WeightString(ExpandRate) : 0;

  std::vector<Tbl_User_Item> rows;
  std::vector<SaveData::RestaurantItem> courses;
  for (size_t i = 0; i < dishes.size(); ++i) {
    // The fields go in by position. The rows of one order differ only in the place i, the dish and
    // its eating time; visitor, cheese and crop are repeated in each.
    rows.emplace_back(int(ORMAccess::CategoryType::Restaurant), groupId, 0, table->itemNo,
                      table->identityNo, int(i), hamsterId, dishes[i].item_id, 0,
                      dishes[i].eat_time, cheese, crop, userId, visitorName);
    const Tbl_User_Item& r = rows.back();
    // Built from the row just added, so the order in memory starts with the same values as the
    // stored one.
    courses.emplace_back(r.item_id, r.use_flag, r.state01, r.state02, r.state03, r.state04,
                         r.state05, r.state06, r.state07, r.state08, r.state09, r.state10, r.name);
  }
  if (access) access->InsertItemList(rows);
  auto order = std::make_shared<SaveData::RestaurantOrder>(std::move(courses));
  owner->AddRestaurantOrder(order);
  // The save data and the table share this one object, so a change made through either is seen by
  // both.
  table->SetRestaurantOrder(order);
}

// ---- the ready window

void RestaurantManager::ShowReward(std::array<engine::Ref<engine::GameObject>, 4>& objects,
                                   std::array<engine::Ref<engine::ui::Label>, 4>& labels, int slot,
                                   bool shown, const std::string& text) {
  // The slot must be 0 to 3. A hidden slot keeps its old text.
  Show(objects[size_t(slot)], shown);
  if (shown && labels[size_t(slot)]) labels[size_t(slot)]->set_text(text);
}

void RestaurantManager::OpenReady(FurnitureManager* table) {
  SaveData* owner = SaveData::instance();
  // While one table is held, a touch on another does nothing; CloseReady lets go of it.
  if (currentFurnitureManager || !table || !table->restaurantOrder() || !owner) return;
  const SaveData::RestaurantOrder& order = *table->restaurantOrder();
  currentFurnitureManager = table;
  Play(MainManager::Sound("TouchSound"));
  if (readyNameLabel) readyNameLabel->set_text(order.GetName());
  Show(readyVisitButton, order.userId > 0 && FriendManager::CheckFriendLevel());
  bool allInStock = true;
  int coins = 0, exp = 0;
  for (size_t i = 0; i < order.restaurantItemList.size(); ++i) {
    const int food = order.restaurantItemList[i].foodId;
    if (i < restaurantItems.size() && restaurantItems[i]) {
      restaurantItems[i]->gameObject()->SetActive(true);
      // Initialize stands left of && on purpose: it must run for each dish, even after one was out
      // of stock, or the later rows would keep old contents.
      allInStock = restaurantItems[i]->Initialize(food) && allInStock;
    } else {
      // A dish without a row of its own still counts towards the stock check.
      allInStock = owner->GetItemCityNumFromItemId(food) > 0 && allInStock;
    }
    if (const Mst_Recipe* recipe = owner->GetRecipeFromItemId(food)) {
      coins += recipe->reward_coin;
      exp += recipe->reward_user_exp;
    }
  }
  Show(feedButton, allInStock);
  // The same rows serve every order: with four rows and two dishes, rows 2 and 3 are hidden. This
  // comes before the grid is laid out again.
  for (size_t i = order.restaurantItemList.size(); i < restaurantItems.size(); ++i)
    if (restaurantItems[i]) restaurantItems[i]->gameObject()->SetActive(false);
  if (itemGrid) itemGrid->Reposition();
  ShowReward(readyRewardObjects, readyRewardLabels, 0, true, "x" + std::to_string(coins));
  ShowReward(readyRewardObjects, readyRewardLabels, 1, true, "x" + std::to_string(exp));
  ShowReward(readyRewardObjects, readyRewardLabels, 2, order.cheese > 0,
             "x" + std::to_string(order.cheese));
  // expand holds the crop's item id, not an amount, so the text is fixed and the id picks the
  // picture below.
  ShowReward(readyRewardObjects, readyRewardLabels, 3, order.expand > 0, "x1");
  if (order.expand > 0 && readyExpandSprite)
    readyExpandSprite->set_spriteName("item_" + std::to_string(order.expand));
  if (readyAnimalSprite)
    readyAnimalSprite->set_spriteName("chara_" + std::to_string(order.hamsterId) + "_1");
  if (readyRewardGrid) readyRewardGrid->Reposition();
  if (readyWindow) readyWindow->Open();
  visitorId = order.userId;
  CityTutorial::SetData(Place::TableHelp, false);
}

// Relies on OpenReady showing feedButton only when every dish is in stock.
void RestaurantManager::ClickFeed() {
  SaveData* owner = SaveData::instance();
  FurnitureManager* table = currentFurnitureManager.get();
  if (!owner || !table || !table->restaurantOrder()) return;
  SaveData::RestaurantOrder& order = *table->restaurantOrder();
  for (const SaveData::RestaurantItem& dish : order.restaurantItemList)
    owner->AddItemCityFromItemId(dish.foodId, -1, true);
  for (SaveData::RestaurantItem& dish : order.restaurantItemList) {
    const Mst_Recipe* recipe = owner->GetRecipeFromItemId(dish.foodId);
    // The eating time is read from the recipe again, and a dish without a recipe gets 0. This has
    // to precede the save below, so the stored order has the new times.
    dish.restTime = dish.maxTime = recipe ? float(recipe->eat_time) : 0;
  }
  order.Initialize();
  order.SaveRestaurantOrder();
  table->StartEat();
  DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::RestaurantOrder, 1);
  // Releases the table, so it comes after the last use of the current order.
  CloseReady();
  CityTutorial::SetData(Place::SkipTable, false);
  Play(MainManager::Sound("Serve"));
}

void RestaurantManager::CloseReady() {
  if (readyWindow) readyWindow->Close();
  currentFurnitureManager = nullptr;
  visitorId = 0;
}

void RestaurantManager::Visit() {
  if (visitorId > 0) PostManager::VisitFromUserId(visitorId);
}

// Closes the ready window and looks for the first stored kitchen whose building cooks the dish's
// category; that kitchen alone decides what opens.
void RestaurantManager::ClickGoButton(int foodId) {
  SaveData* owner = SaveData::instance();
  const Mst_Recipe* recipe = owner ? owner->GetRecipeFromItemId(foodId) : nullptr;
  // Checked before closing, so a food without a recipe leaves the ready window as it is.
  if (!recipe) return;
  CloseReady();
  const restaurant_links::Steps& links = restaurant_links::Hooks();
  if (!owner->oRMAccess) return;
  const std::vector<Tbl_User_Item> kitchens =
      owner->oRMAccess->GetDataItemList(ORMAccess::CategoryType::Kitchen);
  if (kitchens.empty()) return;
  for (const Tbl_User_Item& row : kitchens) {
    const Mst_Building* building =
        owner->GetMstBuilding(ORMAccessMst::BuildingCategory::kitchen, row.item_id);
    if (!building || building->recipe_category != recipe->category) continue;
    if (!owner->CheckExistBuildingItem(ORMAccess::CategoryType::Kitchen, row.item_id)) {
      if (links.openBoxWindow) links.openBoxWindow(int(BuyDiamondWindow::Category::Kitchen), 1);
      return;
    }
    // The recipe window opens only for a kitchen whose state09 is 0, but the camera moves to the
    // kitchen in either case.
    if (row.state09 == 0 && links.openRecipeWindow) links.openRecipeWindow(row);
    if (links.moveRecipeCamera) links.moveRecipeCamera(row.item_id);
    return;
  }
  // Reached when there are kitchens but none cooks this category, so the shop is offered.
  if (links.openShopWindow) links.openShopWindow(int(BuyDiamondWindow::Category::Kitchen), 1);
}

// Buttons find these methods by text, so the names must match the callbacks. ClickGoButton is not
// listed: it takes a food id and is called directly by the dish row.
const engine::MethodTable* RestaurantManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("ClickFeed", &RestaurantManager::ClickFeed),
          engine::Method("CloseReady", &RestaurantManager::CloseReady),
          engine::Method("Visit", &RestaurantManager::Visit),
          engine::Method("OpenResultComplete", &RestaurantManager::OpenResultComplete),
          engine::Method("CloseResult", &RestaurantManager::CloseResult),
          engine::Method("RecipeWindowClosed", &RestaurantManager::RecipeWindowClosed),
      });
  return &table;
}
