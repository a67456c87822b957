/*
 * Turns an animation event, sent by name through the method table, into HarvestCoin() on the
 * linked obstacle; with no obstacle linked it does nothing.
 */
#include "town/obstacle_event.h"

#include "town/furniture_manager.h"

void ObstacleEvent::Event() {
  if (FurnitureManager* obstacle = furnitureManager.get()) obstacle->HarvestCoin();
}

void ObstacleEvent::OnCloned(const engine::CloneMap& map) {
  furnitureManager = map.Map(furnitureManager);
}

const engine::MethodTable* ObstacleEvent::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Event", &ObstacleEvent::Event)});
  return &table;
}
