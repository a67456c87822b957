#pragma once
// 2D colliders: boxes, circles and polygons in the xy plane of their object's
// transform (position, z rotation and scale follow the object). A trigger
// reports OnTriggerEnter2D/Exit2D; other pairs report OnCollisionEnter2D/Exit2D.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace engine {

// A collider's outline in world space: a polygon, or a circle.
struct Shape2D {
  bool circle = false;
  Vector2 center;
  float radius = 0;
  std::vector<Vector2> points;  // polygon corners in order
  Rect Bounds() const;
};

bool ShapesOverlap(const Shape2D& a, const Shape2D& b);
bool ShapeContains(const Shape2D& s, Vector2 p);
// Distance along a ray (origin, unit direction) to the shape's outline; 0 when
// the origin is inside; negative when missed.
float RayToShape(const Shape2D& s, Vector2 origin, Vector2 dir);

class Collider2D : public Behaviour, public Tracked<Collider2D> {
 public:
  Collider2D();
  // A collider that stops (disabled, deactivated, destroyed) ends its
  // contacts: the partners get Exit at once.
  void OnDisable() override;

  bool isTrigger = false;
  Vector2 offset;

  virtual Shape2D WorldShape() const = 0;
  Rect bounds() const { return WorldShape().Bounds(); }
  bool OverlapPoint(Vector2 world) const { return ShapeContains(WorldShape(), world); }
  bool IsTouching(const Collider2D& other) const;
  // Enabled, alive and on an active object.
  bool Participates() const;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};
  Shape2D WorldShape() const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  Shape2D WorldShape() const override;  // scaled by the larger of x and y scale
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points;  // local corners in order; concave outlines are fine
  Shape2D WorldShape() const override;
};

}  // namespace engine
