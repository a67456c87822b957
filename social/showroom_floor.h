#pragma once
// ShowroomFloor: one floor of the showroom. Each of a town's floors has a
// fixed origin; the showroom and the photo album place a floor's buildings
// relative to it.
//
//   if (auto pos = ShowroomFloor::GetFloorPosition(2)) origin = pos->floorPos;

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class ShowroomFloor : public engine::Behaviour {
 public:
  struct FloorPosition {
    int floorId = 0;
    engine::Vector3 floorPos;
  };

  // The origins of the floors that have one, built once.
  static const std::vector<FloorPosition>& FloorPosList();
  // The origin of that floor; nothing for a floor without one.
  static std::optional<FloorPosition> GetFloorPosition(int floorId);
};
