#pragma once
// Authoring helpers that shape the colliders of the building templates when
// a template is made; they do nothing while the game runs.
//
//   auto* e = go->AddComponent<EditBoxCollider>();  e->set = true;  e->Apply();

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

// Two thin 2D bars at right angles, sized from the base size.
class EditBoxCollider : public engine::Behaviour {
 public:
  float minSizeXY = 21;
  engine::Vector2 baseSize{211, 106};
  engine::Vector2 magnification{1, 1};
  static constexpr engine::Vector2 baseMagnification{0.75f, 0.75f};
  bool set = false;
  // When `set`: the object's first two 2D boxes get (baseSize.x * m.x * 0.75,
  // minSizeXY) and (minSizeXY, baseSize.y * m.y * 0.75).
  void Apply();
};

// Copies its points into the object's 2D polygon.
class EditPolygonCollider : public engine::Behaviour {
 public:
  std::vector<engine::Vector2> polyPoints{{0, 0}, {0, 0}, {0, 0}};
  void Apply();
};
