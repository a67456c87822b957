/*
 * Lets the player choose a house pet for a care building. Open finds or takes the building and
 * shows the root, then SetInfo sets the icon, moves the camera and refreshes a reused list of
 * cloned buttons. A click stores the pet in selectCat and asks for confirmation; StartCare closes
 * the dialogs and CloseFinish hides the root. Start has to run before Open, because it hides the
 * root that Open shows.
 */
#include "pets/care_select_window.h"

#include <string>

#include "framework/reset_static.h"
#include "shell/cat_atlas_list.h"
#include "shell/main_manager.h"
#include "state/cage_cats.h"
#include "state/save_data.h"
#include "town/field_camera.h"
#include "town/select_building.h"

namespace {

struct State {
  engine::Ref<CareSelectWindow> instance;
};

// The master category of a building, -1 without its master row.
int MstCategory(const FurnitureManager& b) {
  return b.mstBuilding ? b.mstBuilding->category : -1;
}
int CreateNo(const FurnitureManager& b) {
  return b.buildingItem ? b.buildingItem->createNo : 0;
}
float RestTime(const FurnitureManager& b) {
  return b.buildingItem ? b.buildingItem->restTime : 0;
}

std::string ShopAtlas() {
  const MainManager* m = MainManager::instance();
  return m && m->catAtlasList ? m->catAtlasList->shopAtlas : CatAtlasList().shopAtlas;
}

}  // namespace

CareSelectWindow* CareSelectWindow::Instance() {
  return ResetStatic<State>().instance.get();
}

void CareSelectWindow::Start() {
  ResetStatic<State>().instance = this;
  if (activeFalseObject) activeFalseObject->SetActive(false);
  if (careSelectButtonBase) careSelectButtonBase->gameObject()->SetActive(false);
}

void CareSelectWindow::OnDestroy() {
  // Another window may have registered since, and its entry must survive the end of this one.
  if (Instance() == this) ResetStatic<State>().instance = nullptr;
}

void CareSelectWindow::Open(int buildingCategory) {
  for (const auto& ref : TownBuildingLists::kitchenList()) {
    FurnitureManager* k = ref.get();
    // A building that makes nothing but still has 30 seconds of rest is passed over. Without a
    // match the window stays as it was.
    if (k && MstCategory(*k) == buildingCategory && CreateNo(*k) == 0 && RestTime(*k) <= 0) {
      Open(k);
      return;
    }
  }
}

void CareSelectWindow::Open(FurnitureManager* building) {
  if (activeFalseObject) activeFalseObject->SetActive(true);
  furnitureManager = building;
  SetInfo();
}

void CareSelectWindow::SetInfo() {
  if (animalSelectWindow) animalSelectWindow->openFlag(true);
  FurnitureManager* building = furnitureManager.get();
  if (buildingSprite) {
    buildingSprite->atlas = ShopAtlas();
    buildingSprite->set_spriteName(building ? building->GetSpriteName(false) : std::string());
  }
  if (building) MoveFieldCamera(fieldCamera.get(), building->transform());
  const int category = building ? MstCategory(*building) : -1;
  const std::vector<Tbl_User_Item> pets = CageManager::GetCageCats(0);
  SaveData* owner = SaveData::instance();
  const std::vector<Tbl_User_Item> orders =
      owner ? owner->GetRunOrderList() : std::vector<Tbl_User_Item>();
  for (std::size_t i = 0; i < pets.size(); ++i) {
    if (careSelectButtonList.size() < i + 1) {
      if (!careSelectButtonBase) break;
      // Cloned only when the list is too short, and placed beside the template so the same grid
      // lays it out.
      CareSelectButton* button = engine::Instantiate(careSelectButtonBase.get(),
                                                     careSelectButtonBase->transform().parent());
      button->transform().set_localScale({1, 1, 1});
      // The button keeps a bare pointer to this window, so it must not be clicked after the window
      // is gone.
      button->clickAction = [this](const Tbl_User_Item& pet) { SelectCat(pet); };
      careSelectButtonList.emplace_back(button);
    }
    const Tbl_User_Item& pet = pets[i];
    bool order = false;
    // Pet, task and category must all match and progress must be below the need: 1 of 3 marks the
    // button, 3 of 3 does not.
    for (const Tbl_User_Item& o : orders)
      order = order || (o.state03 == CareTask && o.state04 == category &&
                        o.state02 == pet.item_id && o.state06 < o.state05);
    if (CareSelectButton* button = careSelectButtonList[i].get()) {
      button->SetInfo(pet, order);
      button->gameObject()->SetActive(true);
    }
  }
  // Buttons beyond the number of pets are hidden, not destroyed, so a later opening can use them
  // again.
  for (std::size_t i = pets.size(); i < careSelectButtonList.size(); ++i)
    if (CareSelectButton* button = careSelectButtonList[i].get())
      button->gameObject()->SetActive(false);
  // Comes last, when it is settled which buttons are shown.
  if (scrollGrid) scrollGrid->Reposition();
}

void CareSelectWindow::MoveCamera(int buildingCategory) {
  FurnitureManager* target = nullptr;
  for (const auto& ref : TownBuildingLists::kitchenList()) {
    FurnitureManager* k = ref.get();
    if (!k || MstCategory(*k) != buildingCategory) continue;
    // The first match is the fallback and each later one without a dish replaces it. Rest time is
    // not looked at, unlike in Open.
    if (!target || CreateNo(*k) == 0) target = k;
  }
  if (!target) return;
  MoveFieldCamera(fieldCamera.get(), target->transform());
  FurnitureManager::touchEventDownFurniture() = target;
}

void CareSelectWindow::SelectCat(const Tbl_User_Item& pet) {
  // Keeps a copy of the row, so the choice holds even when the button is later filled with another
  // pet.
  selectCat = pet;
  if (confirmationWindow) confirmationWindow->openFlag(true);
}

void CareSelectWindow::StartCare() {
  if (animalSelectWindow) animalSelectWindow->openFlag(false);
  if (confirmationWindow) confirmationWindow->openFlag(false);
}

void CareSelectWindow::CloseFinish() {
  if (activeFalseObject) activeFalseObject->SetActive(false);
}

const engine::MethodTable* CareSelectWindow::GetMethods() const {
  using W = CareSelectWindow;
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("StartCare", &W::StartCare),
                                             engine::Method("CloseFinish", &W::CloseFinish),
                                         });
  return &table;
}
