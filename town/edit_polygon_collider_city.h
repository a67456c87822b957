#pragma once
// The footprint collider of a building: the footprint diamond of size1 x
// size2 tiles, shrunk to 90%, as the 2D polygon on the same object.
//
//   object->AddComponent<engine::PolygonCollider2D>();
//   object->AddComponent<EditPolygonColliderCity>()->Set(2, 1);

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collider2d.h"

class EditPolygonColliderCity : public engine::Behaviour {
 public:
  engine::Vector2 baseSize{79, 40};
  engine::Vector2 magnification{1, 1};
  static constexpr engine::Vector2 baseMagnification{0.9f, 0.9f};
  bool set = false;

  // magnification := (x, y) and the polygon is rebuilt at once.
  void Set(float x, float y);
  // Rebuilds the polygon when a rebuild is pending.
  void Rebuild();
  engine::PolygonCollider2D* polygon();

 private:
  engine::Ref<engine::PolygonCollider2D> polygon_;
};
