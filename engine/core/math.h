/*
 * Defines the plain value types for positions, colours, areas and rotations, with their short
 * operations inline. They hold floats without checking or normalising them, so range and unit
 * length are up to the caller. Operators return new values, except the compound assignments, which
 * change their left side.
 */
#pragma once
// Small vector, colour, rectangle and rotation types of the engine layer.

#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// Equality is exact per component, so results of arithmetic are better compared with a tolerance.
struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Division by zero is not checked; it gives infinities or NaN.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root where only an order matters: compare it with the squared limit, 25 for a
  // distance of 5.
  float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const;
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
};

// Converts implicitly to and from Vector2, so 2D and 3D code can mix. The way to Vector2 drops z
// without notice: Vector2::Distance of (0, 0, 5) and (3, 4, 9) is 5, while Vector3::Distance gives
// about 6.4.
struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit as in 2D code
  constexpr operator Vector2() const { return {x, y}; }   // NOLINT
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector3&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const;
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b);
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  // Multiplies axis by axis and returns a vector, unlike Dot, which sums the products.
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Vector4&) const = default;
  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
};

// Whether two vectors are equal within a small tolerance.
bool Approximately(Vector3 a, Vector3 b, float eps = 1e-4f);
// The tolerance is absolute, not relative. From 1024 upwards neighbouring floats lie more than
// 1e-4 apart, so with the default only equal values pass; large numbers need a larger eps.
bool Approximately(float a, float b, float eps = 1e-4f);

// Starts as opaque white, which leaves another colour unchanged when multiplied with it.
// Components are not clamped, so values above 1 survive construction and multiplication.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static Color Lerp(Color a, Color b, float t);
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Stored as the minimum corner and a size, so moving x or y shifts the whole area and xMax and
// yMax follow.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vector2 p) const {
    // The minimum edges belong to the area and the maximum edges do not, so a point on the border
    // of two adjoining rectangles falls in just one. Rect(0, 0, 10, 5) contains (0, 0) but not
    // (10, 2). A zero or negative size contains nothing.
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// The default is the identity, no rotation. In a product a * b, b is applied first and then a, as
// with matrices.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  static Quaternion Euler(Vector3 degrees);  // Z, then X, then Y
  Vector3 eulerAngles() const;               // degrees, each in [0, 360)
  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;
  // Negating the vector part gives the inverse for unit quaternions, which Euler produces up to
  // rounding; other lengths would also need a division by the squared length.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  static constexpr Quaternion identity() { return {}; }
};

// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);

}  // namespace engine
