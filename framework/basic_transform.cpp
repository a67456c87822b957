#include "framework/basic_transform.h"

#include <cstdio>

#include "framework/vector_axis.h"

namespace Tarnwick::Basic {

Point Point::temporary;
engine::Rect Rect::temporary;
engine::Vector3 Vector::temporaryVector3;
engine::Vector3 Vector::temporaryVector2;

void Transform::SetPosition(T& t, float x, float y, float z) {
  t.set_localPosition({x, y, z});
}
void Transform::SetPositionX(T& t, float v) {
  t.set_localPosition(WithAxis(t.localPosition(), 0, v));
}
void Transform::SetPositionY(T& t, float v) {
  t.set_localPosition(WithAxis(t.localPosition(), 1, v));
}
void Transform::SetPositionZ(T& t, float v) {
  t.set_localPosition(WithAxis(t.localPosition(), 2, v));
}
void Transform::SetScaleX(T& t, float v) {
  t.set_localScale(WithAxis(t.localScale(), 0, v));
}
void Transform::SetScaleY(T& t, float v) {
  t.set_localScale(WithAxis(t.localScale(), 1, v));
}
void Transform::SetScaleZ(T& t, float v) {
  t.set_localScale(WithAxis(t.localScale(), 2, v));
}
void Transform::ScaleZero(T& t) {
  t.set_localScale({0, 0, 0});
}
void Transform::SetPositionZero(T& t) {
  t.set_localPosition({0, 0, 0});
}

void Point::Set(const Point& other) {
  Set(other.x, other.y);
}
void Point::Set(int32_t x_, int32_t y_) {
  x = x_;
  y = y_;
}
void Point::Set(float x_, float y_) {
  Set(int32_t(x_), int32_t(y_));
}

std::string Point::ToString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "(%d, %d)", int(x), int(y));
  return buf;
}

bool Point::Equals(const std::any& other) const {
  const Point* p = std::any_cast<Point>(&other);
  return p && *p == *this;
}

int32_t Point::GetHashCode() const {
  uint32_t ux = uint32_t(x), uy = uint32_t(y);
  return int32_t((ux + uy) ^ (ux - uy));
}

engine::Vector3 Vector::Clone(engine::Vector3 v) {
  temporaryVector3 = v;
  return temporaryVector3;
}
engine::Vector2 Vector::ToVector2(engine::Rect r) {
  temporaryVector2 = {r.x, r.y, 0};
  return temporaryVector2;
}
engine::Vector3 Vector::ToVector3(const Point& p) {
  temporaryVector3 = {float(p.x), float(p.y), 0};
  return temporaryVector3;
}
engine::Vector3 Vector::ToVector3(engine::Rect r) {
  temporaryVector3 = {r.x, r.y, r.width};
  return temporaryVector3;
}
Point Vector::ToPoint(engine::Vector2 v) {
  Point::temporary.Set(v.x, v.y);
  return Point::temporary;
}
engine::Rect Vector::ToRect(engine::Vector3 v) {
  Rect::temporary = {v.x, v.y, v.z, 0};
  return Rect::temporary;
}
engine::Rect Vector::ToRect(engine::Vector2 v) {
  Rect::temporary = {v.x, v.y, 0, 0};
  return Rect::temporary;
}

}  // namespace Tarnwick::Basic
