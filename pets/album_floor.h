#pragma once
// AlbumFloor: one floor of the house built again on the photo stage: its
// buildings from the saved rows, its fences, and every house pet at a
// random spot.
//
//   albumFloor->Initialize(2);   // before the capture
//   albumFloor->Destroy();       // after it

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "state/cage_cats.h"

class ShowroomFurnitureManager;

class AlbumFloor : public engine::Behaviour {
 public:
  static constexpr float diffX = 205, diffY = 160;
  static constexpr float minSpan = 100;
  static constexpr int maxOver = 20;
  static constexpr const char* interiorPath = "Sprite/Interior/building_";
  // The pet pictures a pet may show.
  static const std::vector<int>& useCatActionSprite();

  engine::Ref<engine::SpriteRenderer> floorSpriteRenderer;
  std::vector<engine::Ref<engine::SpriteRenderer>> fenceSpriteRenderers;
  engine::Ref<engine::GameObject> wallParent;
  engine::Ref<ShowroomFurnitureManager> buildingBase;
  std::vector<engine::Ref<ShowroomFurnitureManager>> buildingList;
  int floorId = 0;
  engine::Vector3 floorPosition;
  engine::Ref<engine::SpriteRenderer> catSpriteBase;
  std::vector<engine::Ref<engine::SpriteRenderer>> catSpriteList;
  std::vector<engine::Vector3> catAreaPositions;  // four corners, in order

  void Initialize(int floorId);
  void Destroy();
  void ResetSprite();
  // A spot inside the pets' area, kept apart from the taken ones when it can.
  engine::Vector3 GetRandomCatPosition(std::vector<engine::Vector3>& taken) const;

 private:
  void CreateBuildings();
  void CreateCats();
  std::vector<std::shared_ptr<CatManager::SpriteLoader>>
      loaders_;  // copies share none: made at Initialize
};
