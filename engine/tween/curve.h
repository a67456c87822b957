#pragma once
// Curve: a float curve over keys (time, value, in and out slopes), cubic
// Hermite between neighbouring keys and held at the first or last value
// outside them. Scene data authors the keys; code only evaluates.
//
//   engine::tween::Curve fade({{0, 0, 0, 2}, {1, 1, 0, 0}});
//   float v = fade.Evaluate(0.25f);

#include <initializer_list>
#include <vector>

namespace engine::tween {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class Curve {
 public:
  Curve() = default;
  // Keys in any order; they are kept sorted by time.
  Curve(std::initializer_list<CurveKey> keys);
  explicit Curve(std::vector<CurveKey> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);
  // The same value everywhere.
  static Curve Constant(float value);

  // The value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<CurveKey>& keys() const { return keys_; }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace engine::tween
