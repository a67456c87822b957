#pragma once
// One dish of the ready window: its picture, name and stock, the go button
// that leads to its kitchen when it is out of stock, and a mark while a
// kitchen cooks it.
//
//   bool inStock = row->Initialize(foodId);

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "state/master_records.h"

class RestaurantManager;

class RestaurantItem : public engine::Behaviour {
 public:
  engine::Ref<RestaurantManager> restaurantManager;
  engine::Ref<engine::ui::SpriteWidget> itemIcon;
  engine::Ref<engine::ui::Label> itemLabel, volumeLabel;
  engine::Ref<engine::GameObject> goButton, boxObject, cookingObject;
  std::optional<Mst_Item> mstItem;

  // Shows the food; true when it is in stock. An unknown food shows nothing
  // more and is not in stock.
  bool Initialize(int foodId);
  void Click();

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};
