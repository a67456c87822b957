/*
 * Fills one dish row from a food id and passes its click on to the restaurant manager. Initialize
 * keeps a copy of the item record, and Click takes the id from that copy, so a click does nothing
 * until a food was found.
 */
#include "town/restaurant_item.h"

#include <string>

#include "shell/localization_custom.h"
#include "state/save_data.h"
#include "town/restaurant_manager.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

bool RestaurantItem::Initialize(int foodId) {
  SaveData* owner = SaveData::instance();
  const Mst_Item* item = owner ? owner->GetMstItem(foodId) : nullptr;
  if (!item) {
    // Forgets the earlier dish, so Click cannot lead to it.
    mstItem.reset();
    return false;
  }
  mstItem = *item;
  if (itemIcon) itemIcon->set_spriteName("item_" + std::to_string(foodId));
  if (itemLabel)
    itemLabel->set_text(
        LocalizationCustom::Get(item->name.value_or(""), LocalizationCustom::LocalizeType::Normal));
  const int stock = owner->GetItemCityNumFromItemId(foodId);
  if (volumeLabel) volumeLabel->set_text(std::to_string(stock));
  // The go button and the box exclude each other: a stock of 0 shows the button, a stock of 3 the
  // box.
  Show(goButton, stock <= 0);
  Show(boxObject, stock > 0);
  Show(cookingObject, owner->CheckCookingFood(foodId));
  return stock > 0;
}

void RestaurantItem::Click() {
  if (restaurantManager && mstItem) restaurantManager->ClickGoButton(mstItem->id);
}

// A reference field added to the class needs a line here as well.
void RestaurantItem::OnCloned(const engine::CloneMap& map) {
  restaurantManager = map.Map(restaurantManager);
  itemIcon = map.Map(itemIcon);
  itemLabel = map.Map(itemLabel);
  volumeLabel = map.Map(volumeLabel);
  goButton = map.Map(goButton);
  boxObject = map.Map(boxObject);
  cookingObject = map.Map(cookingObject);
}

// Lets a button callback find Click by its name.
const engine::MethodTable* RestaurantItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Click", &RestaurantItem::Click)});
  return &table;
}
