#pragma once
// One component of a 3-vector by number: 0 x, 1 y, 2 z.

#include "engine/core/math.h"

inline float Axis(engine::Vector3 v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

inline engine::Vector3 WithAxis(engine::Vector3 v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
  return v;
}
