#pragma once
// A distance travelled in a given time, with the ranges it may take.

class SpeedPerTime {
 public:
  float time = 0;
  float distance = 0;
  float topDistance = 0, bottomDistance = 0;
  float topTime = 0, bottomTime = 0;

  SpeedPerTime() = default;
  SpeedPerTime(float time, float distance);

  float Time() const { return time; }
  float Distance() const { return distance; }

  // The distance to cover in this frame; Speed(t) for t seconds.
  float Speed() const;
  float Speed(float t) const { return distance * t / time; }

  // Whether d lies in the distance range; a range never set becomes -|d|..|d|.
  bool RangeDistance(float d, bool inclusive = true);
  bool RangeTime(float t);
};
