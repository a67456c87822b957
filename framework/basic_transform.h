#pragma once
// Transform, vector, point and rectangle helpers of the Tarnwick::Basic
// library. Every position here is relative to the parent.

#include <any>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace Tarnwick::Basic {

class Transform {
 public:
  using T = engine::Transform;
  static void SetPosition(T& t, float x, float y, float z);
  static void SetPositionX(T& t, float v);
  static void SetPositionY(T& t, float v);
  static void SetPositionZ(T& t, float v);
  static void SetScaleX(T& t, float v);
  static void SetScaleY(T& t, float v);
  static void SetScaleZ(T& t, float v);
  static void ScaleZero(T& t);
  static void SetPositionZero(T& t);
};

// A point of two 32-bit integers.
class Point {
 public:
  int32_t x = 0, y = 0;

  Point() = default;
  Point(int32_t x_, int32_t y_) : x(x_), y(y_) {}

  static Point One() { return {1, 1}; }
  void Set(const Point& other);
  void Set(int32_t x_, int32_t y_);
  void Set(float x_, float y_);  // each truncated toward zero
  std::string ToString() const;  // "(3, -4)"
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Point& o) const { return !(*this == o); }
  // True only for another Point with equal x and y.
  bool Equals(const std::any& other) const;
  int32_t GetHashCode() const;  // (x + y) XOR (x - y), wrapping

  static Point temporary;  // scratch value
};

class Rect {
 public:
  static engine::Rect temporary;  // scratch value
};

class Vector {
 public:
  static engine::Vector3 Clone(engine::Vector3 v);
  static engine::Vector2 ToVector2(engine::Rect r);  // (x, y)
  static engine::Vector3 ToVector3(const Point& p);  // (x, y, 0)
  static engine::Vector3 ToVector3(engine::Rect r);  // (x, y, width)
  static Point ToPoint(engine::Vector2 v);           // truncated toward zero
  static engine::Rect ToRect(engine::Vector3 v);     // (x, y, z, 0)
  static engine::Rect ToRect(engine::Vector2 v);     // (x, y, 0, 0)

  static engine::Vector3 temporaryVector3;  // scratch values
  static engine::Vector3 temporaryVector2;
};

}  // namespace Tarnwick::Basic
