// The restaurant menu: slots padded to the town level, putting recipes in,
// swapping and taking them off, the choice list, and the cook gauges.

#include <gtest/gtest.h>

#include "shell/localization_custom.h"
#include "town/recipe_menu_window.h"
#include "town/town_fixture.h"

namespace {

using Category = ORMAccessMst::MstItemCategory;

// Sets up a window by hand with two levels, five recipes and bare row templates. Both grids stay
// unset, which the window allows for by testing them before Reposition.
class RecipeMenuTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    Levels({{1, 0, 1, 1, 1}, {2, 1000, 1, 1, 1}});
    // Both levels give four slots, so the expected menus have four places whichever level the
    // player has.
    owner->userLevelList[0].menu_num = 4;
    owner->userLevelList[1].menu_num = 4;
    // The second cook level starts at 50 experience, which is also the target shown on the first.
    owner->userLevelList[1].cook_exp = 50;
    owner->mstRecipeList.clear();
    // Item ids equal recipe ids, and 3725 seconds is 1 * 3600 + 2 * 60 + 5, shown as 01:02:05.
    for (int id = 1; id <= 5; ++id) {
      Mst_Recipe r;
      r.id = id;
      r.item_id = id;
      r.eat_time = 3725;
      r.reward_coin = 10 * id;
      r.need_level = "2_3";
      owner->mstRecipeList.push_back(r);
    }
    // Entry k stands for recipe k + 1 counted from 0, so the -1 belongs to recipe 4. It is not
    // zero, so the choice list still offers that recipe.
    owner->data.cityRecipe = "1_1_1_-1_1";
    owner->data.cityCookExp = "";
    // The lists are read from the record strings, so this has to follow the two assignments above.
    owner->LoadItemCityList();
    window = engine::GameObject::Create("Menu")->AddComponent<RecipeMenuWindow>();
    window->listWindow = engine::GameObject::Create("List")->AddComponent<MessageWindow>();
    window->recipeWindow = engine::GameObject::Create("Choice")->AddComponent<MessageWindow>();
    window->menuListItemBase = Template("Slot");
    window->recipeListItemBase = Template("Choice");
    for (size_t i = 0; i < 6; ++i) {
      window->cookExpGauges[i] =
          engine::GameObject::Create("Gauge")->AddComponent<engine::ui::SpriteWidget>();
      window->cookExpLabels[i] =
          engine::GameObject::Create("Label")->AddComponent<engine::ui::Label>();
    }
    Step();
  }
  // Makes a template with only the widgets the tests look at. The others stay unset, and
  // Initialize skips them.
  RecipeMenuItem* Template(const char* name) {
    auto* row = engine::GameObject::Create(name)->AddComponent<RecipeMenuItem>();
    row->nameLabel = engine::GameObject::Create("Name")->AddComponent<engine::ui::Label>();
    // The label must be a child of the row, so that cloning copies it and OnCloned finds the
    // copy's own label.
    row->nameLabel->transform().SetParent(&row->transform());
    row->timeLabel = engine::GameObject::Create("Time")->AddComponent<engine::ui::Label>();
    row->timeLabel->transform().SetParent(&row->transform());
    row->foodLevelLabel = engine::GameObject::Create("Lv")->AddComponent<engine::ui::Label>();
    row->foodLevelLabel->transform().SetParent(&row->transform());
    row->selectObject = engine::GameObject::Create("Select");
    row->selectObject->transform().SetParent(&row->transform());
    return row;
  }
  // Sets the list and then writes each place, numbered from 1. Both are needed: ClickRecipe loads
  // the menu list again before it changes it, so the record has to agree with the list.
  void SetMenu(std::vector<int> slots) {
    owner->SetItemCityList(Category::menu, slots);
    for (size_t i = 0; i < slots.size(); ++i)
      owner->SetItemCity(Category::menu, int(i) + 1, slots[i], true);
  }
  std::vector<int> Menu() { return owner->GetItemCityList(Category::menu); }
  // The choice rows shown for slot `slot` (0-based), as recipe ids (0 the take-off row).
  std::vector<int> Choices(size_t slot) {
    // Open creates the slot rows and pads the menu, so the index below is valid even for an empty
    // slot.
    window->Open();
    window->OpenRecipe(window->menuListItemList[slot].get());
    std::vector<int> ids;
    // Rows are reused between openings, so those left over from a longer list are still here but
    // inactive.
    for (const auto& row : window->recipeListItemList)
      if (row->gameObject()->activeSelf()) ids.push_back(row->mstRecipe ? row->mstRecipe->id : 0);
    return ids;
  }
  // Slot `slot` takes choice row `choice`.
  void Choose(size_t slot, size_t choice) {
    Choices(slot);
    // Active rows fill the front of the list without gaps, so an index into the result of Choices
    // is also an index into recipeListItemList.
    window->recipeListItemList[choice]->Click();
  }
  RecipeMenuWindow* window = nullptr;
};

TEST_F(RecipeMenuTest, SlotsArePaddedToTheTownLevel) {
  // A list of one place is shorter than menu_num, so Open has to add three zeros.
  SetMenu({1});
  window->Open();
  EXPECT_EQ(Menu(), (std::vector<int>{1, 0, 0, 0}));
  ASSERT_EQ(window->menuListItemList.size(), 4u);
  EXPECT_EQ(window->menuListItemList[0]->mstRecipe->id, 1);
  EXPECT_FALSE(window->menuListItemList[1]->mstRecipe);
  EXPECT_EQ(window->menuListItemList[0]->timeLabel->text(), "01:02:05");
  EXPECT_EQ(window->menuListItemList[0]->foodLevelLabel->text(), "Lv.3");
  // The template is switched on while rows are copied and must be off again afterwards.
  EXPECT_FALSE(window->menuListItemBase->gameObject()->activeSelf());
}

TEST_F(RecipeMenuTest, OneRecipeOnTheMenuHasNoTakeOffRow) {
  SetMenu({1, 0, 0, 0});
  // Learned recipes 1 .. 5 (4 is new and still listed).
  EXPECT_EQ(Choices(0), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(window->recipeListItemList[0]->selectObject->activeSelf()) << "on the menu";
  EXPECT_FALSE(window->recipeListItemList[1]->selectObject->activeSelf());
  // With two recipes on the menu either may come off, so slot 0 gets the take-off row, reported as
  // 0. Slot 2 is empty and has nothing to take off.
  SetMenu({1, 3, 0, 0});
  EXPECT_EQ(Choices(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(Choices(2), (std::vector<int>{1, 2, 3, 4, 5})) << "an empty slot";
}

// Each case starts from its own menu, makes one choice and checks the three places the result must
// reach: the list, the record string and the slot rows. For "swap", recipe 5 goes to slot 0 and
// recipe 1 takes the place 5 had; for "replace", recipe 2 was not on the menu, so recipe 3 simply
// drops out.
TEST_F(RecipeMenuTest, ChoosingPutsInSwapsAndTakesOff) {
  struct Case {
    const char* what;
    std::vector<int> before;
    size_t slot;
    int recipe;  // 0: the take-off row
    std::vector<int> after;
  } cases[] = {
      {"take off slot 2", {1, 3, 5, 0}, 1, 0, {1, 5, 0, 0}},
      {"take off the last", {1, 3, 5, 0}, 2, 0, {1, 3, 0, 0}},
      {"swap", {1, 3, 5, 0}, 0, 5, {5, 3, 1, 0}},
      {"replace", {1, 3, 5, 0}, 1, 2, {1, 2, 5, 0}},
      {"into an empty slot", {1, 3, 5, 0}, 3, 2, {1, 3, 5, 2}},
      {"empty slot, already on the menu", {1, 3, 5, 0}, 3, 3, {1, 3, 5, 0}},
      {"the same recipe again", {1, 3, 0, 0}, 1, 3, {1, 3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetMenu(c.before);
    const std::vector<int> shown = Choices(c.slot);
    // The take-off row shifts the indexes: in {1, 3, 5, 0} recipe 2 is choice 2 for slot 1, but
    // choice 1 for the empty slot 3.
    const auto at = std::find(shown.begin(), shown.end(), c.recipe);
    ASSERT_NE(at, shown.end());
    Choose(c.slot, size_t(at - shown.begin()));
    EXPECT_EQ(Menu(), c.after);
    // The record joins the places with underscores, so {1, 5, 0, 0} is expected as "1_5_0_0".
    EXPECT_EQ(owner->data.cityMenu, [&] {
      std::string text;
      for (size_t i = 0; i < c.after.size(); ++i)
        text += (i ? "_" : "") + std::to_string(c.after[i]);
      return text;
    }()) << "written to the record";
    for (size_t i = 0; i < c.after.size(); ++i) {
      // An empty slot has no record and counts as 0, to compare with the menu list.
      const auto& slot = window->menuListItemList[i]->mstRecipe;
      EXPECT_EQ(slot ? slot->id : 0, c.after[i]) << "slot " << i;
    }
  }
}

TEST_F(RecipeMenuTest, CookGaugesShowLevelsAndTheTopTarget) {
  // The levels now start at 0 and 50. Experience 20 is level 1 with 20 / 50 = 0.4 of the bar; 50
  // reaches level 2, which has no next level, so the bar is full.
  owner->userLevelList[0].cook_exp = 0;
  owner->data.cityCookExp = "20_50_0_0_0_0";
  owner->LoadItemCityList();
  window->SetCookLevel();
  EXPECT_EQ(window->cookExpLabels[0]->text(), "Lv.1  20/50");
  EXPECT_FLOAT_EQ(window->cookExpGauges[0]->fillAmount, 0.4f);
  EXPECT_EQ(window->cookExpLabels[1]->text(), "Lv.2  50/50") << "the top level's own target";
  EXPECT_FLOAT_EQ(window->cookExpGauges[1]->fillAmount, 1);
}

}  // namespace
