#pragma once
// BuildingItem: a decoration tile of the market's confirmation window, its
// picture and how many of it the player has in the box of how many owned.
//
//   tile->Initialize(91);   // "Sprite/Building/building_91", "1/3"

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

class BuildingItem : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> _buildingSprite;
  engine::Ref<engine::ui::Label> _possetionLabel;

  // Nothing when the id has no master building.
  void Initialize(int itemNo);
  void OnCloned(const engine::CloneMap& map) override {
    _buildingSprite = map.Map(_buildingSprite);
    _possetionLabel = map.Map(_possetionLabel);
  }
};
