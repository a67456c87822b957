#pragma once
// One tab of the building shop: a purchase category with its new mark.
//
//   tab->OnClick();   // the tab's button: switch the shop to its category

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

class ShopWindow;
class CageManager;

class TabItem : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<ShopWindow> shopWindow;
  int category = 0;  // a BuyDiamondWindow::Category
  bool recipeFlag = false, buildingFlag = false;
  engine::Ref<engine::ui::SpriteWidget> tabSprite, newSprite;
  engine::Ref<engine::ui::Label> tabLabel, itemNameLabel;
  engine::Ref<engine::GameObject> cageManager;

  bool newFlag = false;

  void Awake() override;
  void OnClick();

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};
