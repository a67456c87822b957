#pragma once
// The lives of one boss kind above the board: the boss's picture and a bar
// filled by the lives left. The board makes one per boss kind and lines
// them up 90 units apart.

#include "engine/core/component.h"
#include "engine/ui/sprite_widget.h"

class BossGauge : public engine::Behaviour {
 public:
  engine::ui::SpriteWidget* face = nullptr;
  engine::ui::SpriteWidget* gauge = nullptr;  // a filled sprite

  BossGauge() = default;
  BossGauge(const BossGauge&) = default;
  void OnCloned(const engine::CloneMap& map) override {
    face = map.Map(face);
    gauge = map.Map(gauge);
  }
};
