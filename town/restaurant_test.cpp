// The restaurant's tables: a visitor asked for and given to the tables in
// request order, the order drawn from the menu, the ready window and
// serving, and the table's states frame by frame.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "framework/global.h"
#include "net/scripted_server.h"
#include "shell/localization_custom.h"
#include "town/building_fixture.h"
#include "town/building_templates.h"
#include "town/city_level_up_manager.h"
#include "town/furniture_animation.h"
#include "town/recipe_cook_level.h"
#include "town/restaurant_item.h"
#include "town/restaurant_links.h"
#include "town/restaurant_manager.h"

namespace {

using Category = ORMAccessMst::MstItemCategory;

// Puts a real RestaurantManager on top of the building fixture, which supplies the save data, the
// database and the scripted server. Visitor pictures are not drawn: a hook notes the kind and the
// motions asked for, and the tests read those.
class RestaurantTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    building_templates::RegisterAnimations({});
    Global::deviceId = "dev-1";
    LocalizationCustom::SetLanguage("English", LocalizationCustom::LocalizeType::Normal);
    Levels({{1, 0, 1, 1, 1}});
    // The text pairs a dish count with its weight, so "1_1" means one dish every time and "3_1"
    // three. The tests overwrite it when they need other counts.
    owner->userLevelList[0].order_num_rate = "1_1";
    owner->mstItemList.clear();
    for (int id : {1, 2, 3}) {
      Mst_Item item;
      item.id = id;
      item.category = int(Category::food);
      item.name = "food" + std::to_string(id);
      owner->mstItemList.push_back(item);
    }
    owner->LoadMstItemList();
    // The text is emptied before the lists are loaded, so a test starts without dishes in stock.
    owner->data.cityFood = "";
    owner->LoadItemCityList();
    // Recipe 1 is a main course, 2 a starter, 3 a main course too.
    owner->mstRecipeList = {Recipe(1, 1, 20, 2), Recipe(2, 2, 30, 1), Recipe(3, 3, 40, 2)};
    // Menu slots hold recipe ids and 0 is an empty slot; by default recipe 1 alone can be ordered.
    Menu({1, 0, 0, 0});
    owner->mst_catList.clear();
    // Kind 2 is the one for sale, so a made-up visitor can be kind 1 or 3.
    for (auto [id, purchase] : {std::pair{1, 0}, {2, 1}, {3, 0}}) {
      Mst_Cat cat;
      cat.id = id;
      cat.purchase = purchase;
      owner->mst_catList.push_back(cat);
    }
    restaurant = engine::GameObject::Create("Restaurant")->AddComponent<RestaurantManager>();
    // Stands in for the drawing of the visitor and records what it was asked to show.
    restaurant_links::Hooks().visitorSprite = [this](engine::SpriteRenderer*, int kind,
                                                     int motion) {
      shownKind = kind;
      motions.push_back(motion);
    };
    Step();
  }
  void TearDown() override {
    Global::deviceId.clear();
    BuildingTest::TearDown();
  }
  // The figures follow from the id, so sums are easy to check: recipes 1, 2 and 3 together pay 100
  // + 200 + 300 = 600 coins and 1 + 2 + 3 = 6 experience, and cool for 10 + 20 + 30 = 60 s.
  static Mst_Recipe Recipe(int id, int item, int eat, int course) {
    Mst_Recipe r;
    r.id = id;
    r.item_id = item;
    r.eat_time = eat;
    r.cool_time = 10 * id;
    r.cource_order = course;
    r.reward_coin = 100 * id;
    r.reward_user_exp = id;
    return r;
  }
  void Menu(std::vector<int> slots) { owner->SetItemCityList(Category::menu, std::move(slots)); }
  // A cooled table with its parts for the food and the flag.
  FurnitureManager* Table(int identity) {
    // The table's master record is shared, so it is made with the first table and found again by
    // the later ones.
    if (!owner->GetMstBuilding(BC::table, 2)) Master(BC::table, 2);
    Row(Cat::Table, 2, identity, 0, 39, 20 + identity);
    // No time is left on the timer, so the table counts as cooled and asks for a visitor as soon
    // as it is stepped.
    owner->AddBuildingItem(Cat::Table, 2, identity, 0, 0, 0, 0);
    FurnitureManager* f = MakeBuilding(Cat::Table, BC::table, 2, identity);
    auto* anim = engine::GameObject::Create("Animation")->AddComponent<FurnitureAnimation>();
    anim->hamsterSprite =
        engine::GameObject::Create("Visitor")->AddComponent<engine::SpriteRenderer>();
    anim->foodSprite = engine::GameObject::Create("Food")->AddComponent<engine::SpriteRenderer>();
    f->furnitureAnimation = anim;
    f->needFlagObject = engine::GameObject::Create("NeedFlag");
    f->needFlagSprite = f->needFlagObject->AddComponent<engine::SpriteRenderer>();
    f->SetUseItem(false);
    return f;
  }
  // A GetVisitor reply with one friend in it. The friendId ends up as the order's userId and the
  // iconId as its hamsterId. The name is pasted in as it is, so it must not need escaping.
  std::string FriendReply(int id, const std::string& name, int icon) {
    return R"({"friendPoint":0,"visitedFlag":0,"receiveReward":0,"int1":0,"int2":0,)"
           R"("friendInfo":[{"friendId":)" +
           std::to_string(id) + R"(,"friendName":")" + name + R"(","iconId":)" +
           std::to_string(icon) + R"(,"isFriend":1,"isVisit":0}]})";
  }
  // The visitor requests not answered yet, oldest first.
  std::vector<std::shared_ptr<net::ScriptedRequest>> Pending() {
    std::vector<std::shared_ptr<net::ScriptedRequest>> list;
    // The server keeps answered requests in its list too, so those are filtered out. The result is
    // a snapshot: a request answered later stays in it.
    for (const auto& r : server->sent)
      if (r->url.ends_with("/Friend/GetVisitor") && !r->isDone()) list.push_back(r);
    return list;
  }
  // Tables 0 and 1, asking in that order.
  std::pair<FurnitureManager*, FurnitureManager*> TwoWaiting() {
    FurnitureManager* a = Table(0);
    // Stepping between the two makes table 0 ask before table 1 exists, which fixes the order of
    // the requests.
    Step();
    FurnitureManager* b = Table(1);
    Step(2);
    return {a, b};
  }
  // Counts answered requests as well, so it shows whether a table has asked again.
  size_t Asked() { return SentTo("/Friend/GetVisitor").size(); }
  // Answers a request and lets the client sort it.
  void Reply(const std::shared_ptr<net::ScriptedRequest>& r, const std::string& text) {
    r->Reply(text);
    Step(2);
  }
  std::vector<Tbl_User_Item> OrderRows() { return access->GetDataItemList(Cat::Restaurant); }
  // The pool names a made-up visitor can have.
  static std::set<std::string> EnglishNames() {
    // Every first part joined with every second part, as a made-up name may be any such pair.
    std::set<std::string> names;
    const auto& pools = RestaurantManager::VisitorNames(false);
    for (auto a : pools.first)
      for (auto b : pools.second) names.insert(std::string(a) + std::string(b));
    return names;
  }

  // An order drawn straight from CreateNewOrder for the table.
  std::shared_ptr<SaveData::RestaurantOrder> Draw(FurnitureManager* t) {
    // The old order is taken off first, so that what is returned comes from this draw.
    t->set_restaurantOrder(nullptr);
    // CreateNewOrder gives its order to a table waiting in tableList, so the table is put there by
    // hand. User id 0 marks the guest as made up.
    restaurant->tableList.emplace_back(t);
    restaurant->CreateNewOrder("Guest", 3, 0);
    return t->restaurantOrder();
  }
  FurnitureManager* Idle() {
    FurnitureManager* t = Table(0);
    t->creatingRestaurant = true;  // keeps the table from asking itself
    return t;
  }
  // The ready window with three dish rows and the reward slots.
  void ReadyWindow() {
    restaurant->readyWindow = engine::GameObject::Create("Ready")->AddComponent<MessageWindow>();
    restaurant->feedButton = engine::GameObject::Create("Feed");
    restaurant->readyVisitButton = engine::GameObject::Create("Visit");
    // Three dish rows and four reward slots, as in the real scene, but without the parts these
    // tests do not look at.
    for (int i = 0; i < 3; ++i) {
      auto* row = engine::GameObject::Create("Dish")->AddComponent<RestaurantItem>();
      row->restaurantManager = restaurant;
      row->goButton = engine::GameObject::Create("Go");
      row->boxObject = engine::GameObject::Create("Box");
      row->volumeLabel = engine::GameObject::Create("Volume")->AddComponent<engine::ui::Label>();
      restaurant->restaurantItems.emplace_back(row);
    }
    for (int i = 0; i < 4; ++i) {
      restaurant->readyRewardObjects[size_t(i)] = engine::GameObject::Create("Reward");
      restaurant->readyRewardLabels[size_t(i)] =
          engine::GameObject::Create("Label")->AddComponent<engine::ui::Label>();
    }
    Step();
  }

  RestaurantManager* restaurant = nullptr;
  // The kind last passed to the visitorSprite hook.
  int shownKind = 0;
  // The motions passed to the hook, oldest first. The list keeps growing, so a test clears it
  // before it checks a new phase from the front.
  std::vector<int> motions;
};

// Pins the sizes and some end entries of the name pools, so that a lost or added entry shows up.
TEST_F(RestaurantTest, NamePoolsHoldTheirEntries) {
  const auto& jp = RestaurantManager::VisitorNames(true);
  const auto& en = RestaurantManager::VisitorNames(false);
  EXPECT_EQ(jp.first.size(), 16u);
  EXPECT_EQ(jp.second.size(), 15u);
  EXPECT_EQ(en.first.size(), 18u);
  EXPECT_EQ(en.second.size(), 11u);
  EXPECT_EQ(jp.first.front(), "みぃ");
  EXPECT_EQ(jp.second.back(), "村");
  EXPECT_EQ(en.first.back(), "green");
  EXPECT_EQ(en.second.front(), "topia");
}

// Follows one table through its whole cycle: ask, wait, eat, smile, get angry, finish, pay, cool
// and ask again. The steps build on each other, so the times below are counted from where the step
// before left off.
TEST_F(RestaurantTest, FriendVisitorOrdersAndTheTableRunsItsCycle) {
  FurnitureManager* t = Table(0);
  Step(3);
  ASSERT_EQ(Asked(), 1u) << "one request while it waits";
  EXPECT_EQ(SentTo("/Friend/GetVisitor")[0], "deviceId=dev-1");
  EXPECT_FLOAT_EQ(Pending()[0]->timeout, 5);
  Reply(Pending()[0], FriendReply(7, "Mina", 5));
  ASSERT_TRUE(t->restaurantOrder());
  const SaveData::RestaurantOrder& order = *t->restaurantOrder();
  EXPECT_EQ(order.GetName(), "Mina");
  EXPECT_EQ(order.hamsterId, 5);
  EXPECT_EQ(order.userId, 7);
  EXPECT_FALSE(t->creatingRestaurant);
  const auto rows = OrderRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].item_id, 1);
  EXPECT_EQ(rows[0].state01, 2);
  EXPECT_EQ(rows[0].state05, 1);
  // state06 holds the total time, which is 0 until the dish is served, and state07 the 20 s that
  // recipe 1 takes to eat. Serving sets state06 to 20 as well.
  EXPECT_EQ(rows[0].state06, 0);
  EXPECT_EQ(rows[0].state07, 20);
  EXPECT_EQ(rows[0].state10, 7);
  EXPECT_EQ(rows[0].name, "Mina");

  // Wait: the flag asks for the dish.
  Step();
  EXPECT_EQ(t->lastAnimState, "Wait");
  EXPECT_TRUE(t->needFlagObject->activeSelf());
  EXPECT_EQ(t->needFlagSprite->spriteName(), "Sprite/Flag/item_1");
  EXPECT_EQ(motions.back(), 1);
  EXPECT_EQ(shownKind, 5);

  // Served: one dish of stock goes, the visitor eats.
  owner->AddItemCityFromItemId(1, 2, true);
  // With an order waiting, the tap opens the ready window, which claims the table and notes the
  // visitor's id.
  t->FurnitureTap();
  EXPECT_EQ(restaurant->currentFurnitureManager.get(), t);
  EXPECT_EQ(restaurant->visitorId, 7);
  restaurant->ClickFeed();
  EXPECT_EQ(owner->GetItemCityNumFromItemId(1), 1);
  EXPECT_FALSE(restaurant->currentFurnitureManager);
  EXPECT_FLOAT_EQ(t->restaurantOrder()->totalTime, 20);
  EXPECT_EQ(access->GetDataItemList(Cat::Restaurant)[0].state06, 20);
  // Cleared so that the front entry is the first eating motion.
  motions.clear();
  Step();
  EXPECT_EQ(t->lastAnimState, "Eat");
  EXPECT_FALSE(t->needFlagObject->activeSelf());
  EXPECT_EQ(t->furnitureAnimation->foodSprite->spriteName(), "Sprite/Flag/item_1");
  // The two eating motions take turns every quarter second.
  StepSeconds(0.3f);
  EXPECT_EQ(motions.front(), 8);
  EXPECT_EQ(motions.back(), 9);

  // Two strokes smile; the third makes the visitor angry for 3 s.
  t->FurnitureTap();
  Step();
  EXPECT_TRUE(motions.back() == 25 || motions.back() == 26);
  t->FurnitureTap();  // ignored while smiling
  // The tap during the smile was not counted. Waiting 1.6 s lets the smile pass before the next
  // stroke.
  EXPECT_EQ(t->restaurantStokeCount, 1);
  StepSeconds(1.6f);
  t->FurnitureTap();
  StepSeconds(1.6f);
  t->FurnitureTap();
  // The third counted stroke starts the count over and sets the anger going.
  EXPECT_EQ(t->restaurantStokeCount, 0);
  EXPECT_FLOAT_EQ(t->restaurantOrder()->angryTime, 3);
  const float rest = t->restaurantOrder()->restTime;
  Step();
  EXPECT_EQ(t->lastAnimState, "Angry");
  EXPECT_EQ(motions.back(), 20);
  t->FurnitureTap();  // ignored while angry
  // One step and 2.5 s are still short of the 3 s of anger, so the eating time must not have
  // moved. The next 0.6 s go past it, and eating goes on.
  StepSeconds(2.5f);
  EXPECT_FLOAT_EQ(t->restaurantOrder()->restTime, rest) << "eating waits";
  StepSeconds(0.6f);
  EXPECT_EQ(t->lastAnimState, "Eat");
  EXPECT_LT(t->restaurantOrder()->restTime, rest);

  // Recipe 1 takes 20 s and some of them have already been eaten, so this is enough to finish.
  StepSeconds(20);
  EXPECT_EQ(t->lastAnimState, "Finish");
  EXPECT_EQ(motions.back(), 14);
  t->FurnitureTap();
  EXPECT_EQ(restaurant->currentFurnitureManager.get(), t) << "the result";
  // The tap pays at once: the order leaves the table when the result opens, not when it is closed.
  EXPECT_FALSE(t->restaurantOrder());
  EXPECT_FLOAT_EQ(t->buildingItem->restTime, 10) << "recipe 1 cools for 10 s";
  Step();
  EXPECT_EQ(t->lastAnimState, "Cool");
  restaurant->CloseResult();
  // The timer holds 10 s. After 9.5 s the table is still cooling, and one more second takes it
  // past the end.
  StepSeconds(9.5f);
  EXPECT_EQ(Asked(), 1u) << "still cooling";
  StepSeconds(1);
  EXPECT_EQ(Asked(), 2u) << "the next visitor";
}

// A reply is not tied to the table that asked. Whichever reply comes first goes to the table that
// has waited longest, so "Fast" sits at table 0 although table 1 sent that request.
TEST_F(RestaurantTest, RepliesGoToTheTablesInRequestOrder) {
  auto [a, b] = TwoWaiting();
  auto pending = Pending();
  ASSERT_EQ(pending.size(), 2u);
  // The second request is answered first; its visitor sits at the first table.
  Reply(pending[1], FriendReply(12, "Fast", 4));
  ASSERT_TRUE(a->restaurantOrder());
  EXPECT_FALSE(b->restaurantOrder());
  Reply(pending[0], FriendReply(11, "Slow", 3));
  ASSERT_TRUE(b->restaurantOrder());
  EXPECT_EQ(a->restaurantOrder()->GetName(), "Fast");
  EXPECT_EQ(b->restaurantOrder()->GetName(), "Slow");
  EXPECT_EQ(a->restaurantOrder()->buildingIdentity, 0);
  EXPECT_EQ(b->restaurantOrder()->buildingIdentity, 1);
  // Group ids are handed out as the orders are made, one after the other.
  EXPECT_EQ(b->restaurantOrder()->groupId, a->restaurantOrder()->groupId + 1);
}

// A table destroyed while it waits is skipped, and its reply serves the next in line. That leaves
// one reply too many, which must not create an order.
TEST_F(RestaurantTest, ABoxedTablesReplyGoesToTheNextOne) {
  auto [a, b] = TwoWaiting();
  auto pending = Pending();
  ASSERT_EQ(pending.size(), 2u);
  engine::Destroy(a->gameObject());
  Step();
  Reply(pending[0], FriendReply(12, "Bea", 4));
  ASSERT_TRUE(b->restaurantOrder());
  EXPECT_EQ(b->restaurantOrder()->GetName(), "Bea");
  EXPECT_TRUE(restaurant->tableList.empty());
  Reply(pending[1], FriendReply(13, "Late", 4));
  ASSERT_EQ(OrderRows().size(), 1u) << "the second reply finds no table";
  // The one row belongs to table 1, the table that was left.
  EXPECT_EQ(OrderRows()[0].state02, 1);
}

// A failed request, a reply without friends and an unreadable reply have to end alike: the table
// gets a guest with a pooled name, no user id and a kind that is not for sale.
TEST_F(RestaurantTest, FailuresAndEmptyRepliesMakeUpAVisitor) {
  struct Case {
    const char* what;
    bool fail;
    std::string body;
  } cases[] = {
      {"server error", true, ""},
      {"nobody", false, R"({"friendPoint":0,"friendInfo":[]})"},
      {"unreadable", false, "not json"},
  };
  const std::set<std::string> names = EnglishNames();
  int identity = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new table for each case. The earlier ones already have their guest and do not ask again,
    // which is why exactly one request is pending.
    FurnitureManager* t = Table(identity++);
    Step(2);
    ASSERT_EQ(Pending().size(), 1u);
    if (c.fail) {
      Pending()[0]->Fail("offline");
      Step(2);
    } else {
      Reply(Pending()[0], c.body);
    }
    ASSERT_TRUE(t->restaurantOrder());
    const SaveData::RestaurantOrder& o = *t->restaurantOrder();
    EXPECT_TRUE(names.count(o.GetName())) << o.GetName();
    EXPECT_EQ(o.userId, 0);
    EXPECT_TRUE(o.hamsterId == 1 || o.hamsterId == 3) << "a kind not for sale";
  }
}

// The failure handler is called directly, with the table put in the waiting list by hand. The
// table has not been stepped yet, so no request of its own gets in the way.
TEST_F(RestaurantTest, JapaneseMadeUpNamesComeFromTheJapanesePools) {
  LocalizationCustom::SetLanguage("Japanese", LocalizationCustom::LocalizeType::Normal);
  FurnitureManager* t = Table(0);
  restaurant->tableList.emplace_back(t);
  restaurant->FailedGetVisitorInfo();
  ASSERT_TRUE(t->restaurantOrder());
  std::set<std::string> names;
  const auto& pools = RestaurantManager::VisitorNames(true);
  for (auto a : pools.first)
    for (auto b : pools.second) names.insert(std::string(a) + std::string(b));
  EXPECT_TRUE(names.count(t->restaurantOrder()->GetName()));
}

// The level may ask for two dishes while the menu offers one; the order then has one. Weights that
// are all 0 choose no count, and the order still gets one dish.
TEST_F(RestaurantTest, DishCountIsCappedByTheMenuAndAtLeastOne) {
  engine::Random::Seed(1);
  FurnitureManager* t = Idle();
  owner->userLevelList[0].order_num_rate = "2_1";
  auto one = Draw(t);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->restaurantItemList.size(), 1u) << "one dish on the menu";
  Menu({1, 2, 3, 0});
  owner->userLevelList[0].order_num_rate = "2_0,3_0";
  for (int k = 0; k < 20; ++k) EXPECT_EQ(Draw(t)->restaurantItemList.size(), 1u);
}

// The menu is given as 3, 1, 2 to show that neither its order nor the order of the draw decides
// how the dishes are served.
TEST_F(RestaurantTest, DishesAreDistinctAndInCourseOrder) {
  engine::Random::Seed(2);
  FurnitureManager* t = Idle();
  Menu({3, 1, 2, 0});
  owner->userLevelList[0].order_num_rate = "3_1";
  for (int k = 0; k < 10; ++k) {
    auto o = Draw(t);
    ASSERT_EQ(o->restaurantItemList.size(), 3u);
    // Course 1 (recipe 2) first, then course 2 by recipe id.
    EXPECT_EQ(o->restaurantItemList[0].foodId, 2);
    EXPECT_EQ(o->restaurantItemList[1].foodId, 1);
    EXPECT_EQ(o->restaurantItemList[2].foodId, 3);
    // The eating times 20, 30 and 40 s add up. The total stays 0 because the order has not been
    // served.
    EXPECT_FLOAT_EQ(o->restTime, 90);
    EXPECT_FLOAT_EQ(o->totalTime, 0);
  }
  // Two out of three dishes leaves room for a repeat, so thirty draws check that the same dish is
  // not picked twice.
  owner->userLevelList[0].order_num_rate = "2_1";
  for (int k = 0; k < 30; ++k) {
    auto o = Draw(t);
    ASSERT_EQ(o->restaurantItemList.size(), 2u);
    EXPECT_NE(o->restaurantItemList[0].foodId, o->restaurantItemList[1].foodId);
  }
}

// A history row with group id 7 makes the next order 8, and the one after it 9. Counting from the
// open orders alone would use old ids again.
TEST_F(RestaurantTest, GroupIdFollowsTheHistory) {
  access->InsertDataItem(Cat::Restaurant, 7, 3, 2, 0, 0, 0, 1, 20, 0, 0, 0, 0, "Old");
  FurnitureManager* t = Idle();
  auto o = Draw(t);
  EXPECT_EQ(o->groupId, 8);
  EXPECT_EQ(Draw(t)->groupId, 9);
}

// Draws 2000 orders per case and compares the share of crops with the expected rate: 0.3 with one
// floor or none released, 0.08 with eleven. Of the crops about three quarters should be crop 1,
// the rest crop 2.
TEST_F(RestaurantTest, CropChanceFollowsTheReleasedFloors) {
  FurnitureManager* t = Idle();
  struct Case {
    const char* floors;
    double rate;
  } cases[] = {{"1", 0.300}, {"1,2,3,4,5,6,7,8,9,10,11", 0.080}, {"", 0.300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floors);
    owner->data.extensionFloor = c.floors;
    // The fixed seed makes the counts repeatable. The tolerances are a bit over twice the standard
    // deviation, which is about 0.01 for a rate of 0.3 over 2000 draws.
    engine::Random::Seed(3);
    int crops = 0, ones = 0;
    const int draws = 2000;
    for (int k = 0; k < draws; ++k) {
      // Without the history each draw costs the same.
      access->DeleteUserItem();
      owner->restaurantOrderList.clear();
      auto o = Draw(t);
      if (o->expand > 0) ++crops;
      if (o->expand == 1) ++ones;
      EXPECT_TRUE(o->expand == 0 || o->expand == 1 || o->expand == 2);
      // The order's crop is also stored on its first dish, which is where the payment reads it.
      EXPECT_EQ(o->expand, o->restaurantItemList[0].rewardExpand);
    }
    EXPECT_NEAR(double(crops) / draws, c.rate, 0.025);
    // max keeps the division valid if no crop came at all.
    EXPECT_NEAR(double(ones) / std::max(crops, 1), 0.75, 0.08);
  }
}

// A seed under which the cheese draw of an order, after the draws of the dish
// count ("1_1") and of the one dish on the menu, gives `draw`; 0 when none
// of the first seeds does.
uint64_t SeedForCheeseDraw(int draw) {
  // The search starts at 1 because 0 is the answer for "not found".
  for (uint64_t seed = 1; seed < 100000; ++seed) {
    // Repeats the random calls of CreateNewOrder in their order: two draws from a range of one,
    // then the cheese draw from 0 to 99. If the order's draws change, these lines have to change
    // with them.
    engine::Random::Seed(seed);
    engine::Random::Range(0, 1);
    engine::Random::Range(0, 1);
    if (engine::Random::Range(0, 100) == draw) return seed;
  }
  return 0;
}

// Tests both sides of the limit: draw 4 still gives a cheese and draw 5 does not, with 0 and 99 as
// the ends of the range.
TEST_F(RestaurantTest, CheeseComesWithADrawBelowFive) {
  FurnitureManager* t = Idle();
  struct Case {
    int draw, cheese;
  } cases[] = {{0, 1}, {4, 1}, {5, 0}, {99, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    const uint64_t seed = SeedForCheeseDraw(c.draw);
    ASSERT_NE(seed, 0u);
    engine::Random::Seed(seed);
    auto o = Draw(t);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->cheese, c.cheese);
    EXPECT_EQ(o->restaurantItemList[0].rewardCheese, c.cheese);
  }
}

// With nothing on the menu the table sends no request. A reply that arrives all the same makes no
// order, yet it still takes the table off the waiting list.
TEST_F(RestaurantTest, AnEmptyMenuAsksForNobody) {
  Menu({0, 0, 0, 0});
  FurnitureManager* t = Table(0);
  Step(5);
  EXPECT_EQ(Asked(), 0u);
  EXPECT_FALSE(t->restaurantOrder());
  EXPECT_FALSE(t->creatingRestaurant);
  // A reply finding nothing on the menu makes no rows.
  restaurant->tableList.emplace_back(t);
  restaurant->CreateNewOrder("Guest", 1, 0);
  EXPECT_TRUE(OrderRows().empty());
  EXPECT_FALSE(t->restaurantOrder());
  EXPECT_TRUE(restaurant->tableList.empty());
}

// The order needs foods 2 and 1 while only food 1 is in stock, so the serve button is hidden and
// the missing dish shows its go button. Once food 2 is added the order can be served.
TEST_F(RestaurantTest, ServingWaitsForEveryDishInStock) {
  ReadyWindow();
  Menu({1, 2, 0, 0});
  owner->userLevelList[0].order_num_rate = "2_1";
  FurnitureManager* t = Idle();
  auto o = Draw(t);
  owner->AddItemCityFromItemId(1, 1, true);
  restaurant->OpenReady(t);
  EXPECT_FALSE(restaurant->feedButton->activeSelf());
  // Starter 2 first, then 1.
  EXPECT_TRUE(restaurant->restaurantItems[0]->goButton->activeSelf());
  EXPECT_FALSE(restaurant->restaurantItems[1]->goButton->activeSelf());
  EXPECT_EQ(restaurant->restaurantItems[1]->volumeLabel->text(), "1");
  EXPECT_FALSE(restaurant->restaurantItems[2]->gameObject()->activeSelf());
  // 100 + 200 coins for recipes 1 and 2, and 1 + 2 experience on the next line.
  EXPECT_EQ(restaurant->readyRewardLabels[0]->text(), "x300");
  EXPECT_EQ(restaurant->readyRewardLabels[1]->text(), "x3");
  EXPECT_FALSE(restaurant->readyVisitButton->activeSelf()) << "a made-up visitor";
  // A second table's window waits for this one.
  FurnitureManager* other = Table(1);
  restaurant->OpenReady(other);
  EXPECT_EQ(restaurant->currentFurnitureManager.get(), t);
  restaurant->CloseReady();
  owner->AddItemCityFromItemId(2, 1, true);
  restaurant->OpenReady(t);
  EXPECT_TRUE(restaurant->feedButton->activeSelf());
  restaurant->ClickFeed();
  // Serving takes one of each dish, which empties both stocks. The total time then becomes 30 + 20
  // = 50 s.
  EXPECT_EQ(owner->GetItemCityNumFromItemId(1), 0);
  EXPECT_EQ(owner->GetItemCityNumFromItemId(2), 0);
  EXPECT_FLOAT_EQ(o->totalTime, 50);
  EXPECT_FLOAT_EQ(o->restTime, 50);
  EXPECT_FLOAT_EQ(o->angryTime, 0);
}

// Goes through the places the go button can lead to, from no recipe at all to a placed kitchen.
// The hooks write down what would have been opened, so the checks compare texts.
TEST_F(RestaurantTest, GoButtonLeadsToTheDishesKitchen) {
  ReadyWindow();
  std::vector<std::string> asked;
  auto& links = restaurant_links::Hooks();
  links.openBoxWindow = [&](int c, int id) {
    asked.push_back("box " + std::to_string(c) + " " + std::to_string(id));
  };
  links.openShopWindow = [&](int c, int tab) {
    asked.push_back("shop " + std::to_string(c) + " " + std::to_string(tab));
  };
  links.openRecipeWindow = [&](const Tbl_User_Item& k) {
    asked.push_back("recipe " + std::to_string(k.item_id));
  };
  links.moveRecipeCamera = [&](int id) { asked.push_back("camera " + std::to_string(id)); };
  // Recipe 1 now needs a kitchen of recipe category 4.
  owner->mstRecipeList[0].category = 4;
  restaurant->ClickGoButton(999);
  EXPECT_TRUE(asked.empty()) << "no recipe";
  restaurant->ClickGoButton(1);
  EXPECT_TRUE(asked.empty()) << "no kitchen rows";
  // This kitchen cooks category 9. It gives the player a kitchen row, but not one that can make
  // the dish, so the button leads to the shop.
  Master(BC::kitchen, 30).recipe_category = 9;
  Row(Cat::Kitchen, 30, 0, 0, 10, 10);
  restaurant->ClickGoButton(1);
  EXPECT_EQ(asked, (std::vector<std::string>{"shop 42 1"})) << "no kitchen of the dish";
  asked.clear();
  // A kitchen of the right category that is owned but not placed leads to the box instead.
  Master(BC::kitchen, 31).recipe_category = 4;
  Row(Cat::Kitchen, 31, 0, int(ORMAccess::UseFlagType::Get), 0, 0);
  restaurant->ClickGoButton(1);
  EXPECT_EQ(asked, (std::vector<std::string>{"box 42 1"})) << "only in the box";
  asked.clear();
  // Placed and idle: its recipes, and the camera onto it.
  owner->AddBuildingItem(Cat::Kitchen, 31, 0, 0, 0, 0, 0);
  restaurant->ClickGoButton(1);
  EXPECT_EQ(asked, (std::vector<std::string>{"recipe 31", "camera 31"}));
}

// A finished order's result, with cook levels at 0, 10 and 30 experience.
class RestaurantResultTest : public RestaurantTest {
 protected:
  // Builds the result window's parts on top of the restaurant fixture and gives the recipes cook
  // experience: category 1 gets 5 + 7 = 12 from an order of all three, category 3 gets 2.
  void SetUp() override {
    RestaurantTest::SetUp();
    Levels({{1, 0, 1, 1, 1}, {2, 1000, 1, 1, 1}, {3, 3000, 1, 1, 1}});
    const int cook[] = {0, 10, 30};
    for (size_t i = 0; i < 3; ++i) {
      owner->userLevelList[i].cook_exp = cook[i];
      // All three levels ask for three dishes, so a level-up during a test does not change the
      // size of the next order.
      owner->userLevelList[i].order_num_rate = "3_1";
    }
    owner->data.cityCookExp = "";
    owner->data.cityRecipe = "";
    owner->LoadItemCityList();
    Menu({1, 2, 3, 0});
    owner->mstRecipeList[0].reward_exp = "1_5";
    owner->mstRecipeList[1].reward_exp = "1_7,3_2";
    owner->mstRecipeList[2].reward_exp = "";
    for (size_t i = 0; i < 6; ++i) {
      restaurant->addExpLabels[i] =
          engine::GameObject::Create("Add")->AddComponent<engine::ui::Label>();
      restaurant->cookExpLabels[i] =
          engine::GameObject::Create("Cook")->AddComponent<engine::ui::Label>();
      restaurant->cookExpGauges[i] =
          engine::GameObject::Create("Gauge")->AddComponent<engine::ui::SpriteWidget>();
      restaurant->levelUpObjects[i] = engine::GameObject::Create("LevelUp");
    }
    for (int i = 0; i < 4; ++i) {
      restaurant->resultRewardObjects[size_t(i)] = engine::GameObject::Create("Reward");
      restaurant->resultRewardLabels[size_t(i)] =
          engine::GameObject::Create("Label")->AddComponent<engine::ui::Label>();
    }
    restaurant->resultWindow = engine::GameObject::Create("Result")->AddComponent<MessageWindow>();
    // Starts closed, so that IsOpen tells whether OpenResult really opened it.
    restaurant->resultWindow->gameObject()->SetActive(false);
    restaurant->cityLevelUpManager =
        engine::GameObject::Create("LevelUp")->AddComponent<CityLevelUpManager>();
    Step();
  }
  // A served order of recipes 2, 1 and 3 (course order), eaten up.
  FurnitureManager* Finished() {
    FurnitureManager* t = Idle();
    auto o = Draw(t);
    // The dishes' time is set to 0 instead of stepping through the meal; Initialize then runs
    // again over the changed dishes.
    for (auto& dish : o->restaurantItemList) dish.maxTime = 10, dish.restTime = 0;
    o->Initialize();
    return t;
  }
  void Fortune(FortuneTellingType type) {
    owner->data.fortuneTellingType = int(type);
    owner->data.fortuneTellingTime = 100;
  }
  // Categories count from 1 and the list from 0.
  int Cook(int category) { return owner->GetItemCityList(Category::cookExp)[size_t(category - 1)]; }
};

// Three dishes pay 600, and 3 * 200 more under the fortune.
TEST_F(RestaurantResultTest, MoneyFortunePaysTwoHundredMorePerDish) {
  for (bool money : {false, true}) {
    SCOPED_TRACE(money);
    if (money) Fortune(FortuneTellingType::Money);
    const int before = owner->data.coinNum;
    FurnitureManager* t = Finished();
    restaurant->OpenResult(t);
    EXPECT_EQ(owner->data.coinNum - before, money ? 1200 : 600);
    EXPECT_EQ(restaurant->resultRewardLabels[0]->text(), money ? "x1200" : "x600");
    // Closing gives up the claim on the table. Without it the second pass would return from
    // OpenResult at once and pay nothing.
    restaurant->CloseResult();
  }
}

TEST_F(RestaurantResultTest, StudyFortuneAddsTwiceTheNeededLevel) {
  owner->mstRecipeList[0].need_level = "2_3";
  const int before = owner->data.trainingExp;
  FurnitureManager* t = Finished();
  // Set after the order is drawn: the fortune is read when the result opens.
  Fortune(FortuneTellingType::Study);
  restaurant->OpenResult(t);
  // 1 + 2 + 3 for the dishes, 2 x 3 for recipe 1's need.
  EXPECT_EQ(restaurant->resultRewardLabels[1]->text(), "x12");
  EXPECT_EQ(owner->data.trainingExp - before, 12);
}

// Checks the gains by category, then runs the animation. The experience is already paid when the
// window opens, while the labels still show the old values.
TEST_F(RestaurantResultTest, GainsGoToTheirCategoriesAndOnlyThoseShow) {
  FurnitureManager* t = Finished();
  restaurant->OpenResult(t);
  EXPECT_EQ(Cook(1), 12);
  EXPECT_EQ(Cook(3), 2);
  EXPECT_EQ(Cook(2), 0);
  const char* shown[] = {"+12", "", "+2", "", "", ""};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(restaurant->addExpLabels[i]->text(), shown[i]) << i;
  // The label starts from 0 of 10 points although 12 have been added.
  EXPECT_EQ(restaurant->cookExpLabels[0]->text(), "Lv.1  0/10");
  EXPECT_FLOAT_EQ(restaurant->addExpLabels[0]->color.a, 0);
  // The gains fade in, then the gauges run; category 1 passes level 2.
  restaurant->OpenResultComplete();
  // Long enough for the fade to finish, while the gauges have not yet reached the new level.
  StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(restaurant->addExpLabels[0]->color.a, 1);
  EXPECT_FALSE(restaurant->levelUpObjects[0]->activeSelf());
  StepSeconds(0.6f);
  EXPECT_TRUE(restaurant->levelUpObjects[0]->activeSelf()) << "restarted at the threshold";
  EXPECT_FALSE(restaurant->levelUpObjects[2]->activeSelf());
  // 12 points are past the 10 of level 2, so the label now counts towards the 30 of level 3.
  // Category 3 stays at level 1 with 2 of 10.
  EXPECT_EQ(restaurant->cookExpLabels[0]->text(), "Lv.2  12/30");
  EXPECT_EQ(restaurant->cookExpLabels[2]->text(), "Lv.1  2/10");
  EXPECT_FLOAT_EQ(restaurant->cookExpGauges[0]->fillAmount, 12.0f / 30);
}

// An older row with serial 4 is put in first, so the finished order must get 5. Its rows stay in
// the database as history while the list of open orders becomes empty.
TEST_F(RestaurantResultTest, TheOrderBecomesHistoryAndTheTableCools) {
  access->InsertDataItem(Cat::Restaurant, 1, 4, 2, 9, 0, 0, 1, 20, 0, 0, 0, 0, "Old");
  FurnitureManager* t = Finished();
  const int group = t->restaurantOrder()->groupId;
  restaurant->OpenResult(t);
  for (const Tbl_User_Item& row : OrderRows()) {
    if (row.item_id == group) {
      EXPECT_EQ(row.use_flag, 5) << "serial after 4";
    }
  }
  EXPECT_TRUE(owner->restaurantOrderList.empty());
  // 10 + 20 + 30 s of cooling for the three recipes.
  EXPECT_FLOAT_EQ(t->buildingItem->restTime, 60);
  EXPECT_FLOAT_EQ(t->buildingItem->maxTime, 60);
  EXPECT_TRUE(restaurant->resultWindow->IsOpen());
}

// After the order category 1 has 12 points, which is level 2, and category 3 has 2 points, which
// is level 1. Recipe 5 is therefore learned, and recipe 6 fails on its second need.
TEST_F(RestaurantResultTest, RecipesAreLearnedWhenEveryNamedLevelIsMet) {
  owner->mstRecipeList.push_back(Recipe(4, 3, 10, 3));
  owner->mstRecipeList.back().need_level = "9_5";  // no cook category: learned at once
  owner->mstRecipeList.push_back(Recipe(5, 3, 10, 3));
  owner->mstRecipeList.back().need_level = "1_2,3_1";
  owner->mstRecipeList.push_back(Recipe(6, 3, 10, 3));
  owner->mstRecipeList.back().need_level = "1_2,3_2";
  owner->LoadItemCityList();
  Menu({1, 2, 3, 0});
  std::vector<int> known = owner->GetItemCityList(Category::recipe);
  for (int& k : known) k = 0;
  // Recipes 1 to 3 are marked as known, so they must not turn up among the new ones.
  known[0] = known[1] = known[2] = 1;
  owner->SetItemCityList(Category::recipe, known);
  FurnitureManager* t = Finished();
  restaurant->OpenResult(t);
  std::vector<int> learned;
  for (const Mst_Recipe& r : restaurant->newRecipeList) learned.push_back(r.id);
  EXPECT_EQ(learned, (std::vector<int>{4, 5}));
  const std::vector<int> after = owner->GetItemCityList(Category::recipe);
  // -1 marks a recipe that has just been learned, as against 1 for one known before and 0 for one
  // still unknown.
  EXPECT_EQ(after[3], -1);
  EXPECT_EQ(after[4], -1);
  EXPECT_EQ(after[5], 0);
}

// A trigger refuses updates to rows of category 9, so the payment fails partway. The coins, the
// cook experience, the order with its flags and the timer must then stand as before, in memory as
// well as in the database.
TEST_F(RestaurantResultTest, AFailingWriteChangesNothing) {
  FurnitureManager* t = Finished();
  const int coins = owner->data.coinNum;
  const auto order = t->restaurantOrder();
  ASSERT_TRUE(
      db.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON Tbl_User_Item WHEN "
                 "NEW.category_id = 9 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  restaurant->OpenResult(t);
  EXPECT_EQ(owner->data.coinNum, coins);
  EXPECT_EQ(Cook(1), 0);
  // Compares pointers: the table must hold the very same order object again.
  EXPECT_EQ(t->restaurantOrder(), order);
  EXPECT_EQ(owner->restaurantOrderList.size(), 1u);
  EXPECT_EQ(order->restaurantItemList[0].useFlag, 0);
  EXPECT_FLOAT_EQ(t->buildingItem->restTime, 0);
  for (const Tbl_User_Item& row : OrderRows()) EXPECT_EQ(row.use_flag, 0);
  EXPECT_FALSE(restaurant->resultWindow->IsOpen());
  EXPECT_FALSE(restaurant->currentFurnitureManager);
  ASSERT_TRUE(db.Execute("DROP TRIGGER refuse"));
  // The failed attempt gave up its claim on the table, so the same order can be opened again and
  // is paid in full.
  restaurant->OpenResult(t);
  EXPECT_EQ(owner->data.coinNum, coins + 600) << "paid once it can be written";
}

// The text counts towards the next level's points, and the gauge is the share of them: 10 of 40 is
// 0.25. A target of 0 would mean a division by zero, so the gauge has to show full instead.
TEST_F(RestaurantResultTest, LabelsAndGaugesOfACookLevel) {
  Mst_User_Level one, two;
  one.id = 1, two.id = 2, two.cook_exp = 40;
  EXPECT_EQ(CookLevelText({&one, &two}, 12), "Lv.1  12/40");
  EXPECT_FLOAT_EQ(CookLevelGauge({&one, &two}, 10), 0.25f);
  Mst_User_Level zero;
  zero.id = 3;
  EXPECT_FLOAT_EQ(CookLevelGauge({&zero, &zero}, 7), 1) << "no target: full";
}

}  // namespace
