#pragma once
// The town's built-in obstacle layout: the 280 obstacles a new town starts
// with, in the order their default rows are made and their removal texts are
// read. Written by tools/obstacle_gen.py.
//
//   for (const ObstacleData& o : ObstacleDataList)
//     Place(o.itemNo, o.identityNo, o.pos, o.r);

#include <array>

#include "engine/core/math.h"

// One default obstacle.
struct ObstacleData {
  int itemNo = 0;       // the Mst_Building id of the obstacle kind
  int identityNo = 0;   // tells apart the obstacles of one kind
  engine::Vector2 pos;  // town coordinates
  bool r = false;       // drawn mirrored
};

// Never changed after start-up; callers may keep pointers to its entries.
extern const std::array<ObstacleData, 280> ObstacleDataList;
