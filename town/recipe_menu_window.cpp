/*
 * Shows the recipes on the restaurant's menu and edits them through a second list of choices. The
 * menu list in SaveData is the source of truth: CreateMenuItem draws the slots from it, and
 * ClickRecipe writes to it and then draws again. A click on a slot runs OpenRecipe, which
 * remembers the slot in currentMenuItem; a click on a choice runs ClickRecipe, which compares that
 * slot's recipe with the chosen one. Both lists reuse their rows and hide the surplus ones.
 */
#include "town/recipe_menu_window.h"

#include <algorithm>

#include "state/save_data.h"
#include "town/city_tutorial.h"
#include "town/recipe_cook_level.h"

namespace {

using Category = ORMAccessMst::MstItemCategory;

// Gives 0 for a missing row as well as for an empty one, the same value that marks an empty place
// in the menu list.
int RecipeOf(const RecipeMenuItem* row) {
  return row && row->mstRecipe ? row->mstRecipe->id : 0;
}
// The first index of `list` holding a value `match` accepts, or -1.
template <class F>
int FirstIndex(const std::vector<int>& list, F&& match) {
  for (size_t i = 0; i < list.size(); ++i)
    if (match(list[i])) return int(i);
  return -1;
}

}  // namespace

// Adds copies until index i exists, and returns null if that needs a template and there is none.
// `slot` is fixed when the copy is made, so a row stays a slot or a choice for good.
RecipeMenuItem* RecipeMenuWindow::Row(std::vector<engine::Ref<RecipeMenuItem>>& rows,
                                      const engine::Ref<RecipeMenuItem>& base, size_t i,
                                      bool slot) {
  while (rows.size() <= i) {
    if (!base) return nullptr;
    engine::Transform* parent = base->transform().parent();
    RecipeMenuItem* copy = engine::Instantiate(base.get(), parent);
    // The callback holds a Ref and tests it on each click, so it does nothing when the window can
    // no longer be reached.
    engine::Ref<RecipeMenuWindow> self(this);
    copy->clickAction = [self, slot](RecipeMenuItem* row) {
      if (RecipeMenuWindow* w = self.get()) slot ? w->OpenRecipe(row) : w->ClickRecipe(row);
    };
    rows.emplace_back(copy);
  }
  return rows[i].get();
}

void RecipeMenuWindow::Open() {
  // Drawn before the window opens, so that it comes up with the current menu and gauges.
  CreateMenuItem();
  CityTutorial::OpenPaperTutorialStatic(CityTutorial::PaperTutorialType::Menu);
  if (listWindow) listWindow->Open();
}

void RecipeMenuWindow::CreateMenuItem() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  // A reference, so the padding below changes the player's list itself. A menu of {1} with
  // menu_num 4 becomes {1, 0, 0, 0}; a longer one is not cut.
  std::vector<int>& menu = owner->GetItemCityList(Category::menu);
  const SaveData::Level& level = owner->GetLevel();
  if (level.currentLevel)
    while (int(menu.size()) < level.currentLevel->menu_num) menu.push_back(0);
  if (menuListItemBase) menuListItemBase->gameObject()->SetActive(true);
  for (size_t i = 0; i < menu.size(); ++i) {
    RecipeMenuItem* row = Row(menuListItemList, menuListItemBase, i, true);
    if (!row) break;
    // Places of 0, and ids without a recipe record, are drawn as empty slots.
    row->Initialize(menu[i] > 0 ? owner->GetRecipeFromId(menu[i]) : nullptr, false);
    row->gameObject()->SetActive(true);
  }
  for (size_t i = menu.size(); i < menuListItemList.size(); ++i)
    if (menuListItemList[i]) menuListItemList[i]->gameObject()->SetActive(false);
  if (menuListItemBase) menuListItemBase->gameObject()->SetActive(false);
  if (menuListGrid) menuListGrid->Reposition();
  SetCookLevel();
}

void RecipeMenuWindow::SetCookLevel() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const std::vector<int>& exp = owner->GetItemCityList(Category::cookExp);
  // The shorter of the experience list and the six gauges sets the limit, so neither is read past
  // its end.
  for (size_t i = 0; i < exp.size() && i < cookExpGauges.size(); ++i) {
    const SaveData::Level level = owner->GetLevelFromCookExp(exp[i]);
    if (cookExpGauges[i]) cookExpGauges[i]->fillAmount = CookLevelGauge(level, float(exp[i]));
    if (cookExpLabels[i]) cookExpLabels[i]->set_text(CookLevelText(level, exp[i]));
  }
}

void RecipeMenuWindow::OpenRecipe(RecipeMenuItem* slot) {
  SaveData* owner = SaveData::instance();
  if (!owner || !slot) return;
  currentMenuItem = slot;
  if (recipeListItemBase) recipeListItemBase->gameObject()->SetActive(true);
  // The take-off row needs a filled slot and a second filled place, which keeps the last recipe on
  // the menu. {1, 0, 0, 0} gives no such row; {1, 3, 0, 0} gives one for slots 0 and 1.
  const std::vector<int> menu = owner->GetItemCityList(Category::menu);
  const auto filled = std::count_if(menu.begin(), menu.end(), [](int id) { return id > 0; });
  size_t n = 0;
  if (slot->mstRecipe && filled > 1) {
    if (RecipeMenuItem* takeOff = Row(recipeListItemList, recipeListItemBase, n++, false)) {
      takeOff->Initialize(nullptr, false);
      takeOff->gameObject()->SetActive(true);
    }
  }
  const std::vector<int>& known = owner->GetItemCityList(Category::recipe);
  for (size_t k = 0; k < known.size(); ++k) {
    // Position k holds the state of recipe k + 1. Zero leaves the recipe out, while a negative
    // entry is listed like a positive one.
    const Mst_Recipe* recipe = known[k] != 0 ? owner->GetRecipeFromId(int(k) + 1) : nullptr;
    if (!recipe) continue;
    RecipeMenuItem* row = Row(recipeListItemList, recipeListItemBase, n++, false);
    if (!row) break;
    // Marks each recipe that is already somewhere on the menu, not just the one in the edited
    // slot.
    row->Initialize(recipe, std::find(menu.begin(), menu.end(), recipe->id) != menu.end());
    row->gameObject()->SetActive(true);
  }
  // An earlier opening may have needed more rows, and those would otherwise still show old
  // recipes.
  for (size_t i = n; i < recipeListItemList.size(); ++i)
    if (recipeListItemList[i]) recipeListItemList[i]->gameObject()->SetActive(false);
  if (recipeListItemBase) recipeListItemBase->gameObject()->SetActive(false);
  if (recipeListGrid) recipeListGrid->Reposition();
  if (recipeWindow) recipeWindow->Open();
}

void RecipeMenuWindow::CloseChoice() {
  if (recipeWindow) recipeWindow->Close();
}

void RecipeMenuWindow::ClickRecipe(RecipeMenuItem* choice) {
  SaveData* owner = SaveData::instance();
  if (!owner || !choice) return;
  // A copy, because the moves below read the old order while SetItemCity is writing the new one.
  const std::vector<int> L = owner->GetItemCityList(Category::menu);
  const int edited = RecipeOf(currentMenuItem.get());
  const int chosen = RecipeOf(choice);
  const int chosenAt = chosen > 0 ? FirstIndex(L, [&](int id) { return id == chosen; }) : -1;
  // 1. an empty slot, and the recipe is on the menu already
  if (edited == 0 && chosenAt >= 0) {
    CloseChoice();
    return;
  }
  if (chosen == 0) {
    // 2. the take-off row: the recipes behind move up
    const int i = FirstIndex(L, [&](int id) { return id == edited; });
    if (i >= 0) {
      owner->LoadItemCityList(Category::menu);
      // Each place takes its successor's old value and the last becomes 0. Taking 3 off {1, 3, 5,
      // 0} starts at i = 1 and writes 5, 0, 0, giving {1, 5, 0, 0}.
      for (size_t k = size_t(i); k < L.size(); ++k)
        owner->SetItemCity(Category::menu, int(k) + 1, k + 1 < L.size() ? L[k + 1] : 0, true);
    }
  } else {
    // 3. into the edited slot (or the first empty one), swapping with its old place
    const int i = FirstIndex(L, [&](int id) { return id == 0 || id == edited; });
    if (i >= 0) {
      owner->LoadItemCityList(Category::menu);
      // In {1, 3, 5, 0} with slot 0 edited and 5 chosen, place 3 gets 1 and place 1 gets 5. If the
      // chosen recipe was not on the menu, the old one just drops out.
      if (L[size_t(i)] > 0 && chosenAt >= 0)
        owner->SetItemCity(Category::menu, chosenAt + 1, L[size_t(i)], true);
      owner->SetItemCity(Category::menu, i + 1, chosen, true);
    }
  }
  // 4.
  CreateMenuItem();
  CloseChoice();
}

const engine::MethodTable* RecipeMenuWindow::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Open", &RecipeMenuWindow::Open)});
  return &table;
}
