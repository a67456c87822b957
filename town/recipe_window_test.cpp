// The recipe window: a kitchen's own rows, learned first; NEW shown once;
// the Work fortune's shorter cooking; paying and starting, short coins and
// a kitchen without a record.

#include <gtest/gtest.h>

#include "shell/localization_custom.h"
#include "shop/buy_check_window.h"
#include "town/building_fixture.h"
#include "town/building_links.h"
#include "town/create_furniture.h"
#include "town/recipe_window.h"

namespace {

using Category = ORMAccessMst::MstItemCategory;
using Text = LocalizationCustom::LocalizeType;

// Builds a RecipeWindow by hand with just the parts the tests read. A test places its kitchens
// with Kitchen(), opens the window with Create and then reads the rows through Shown() and
// RowOf(), or goes through a whole order with Order().
class RecipeWindowTest : public BuildingTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, as the lines below already use its owner.
    BuildingTest::SetUp();
    owner->mstRecipeList.clear();
    // Kitchen 1 cooks recipes 1 .. 5, kitchen 2 recipes 6 .. 8.
    for (int id = 1; id <= 8; ++id) {
      Mst_Recipe r;
      r.id = id;
      r.category = id <= 5 ? 1 : 2;
      // Dish ids are kept apart from recipe ids, so a mix-up shows: recipe 3 must start dish 103.
      r.item_id = 100 + id;
      // The tests count on these values: 50 coins a dish and 1800 seconds, which is 30 minutes.
      r.money = 50;
      r.time = 1800;
      // The number after the underscore is the one the first level label shows, as "Lv.3".
      r.need_level = "2_3";
      owner->mstRecipeList.push_back(r);
    }
    Master(BC::kitchen, 1).recipe_category = 1;
    Master(BC::kitchen, 2).recipe_category = 2;
    // Recipe 6 is not learned, 7 is new.
    owner->data.cityRecipe = "1_1_1_1_1_0_-1_1";
    // The lists are read from the string, so this must follow the assignment. Entry k belongs to
    // recipe k + 1, so recipe 7 is entry 6.
    owner->LoadItemCityList();
    window = engine::GameObject::Create("Recipes")->AddComponent<RecipeWindow>();
    window->messageWindow = engine::GameObject::Create("List")->AddComponent<MessageWindow>();
    window->chargeMessageWindow =
        engine::GameObject::Create("Charge")->AddComponent<MessageWindow>();
    window->confirmationMessageWindow =
        engine::GameObject::Create("Confirm")->AddComponent<MessageWindow>();
    auto* base = engine::GameObject::Create("Row")->AddComponent<RecipeItem>();
    // Shown() measures the rows from this height, so the two must change together.
    base->transform().set_localPosition({0, 200, 0});
    base->recipeWindow = window;
    auto label = [&](const char* name) {
      auto* l = engine::GameObject::Create(name)->AddComponent<engine::ui::Label>();
      l->transform().SetParent(&base->transform());
      return l;
    };
    base->recipeTimeLabel = label("Time");
    base->recipeMoneyLabel = label("Money");
    base->foodLevelLabels[0] = label("Level");
    // The loop goes over pointers to the fields, so each new object is written into the template
    // itself.
    for (auto* o : {&base->newLabel, &base->lockObject, &base->_fortuneTellingObject}) {
      *o = engine::GameObject::Create("Mark");
      (*o)->transform().SetParent(&base->transform());
    }
    window->recipeItemBase = base;
    // All three start closed, so an openFlag that is true later was set by the call under test.
    for (MessageWindow* w : {window->messageWindow.get(), window->chargeMessageWindow.get(),
                             window->confirmationMessageWindow.get()})
      w->Close();
    // The house has the cook.
    cook = engine::GameObject::Create("Cook");
    // Answers for the one pet that Cook() describes and gives null for any other.
    building_links::Hooks().petObject = [this](int kind, int identity) {
      return kind == 4 && identity == 9 ? cook.get() : nullptr;
    };
    Step();
  }
  // Places the kitchen and also enters it in kitchenList. Call it before a Create that names the
  // kitchen only by a stored row.
  FurnitureManager* Kitchen(int id) {
    FurnitureManager* k = Placed(Cat::Kitchen, BC::kitchen, id, 0);
    CreateFurniture::kitchenList().emplace_back(k);
    return k;
  }
  // The shown rows' recipe ids, in their places from the top.
  std::vector<int> Shown() {
    std::vector<RecipeItem*> rows;
    for (const auto& r : window->recipeItemList)
      if (r->gameObject()->activeSelf()) rows.push_back(r.get());
    // The list's own order need not be the order on screen, so the rows are sorted by height,
    // highest first.
    std::sort(rows.begin(), rows.end(), [](RecipeItem* a, RecipeItem* b) {
      return a->transform().localPosition().y > b->transform().localPosition().y;
    });
    std::vector<int> ids;
    for (size_t k = 0; k < rows.size(); ++k) {
      // Also checks that no gap is left: the rows must stand at 200, 60, -80 and so on.
      EXPECT_FLOAT_EQ(rows[k]->transform().localPosition().y, 200 - 140.0f * float(k));
      ids.push_back(rows[k]->recipeNo);
    }
    return ids;
  }
  // Rows are reused, so a hidden one may still hold an old recipeNo; only an active row counts.
  // Gives null when the recipe is not shown.
  RecipeItem* RowOf(int id) {
    for (const auto& r : window->recipeItemList)
      if (r->recipeNo == id && r->gameObject()->activeSelf()) return r.get();
    return nullptr;
  }
  // A house pet of kind 4, identity 9; the window's chosen cook.
  Tbl_User_Item Cook() {
    Tbl_User_Item pet;
    // item_id is the kind and state03 the identity, the pair the petObject hook is asked for.
    pet.item_id = 4;
    pet.state03 = 9;
    return pet;
  }
  // The dish of recipe `id`, the cook, then OK.
  void Order(int id) {
    // The window must already be open with this recipe shown, or RowOf gives null. The steps
    // follow the player's order: dish, cook, then OK.
    window->SetCreateFood(RowOf(id));
    window->SelectAnimal(Cook());
    window->CheckMaterial();
  }
  RecipeWindow* window = nullptr;
  engine::Ref<engine::GameObject> cook;
};

// Opens kitchen 1 through a stored row and kitchen 2 through its object, so both forms of Create
// are covered.
TEST_F(RecipeWindowTest, AKitchenShowsItsOwnRowsLearnedFirst) {
  Kitchen(1);
  FurnitureManager* second = Kitchen(2);
  Tbl_User_Item row;
  row.item_id = 1;
  window->Create(row);
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(window->messageWindow->openFlag());
  EXPECT_FALSE(window->recipeItemBase->gameObject()->activeSelf());
  window->Create(second);
  EXPECT_EQ(Shown(), (std::vector<int>{7, 8, 6})) << "3 rows after 5, the locked one last";
  RecipeItem* locked = RowOf(6);
  ASSERT_TRUE(locked);
  EXPECT_FALSE(locked->isRelease());
  EXPECT_TRUE(locked->lockObject->activeSelf());
  EXPECT_FALSE(RowOf(7)->lockObject->activeSelf());
  // Kitchen 2 needs three rows, so two of the five made for kitchen 1 stay in the list, hidden.
  EXPECT_EQ(window->recipeItemList.size(), 5u) << "rows are reused";
}

TEST_F(RecipeWindowTest, ARowWithoutItsKitchenOpensNothing) {
  Kitchen(1);
  Tbl_User_Item row;
  // Only kitchen 1 is placed, so nothing matches kitchen 7.
  row.item_id = 7;
  window->Create(row);
  EXPECT_FALSE(window->messageWindow->openFlag());
  EXPECT_FALSE(window->selectKitchen);
}

// Showing a new recipe also marks it as seen: the first Create turns its -1 into 1 in the list and
// in the saved string, so the second Create finds nothing new.
TEST_F(RecipeWindowTest, NewIsShownOnce) {
  FurnitureManager* k = Kitchen(2);
  window->Create(k);
  EXPECT_TRUE(RowOf(7)->newLabel->activeSelf());
  EXPECT_FALSE(RowOf(8)->newLabel->activeSelf());
  EXPECT_EQ(owner->GetItemCityList(Category::recipe)[6], 1);
  EXPECT_EQ(owner->data.cityRecipe, "1_1_1_1_1_0_1_1") << "saved";
  window->Create(k);
  EXPECT_FALSE(RowOf(7)->newLabel->activeSelf());
}

// The Work fortune takes a quarter off: 1800 becomes 1350 seconds. That is 22.5 minutes, which the
// label cuts to 22.
TEST_F(RecipeWindowTest, WorkFortuneShortensByLevel) {
  struct Case {
    bool work;
    const char* language;
    int seconds;
    const char* label;
  } cases[] = {
      {true, "Japanese", 1350, "22分"},
      {true, "English", 1350, "22m"},
      {false, "Japanese", 1800, "30分"},
  };
  FurnitureManager* k = Kitchen(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    owner->data.fortuneTellingType = int(FortuneTellingType::Work);
    // The type stays Work in every case; a remaining time of 0 is what switches the effect off.
    owner->data.fortuneTellingTime = c.work ? 600 : 0;
    LocalizationCustom::SetLanguage(c.language, Text::Normal);
    window->Create(k);
    RecipeItem* row = RowOf(1);
    EXPECT_EQ(row->_createTime, c.seconds);
    EXPECT_EQ(row->recipeTimeLabel->text(), c.label);
    EXPECT_EQ(row->_fortuneTellingObject->activeSelf(), c.work);
    EXPECT_EQ(row->foodLevelLabels[0]->text(), "Lv.3");
  }
  // The kitchen cooks for the shortened time.
  owner->data.fortuneTellingTime = 600;
  owner->data.coinNum = 100;
  // The last case left the fortune off, so the window is opened again for the row to take the
  // shortened time before the order.
  window->Create(k);
  Order(1);
  EXPECT_FLOAT_EQ(k->buildingItem->maxTime, 1350);
  EXPECT_FLOAT_EQ(k->buildingItem->restTime, 1350);
}

TEST_F(RecipeWindowTest, PayingStartsTheKitchen) {
  FurnitureManager* k = Kitchen(1);
  // Exactly the price, to show that having just enough is accepted and leaves 0.
  owner->data.coinNum = 50;
  window->Create(k);
  Order(3);
  EXPECT_EQ(owner->data.coinNum, 0);
  EXPECT_EQ(k->buildingItem->createNo, 103);
  EXPECT_EQ(k->buildingItem->animalId, 4);
  EXPECT_EQ(k->buildingItem->animalIdentityNo, 9);
  // The cook must also reach the stored record, with the kind in state10 and the identity in
  // state06.
  const auto stored = Stored(Cat::Kitchen, 1, 0);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->state10, 4);
  EXPECT_EQ(stored->state06, 9);
  EXPECT_FALSE(window->messageWindow->openFlag());
  EXPECT_FALSE(window->confirmationMessageWindow->openFlag());
  EXPECT_FALSE(cook->activeSelf()) << "the cook went into the kitchen";
}

TEST_F(RecipeWindowTest, ShortCoinsOpenTheCoinPromptAndPayNothing) {
  FurnitureManager* k = Kitchen(1);
  auto* check = engine::GameObject::Create("Check")->AddComponent<BuyCheckWindow>();
  check->messageWindow = engine::GameObject::Create("CheckWindow")->AddComponent<MessageWindow>();
  window->buyCheckWindow = check;
  // One coin below the price, the nearest amount that must be refused.
  owner->data.coinNum = 49;
  window->Create(k);
  Order(1);
  EXPECT_EQ(owner->data.coinNum, 49);
  EXPECT_EQ(k->buildingItem->createNo, 0);
  EXPECT_EQ(check->currencyType, 1) << "coins";
  EXPECT_TRUE(check->messageWindow->openFlag());
  EXPECT_TRUE(window->messageWindow->openFlag());
}

TEST_F(RecipeWindowTest, AKitchenWithoutARecordTakesNoCoins) {
  FurnitureManager* k = Kitchen(1);
  owner->data.coinNum = 100;
  window->Create(k);
  window->SetCreateFood(RowOf(1));
  window->SelectAnimal(Cook());
  // The record goes away after the cook is chosen and before OK. The 100 coins would cover the
  // price, so only the absent record can stop the order.
  owner->RemoveBuildingItem(Cat::Kitchen, 1, 0);
  window->CheckMaterial();
  EXPECT_EQ(owner->data.coinNum, 100);
  EXPECT_TRUE(window->messageWindow->openFlag()) << "nothing started";
}

}  // namespace
