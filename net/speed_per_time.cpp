/*
 * Computes the distance per frame and checks values against ranges, which the constructor sets or
 * the first nonzero value checked fills in.
 */
#include "net/speed_per_time.h"

#include <cmath>

#include "engine/core/time.h"

namespace {
// Sets an unset range (top == bottom) to -|v|..|v| when v is not 0.
void WidenUnset(float v, float& top, float& bottom) {
  // A zero leaves the range unset, so a later nonzero value can still set it.
  if (v != 0 && top == bottom) {
    top = std::fabs(v);
    bottom = -std::fabs(v);
  }
}
}  // namespace

SpeedPerTime::SpeedPerTime(float t, float d)
    : time(t),
      distance(d),
      topDistance(std::fabs(d)),
      bottomDistance(-std::fabs(d)),
      topTime(std::fabs(t)),
      bottomTime(-std::fabs(t)) {}

float SpeedPerTime::Speed() const {
  return engine::Time::deltaTime * distance / time;
}

// Not const: on an unset range an exclusive check of 3 stores -3..3 and answers false.
bool SpeedPerTime::RangeDistance(float d, bool inclusive) {
  WidenUnset(d, topDistance, bottomDistance);
  return inclusive ? bottomDistance <= d && d <= topDistance
                   : bottomDistance < d && d < topDistance;
}

bool SpeedPerTime::RangeTime(float t) {
  WidenUnset(t, topTime, bottomTime);
  return bottomTime <= t && t <= topTime;
}
