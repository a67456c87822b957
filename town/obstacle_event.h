#pragma once
// On an obstacle's animation object: the removal animation's event shows
// the coin reward flying from the obstacle being removed.

#include "engine/core/component.h"

class FurnitureManager;

class ObstacleEvent : public engine::Behaviour {
 public:
  // The obstacle being removed, set by the removal.
  engine::Ref<FurnitureManager> furnitureManager;

  void Event();

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};
