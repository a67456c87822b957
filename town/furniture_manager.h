#pragma once
// Stand-in of a placed building, with only what the house and its bed read:
// the drag companion, the last touched building and an empty set-up. The
// buildings' screens bring the real one.
//
//   FurnitureManager::touchEventDownFurniture() = nullptr;   // bare floor hit

#include <vector>

#include "engine/core/component.h"
#include "town/stationary_move.h"

class FurnitureManager : public engine::Behaviour {
 public:
  // The building that counts as last touched; none at reset.
  static engine::Ref<FurnitureManager>& touchEventDownFurniture();

  engine::Ref<StationaryMove> stationaryMove;

  // The building's set-up from its row; nothing in the stand-in.
  virtual void Init() {}
};

// Stand-in of the house's decorations: the list the banner balance walks.
class DecorationManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<FurnitureManager>> decorationList;
};
