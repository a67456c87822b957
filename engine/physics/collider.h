#pragma once
// 3D colliders: boxes hit by rays from a camera (touch targets). They take
// part in ray queries only.

#include <limits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"

namespace engine {

class Collider : public Behaviour, public Tracked<Collider> {
 public:
  bool isTrigger = false;
  // Distance along the ray (unit direction) to where it enters the collider;
  // negative when missed.
  virtual float IntersectRay(const Ray& ray) const = 0;
};

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};
  float IntersectRay(const Ray& ray) const override;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0;
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The nearest collider on the ray within the distance and mask.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = LayerMask::kDefaultRaycastLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = LayerMask::kDefaultRaycastLayers);
  // The same into `results` (cleared first, its storage reused), for callers
  // that ask every frame; returns how many.
  static int RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& results,
                             float maxDistance = kInfinity,
                             int layerMask = LayerMask::kDefaultRaycastLayers);
};

}  // namespace engine
