/*
 * Implements the longer vector, colour and rotation operations. Euler angles and quaternions
 * convert both ways under one rotation order, so Euler, the product and eulerAngles must change
 * together.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace engine {

Vector2 Vector2::normalized() const {
  float m = magnitude();
  // Tiny vectors give zero instead of a division by almost nothing.
  return m > 1e-5f ? *this / m : Vector2{};
}
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
  // Keeps the result between the two ends: t = 1.5 gives b.
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}
Vector3 Vector3::normalized() const {
  float m = magnitude();
  return m > 1e-5f ? *this / m : Vector3{};
}
Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}
bool Approximately(float a, float b, float eps) {
  return std::fabs(a - b) <= eps;
}
bool Approximately(Vector3 a, Vector3 b, float eps) {
  return Approximately(a.x, b.x, eps) && Approximately(a.y, b.y, eps) &&
         Approximately(a.z, b.z, eps);
}
Color Color::Lerp(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// fmod keeps the sign, so -90 becomes 270 by the first correction. The second catches rounding:
// -1e-8 + 360 is exactly 360 in float and must become 0.
float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

// Needs a unit axis to give a unit quaternion.
static Quaternion AxisAngle(float ax, float ay, float az, float deg) {
  float h = deg * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {ax * s, ay * s, az * s, std::cos(h)};
}

Quaternion Quaternion::Euler(Vector3 d) {
  // Rotation about Z first, then X, then Y (applied right to left).
  return AxisAngle(0, 1, 0, d.y) * AxisAngle(1, 0, 0, d.x) * AxisAngle(0, 0, 1, d.z);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives the same result as q * v * inverse(q) with fewer multiplications, provided the quaternion
// has unit length.
Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  float sinx = 2.0f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin returns NaN.
  sinx = std::clamp(sinx, -1.0f, 1.0f);
  float ex = std::asin(sinx);
  float ey, ez;
  if (std::fabs(sinx) < 0.9999f) {
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    // Near a pitch of 90 degrees up or down, Y and Z turn about the same axis. Z is set to 0 and Y
    // takes the whole turn.
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0;
  }
  return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

}  // namespace engine
