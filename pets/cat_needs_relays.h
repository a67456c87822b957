#pragma once
// The contact relays between pets and town food or buildings. A food relay
// is a trigger: on a pet (catManager set) it keeps the list of food the pet
// touches; on a food object (furnitureManager set) it names the food. The
// body relay sits on a child of the pet with a dynamic body: physics pushes
// it out of buildings and the pet follows.
//
//   pet->AddComponent<CollisionCheck2DFood>()->catManager = pet;
//   bodyChild->AddComponent<CollisionCheck2DAnimal>()->catManager = pet;

#include "engine/core/component.h"

class CatManager;
class FurnitureManager;

class CollisionCheck2DFood : public engine::Behaviour {
 public:
  engine::Ref<CatManager> catManager;
  engine::Ref<FurnitureManager> furnitureManager;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnCloned(const engine::CloneMap& map) override;
};

class CollisionCheck2DAnimal : public engine::Behaviour {
 public:
  engine::Ref<CatManager> catManager;

  void OnCollisionEnter2D(engine::Collider2D*) override { Push(); }
  void OnCollisionStay2D(engine::Collider2D*) override { Push(); }
  void OnCollisionExit2D(engine::Collider2D*) override { Push(); }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Hands the push to the pet and goes back to the pet's origin.
  void Push();
};
