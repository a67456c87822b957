#pragma once
// One sub-tab button, in the building shop or in the item box.
//
//   subTab->Init(1, 43, true);   // "bt_detail_tab_43_1_on"

#include "engine/core/component.h"
#include "engine/ui/sprite_widget.h"

class ShopWindow;
class BoxWindow;

class TypeTabItem : public engine::Behaviour {
 public:
  // ---- scene data (one of the two windows)
  engine::Ref<engine::ui::SpriteWidget> tabSprite;
  engine::Ref<ShopWindow> shopWindow;
  engine::Ref<BoxWindow> boxWindow;

  int tabId = 0;

  void Init(int tabId, int category, bool selected);
  // The sprite name Init gives.
  static std::string SpriteName(int tabId, int category, bool selected);
  void OnClick();
  void OnClickShop();
  void OnClickBox();

  const engine::MethodTable* GetMethods() const override;
};
