#pragma once
// 2D colliders: boxes, circles and polygons in the xy plane of their object's
// transform (position, z rotation and scale follow the object). A trigger
// reports OnTriggerEnter2D/Exit2D; other pairs report OnCollisionEnter2D,
// OnCollisionStay2D while they keep touching, and OnCollisionExit2D.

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
// The shortest move of `a` that takes it out of `b` (separating axes; a
// concave polygon counts as its hull). False when they do not overlap by more
// than touching, and `push` is then zero.
bool ShapePenetration(const Shape2D& a, const Shape2D& b, Vector2& push);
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

  // The outline in world space. It is kept between calls and built again
  // only when the object or an ancestor moved or the collider's own fields
  // changed, so a collider at rest costs nothing and allocates nothing here.
  const Shape2D& WorldShape() const;
  Rect bounds() const;
  // Goes up each time the outline is built again: the same number means the
  // collider has not moved.
  uint32_t shapeVersion() const { return cache_.version; }
  bool OverlapPoint(Vector2 world) const { return ShapeContains(WorldShape(), world); }
  bool IsTouching(const Collider2D& other) const;
  // Enabled, alive and on an active object.
  bool Participates() const;

 protected:
  // Writes the world outline into `out`, reusing its storage.
  virtual void BuildShape(Shape2D& out) const = 0;
  // Whether the fields BuildShape reads (other than offset and the
  // transform) differ from those of the last call; remembers them.
  virtual bool FieldsChanged() const = 0;

 private:
  // A copy starts empty: the copy's transform is another one.
  struct ShapeCache {
    ShapeCache() = default;
    ShapeCache(const ShapeCache&) {}
    ShapeCache& operator=(const ShapeCache&) {
      valid = false;
      return *this;
    }
    Shape2D shape;
    Rect bounds;
    Vector2 offset;
    uint64_t stamp = 0;  // the transform's world change stamp when built
    uint32_t version = 0;
    bool valid = false;
  };
  mutable ShapeCache cache_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

 protected:
  void BuildShape(Shape2D& out) const override;
  bool FieldsChanged() const override;

 private:
  mutable Vector2 builtSize_;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;  // scaled by the larger of x and y scale

 protected:
  void BuildShape(Shape2D& out) const override;
  bool FieldsChanged() const override;

 private:
  mutable float builtRadius_ = 0;
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points;  // local corners in order; concave outlines are fine

 protected:
  void BuildShape(Shape2D& out) const override;
  bool FieldsChanged() const override;

 private:
  mutable std::vector<Vector2> builtPoints_;
};

}  // namespace engine
