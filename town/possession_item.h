#pragma once
// An owned-count row of the building shop: a booster's picture and "x" + how
// many the player holds.

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shop/buy_diamond_button.h"

class PossessionItem : public engine::Behaviour {
 public:
  // ---- scene data
  BuyDiamondButton::ItemType itemType = BuyDiamondButton::ItemType::Max;
  engine::Ref<engine::ui::SpriteWidget> itemSprite;
  engine::Ref<engine::ui::Label> possessionLabel;

  void Awake() override;
  void Update() override;

  void OnCloned(const engine::CloneMap& map) override {
    itemSprite = map.Map(itemSprite);
    possessionLabel = map.Map(possessionLabel);
  }
};
