#include "social/showroom_floor.h"

const std::vector<ShowroomFloor::FloorPosition>& ShowroomFloor::FloorPosList() {
  static const std::vector<FloorPosition> list = {
      {1, {0, 0, 0}},       {2, {-474, -280, 0}}, {3, {474, -280, 0}},
      {4, {-948, -560, 0}}, {5, {0, -560, 0}},    {6, {948, -560, 0}},
      {8, {-474, -840, 0}}, {9, {474, -840, 0}},  {13, {0, -1120, 0}},
  };
  return list;
}

std::optional<ShowroomFloor::FloorPosition> ShowroomFloor::GetFloorPosition(int floorId) {
  for (const FloorPosition& p : FloorPosList())
    if (p.floorId == floorId) return p;
  return std::nullopt;
}
