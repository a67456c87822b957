#pragma once
// One row of an event's reward list: the rank range, the reward's name,
// amount and icon, and what it was filled from.

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

class RewardIndex : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> getCountLabel, getRankLabel, itemNameLabel;
  engine::Ref<engine::ui::SpriteWidget> icon;
  int id = 0, presentType = 0, presentId = 0, elementVolume = 0;

  void OnCloned(const engine::CloneMap& map) override {
    getCountLabel = map.Map(getCountLabel);
    getRankLabel = map.Map(getRankLabel);
    itemNameLabel = map.Map(itemNameLabel);
    icon = map.Map(icon);
  }
};
