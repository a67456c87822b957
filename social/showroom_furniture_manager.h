#pragma once
// ShowroomFurnitureManager: one building shown on a floor of the showroom or
// of the photo album, placed from its master row at a spot of the floor.
// Nothing here is touched or moved; the building only stands and animates.
//
//   auto* f = engine::Instantiate(base, floor)->GetComponent<ShowroomFurnitureManager>();
//   if (!f->SetInfo(itemNo, x, y, r)) engine::Destroy(f->gameObject());

#include <optional>

#include "engine/core/game_object.h"
#include "state/master_records.h"

class ShowroomFurnitureManager : public engine::Behaviour {
 public:
  // The lattice's tile, as the town draws it.
  static constexpr float TileWidth = 79, TileHeight = 40;

  std::optional<Mst_Building> mstBuilding;
  engine::Ref<engine::GameObject> buildingObject;
  // The space whose y decides the drawing order (the parent of the floor
  // builder's shared template); this object's own local y when empty.
  engine::Ref<engine::GameObject> sortingSpace;

  // Places the building `itemNo` at (x, y) of its floor, mirrored when r is
  // 1. False, changing nothing, when there is no such master building.
  bool SetInfo(int itemNo, int x, int y, int r);

  // The drawing order of a building whose y is `y`: the nearer the bottom,
  // the later; flat ones under the standing ones.
  static int SortingOrder(float y, bool bottom);

  void OnCloned(const engine::CloneMap& map) override { buildingObject = map.Map(buildingObject); }
};
