/*
 * Leads the player from a kitchen's recipe list to a started dish. Create picks the kitchen and
 * fills the rows, SetCreateFood stores the dish and opens the pet choice, SelectAnimal stores the
 * cook and opens the confirmation, and CheckMaterial goes on to StartCreateFood. The steps share
 * selectKitchen, currentRecipeItem and selectAnimal, so they have to run in that order: the last
 * one reads what the earlier ones stored. Rows are kept and reused from one opening to the next.
 */
#include "town/recipe_window.h"

#include <algorithm>
#include <string>

#include "shell/localization_custom.h"
#include "state/cage_cats.h"
#include "state/save_data.h"
#include "town/city_tutorial.h"
#include "town/create_furniture.h"
#include "town/field_camera.h"
#include "town/furniture_manager.h"

namespace {

using Category = ORMAccessMst::MstItemCategory;
using BC = ORMAccessMst::BuildingCategory;
using Tween = MessageWindow::TweenType;

// Accepts null, so the loops over the kitchen list can pass each entry without testing it first.
bool IsKitchen(const FurnitureManager* f) {
  return f && f->buildingCategory == BC::kitchen;
}

}  // namespace

void RecipeWindow::Create(const Tbl_User_Item& kitchen) {
  // Takes the first kitchen whose itemNo matches the row's item_id; with no match nothing opens.
  for (const auto& f : CreateFurniture::kitchenList())
    if (IsKitchen(f.get()) && f->itemNo == kitchen.item_id) return Create(f.get());
}

RecipeItem* RecipeWindow::Row(size_t i) {
  while (recipeItemList.size() <= i) {
    if (!recipeItemBase) return nullptr;
    RecipeItem* copy =
        engine::Instantiate(recipeItemBase.get(), recipeItemBase->transform().parent());
    // Scale and rotation are set from the template here, while the position is left to Place,
    // since it depends on the row's index.
    copy->transform().set_localScale(recipeItemBase->transform().localScale());
    copy->transform().set_localRotation(recipeItemBase->transform().localRotation());
    copy->recipeWindow = this;
    // Numbered from 1 in order of creation. Create sorts the list later, so the number does not
    // tell where a row is shown.
    copy->gameObject()->set_name("RecipeItem" + std::to_string(recipeItemList.size() + 1));
    copy->gameObject()->SetActive(true);
    recipeItemList.emplace_back(copy);
  }
  return recipeItemList[i].get();
}

// Counts downwards from the template's position: row 2 sits 2 * 140 = 280 below it.
void RecipeWindow::Place(RecipeItem* row, size_t k) {
  engine::Vector3 p = recipeItemBase->transform().localPosition();
  p.y -= distanceY * float(k);
  row->transform().set_localPosition(p);
}

void RecipeWindow::Create(FurnitureManager* kitchen) {
  SaveData* owner = SaveData::instance();
  if (recipeItemBase) recipeItemBase->gameObject()->SetActive(true);
  selectKitchen = kitchen;
  // Without a given kitchen, the first one that has a record with createNo 0 is taken.
  if (!kitchen) {
    for (const auto& f : CreateFurniture::kitchenList())
      if (IsKitchen(f.get()) && f->buildingItem && f->buildingItem->createNo == 0) {
        selectKitchen = f;
        break;
      }
    if (!selectKitchen) return;
  }
  FurnitureManager* k = selectKitchen.get();
  // Comes before the checks below, so the camera moves to the kitchen even if there turn out to be
  // no recipes to list.
  MoveFieldCamera(fieldCamera.get(), k->transform());

  if (!owner || !k->mstBuilding) return;
  const int category = k->mstBuilding->recipe_category;
  std::vector<const Mst_Recipe*> recipes;
  for (const Mst_Recipe& r : owner->mstRecipeList)
    if (r.category == category) recipes.push_back(&r);
  if (recipes.empty()) return;
  const std::vector<int>& learned = owner->GetItemCityList(Category::recipe);
  if (learned.empty()) return;

  size_t i = 0;
  // Goes through the ids in rising order and skips those of other categories. A recipe whose id
  // lies beyond the end of the learned list gets no row.
  for (int id = 1; id <= int(learned.size()); ++id) {
    const auto at = std::find_if(recipes.begin(), recipes.end(),
                                 [id](const Mst_Recipe* r) { return r->id == id; });
    if (at == recipes.end()) continue;
    RecipeItem* row = Row(i);
    if (!row) break;
    Place(row, i);
    // Recipe id sits at index id - 1. An entry of 0 sets the first flag of Init and a negative one
    // the second, so entries 1, 0, -1 pass (false, false), (true, false) and (false, true). Unlike
    // in the menu's choice list, a recipe with entry 0 still gets a row.
    const int entry = owner->GetItemCityList(Category::recipe)[size_t(id - 1)];
    row->Init(**at, entry == 0, entry < 0);
    row->gameObject()->SetActive(true);
    ++i;
  }
  // Only the first i rows were filled this time; the tail holds leftovers and must stay out of the
  // sort. Released rows come first, then lower numbers: 1 unreleased, 2 and 3 released gives 2, 3,
  // 1.
  std::stable_sort(recipeItemList.begin(), recipeItemList.begin() + long(i),
                   [](const engine::Ref<RecipeItem>& a, const engine::Ref<RecipeItem>& b) {
                     if (a->isRelease() != b->isRelease()) return a->isRelease();
                     return a->recipeNo < b->recipeNo;
                   });
  // Sorting moved the references but not the objects on screen, so each row is placed again by its
  // new index.
  for (size_t n = 0; n < i; ++n) Place(recipeItemList[n].get(), n);
  for (size_t n = i; n < recipeItemList.size(); ++n)
    recipeItemList[n]->gameObject()->SetActive(false);
  if (recipeItemBase) recipeItemBase->gameObject()->SetActive(false);
  if (messageWindow) messageWindow->Open();
  CityTutorial::SetData(CityTutorial::Place::CookingHelp, false);
}

void RecipeWindow::MoveCamera(int buildingId) {
  for (const auto& f : CreateFurniture::kitchenList()) {
    // A kitchen is passed over if its record has a createNo other than 0; one without a record is
    // accepted.
    if (!f || f->itemNo != buildingId || (f->buildingItem && f->buildingItem->createNo != 0))
      continue;
    MoveFieldCamera(fieldCamera.get(), f->transform());
    FurnitureManager::touchEventDownFurniture() = f;
    return;
  }
}

// Copies the icon and name already drawn in the row, so the row must have been through Init. A
// null row clears the choice and opens nothing.
void RecipeWindow::SetCreateFood(RecipeItem* row) {
  currentRecipeItem = row;
  if (!row) return;
  if (createFoodSprite && row->recipeItemSprite)
    createFoodSprite->set_spriteName(row->recipeItemSprite->spriteName());
  if (createFoodNameLabel)
    createFoodNameLabel->set_text(
        (row->recipeNameLabel ? row->recipeNameLabel->text() : std::string()) +
        LocalizationCustom::Get("684", LocalizationCustom::LocalizeType::Normal));
  SetAnimalInfo();
}

void RecipeWindow::SetAnimalInfo() {
  // Filled before the window opens. The window passes itself along so that the pet buttons can
  // call SelectAnimal on it.
  if (showPets) showPets(*this, CageManager::GetCageCats(0));
  if (animalSelectWindow) {
    animalSelectWindow->closeTweenType = Tween::Slide_Down;
    animalSelectWindow->Open();
  }
  CityTutorial::SetData(CityTutorial::Place::SelectHamster, false);
}

void RecipeWindow::SelectAnimal(const Tbl_User_Item& pet) {
  // Kept as a copy, so the choice does not depend on the list the pet came from.
  selectAnimal = pet;
  if (workHamsterSprite) {
    workHamsterSprite->set_spriteName("chara_" + std::to_string(pet.item_id) + "_1");
    // An earlier pet may have left the sprite at 0.7, so full size is restored before the baby
    // case is looked at.
    workHamsterSprite->transform().set_localScale({1, 1, 1});
  }
  if (babyIcon) {
    babyIcon->gameObject()->SetActive(pet.state05 > 0);
    if (pet.state05 > 0) {
      babyIcon->set_spriteName(pet.state05 == 1 ? "BabyRoom_Icon2" : "BabyRoom_Icon");
      // state05 of 1 keeps full size with BabyRoom_Icon2; any higher value, such as 2, gets
      // BabyRoom_Icon and a scale of 0.7.
      const float s = pet.state05 == 1 ? 1.0f : 0.7f;
      if (workHamsterSprite) workHamsterSprite->transform().set_localScale({s, s, 1});
    }
  }
  if (confirmationMessageWindow) {
    confirmationMessageWindow->closeTweenType = Tween::Scale;
    confirmationMessageWindow->Open();
  }
  CityTutorial::SetData(CityTutorial::Place::StartCook, false);
}

void RecipeWindow::CheckMaterial() {
  if (!currentRecipeItem || !chargeMessageWindow) return;
  // Cooking starts only on a result of 0; with any other value this method does nothing more.
  if (currentRecipeItem->CheckMaterial() == 0) StartCreateFood();
}

void RecipeWindow::StartCreateFood() {
  RecipeItem* row = currentRecipeItem.get();
  if (!row) return;
  FurnitureManager* kitchen = selectKitchen.get();
  // The row decides whether the dish can start. If it refuses, the kitchen is not started and the
  // windows stay open.
  if (!row->StartCreateFood(kitchen, selectAnimal.value_or(Tbl_User_Item()))) return;
  kitchen->StratCooking();
  Close();
  for (const auto& w : {chargeMessageWindow, animalSelectWindow, confirmationMessageWindow}) {
    if (!w) continue;
    // Set before Close so that these windows go without the slide or scale chosen when they
    // opened. SetAnimalInfo and SelectAnimal set their own closing style again next time.
    w->closeTweenType = Tween::None;
    w->Close();
  }
  CityTutorial::SetData(CityTutorial::Place::SkipCook, false);
}

// Closes the recipe list only; the windows of the later steps are closed by StartCreateFood.
void RecipeWindow::Close() {
  if (messageWindow) messageWindow->Close();
}

const engine::MethodTable* RecipeWindow::GetMethods() const {
  // Built once and shared by all instances. Only these two methods are added for calls by name;
  // the other steps are called directly.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("CheckMaterial", &RecipeWindow::CheckMaterial),
                                engine::Method("Close", &RecipeWindow::Close)});
  return &table;
}
