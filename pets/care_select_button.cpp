/*
 * Fills one pet button from a pet row and hands the same row to clickAction on a click.
 */
#include "pets/care_select_button.h"

#include "shell/cat_atlas_list.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

void CareSelectButton::SetInfo(const Tbl_User_Item& pet, bool order) {
  if (catSprite) {
    catSprite->atlas = CatAtlasList::PetAtlas(pet.item_id);
    catSprite->set_spriteName(CatManager::GetImageNameNGUI(pet.item_id));
  }
  const SaveData* owner = SaveData::instance();
  const bool cooking = owner && owner->CheckRunKitchen(pet.item_id, pet.state03);
  if (lockObject) lockObject->SetActive(cooking);
  if (buttonCollider) buttonCollider->set_enabled(!cooking);
  // Set again on every call because buttons are reused: after a pet of size 2 at 0.7, one of size
  // 0 or 1 must return to 1.
  float scale = 1;
  if (babyIcon) {
    babyIcon->gameObject()->SetActive(pet.state05 > 0);
    if (pet.state05 > 0) {
      babyIcon->set_spriteName(pet.state05 == 1 ? "BabyRoom_Icon2" : "BabyRoom_Icon");
      if (pet.state05 != 1) scale = BabyIconScale;
    }
  }
  if (catSprite) catSprite->transform().set_localScale({scale, scale, 1});
  if (orderFlag) orderFlag->SetActive(order);
  catData = pet;
}

void CareSelectButton::Click() {
  if (clickAction) clickAction(catData);
}

// Points the copy's references at its own parts instead of the template's. clickAction is not
// handled here, so whoever clones a button sets it.
void CareSelectButton::OnCloned(const engine::CloneMap& map) {
  catSprite = map.Map(catSprite);
  babyIcon = map.Map(babyIcon);
  orderFlag = map.Map(orderFlag);
  lockObject = map.Map(lockObject);
  buttonCollider = map.Map(buttonCollider);
}

const engine::MethodTable* CareSelectButton::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Click", &CareSelectButton::Click)});
  return &table;
}
