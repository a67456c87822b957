/*
 * Answers ray queries against 3D colliders and holds the ray test for boxes. RaycastNonAlloc does
 * the filtering and sorting; RaycastAll gives it a fresh vector, and Raycast takes the first entry
 * of that list.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

float BoxCollider::IntersectRay(const Ray& ray) const {
  // Slab test in the box's own space; an affine map keeps the ray parameter.
  const Transform& t = transform();
  Vector3 o = t.InverseTransformPoint(ray.origin) - center;
  // Not normalized again, so t stays a world distance: under a scale of 2 the local direction has
  // length 0.5 and the local box is half as far away.
  Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - center - o;
  float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
  const float oc[3] = {o.x, o.y, o.z}, dc[3] = {d.x, d.y, d.z},
              h[3] = {size.x / 2, size.y / 2, size.z / 2};
  for (int i = 0; i < 3; ++i) {
    float hs = std::fabs(h[i]);
    // Parallel to this pair of faces: an origin between them sets no limit, one outside can never
    // enter.
    if (std::fabs(dc[i]) < 1e-12f) {
      if (oc[i] < -hs || oc[i] > hs) return -1;
      continue;
    }
    float t1 = (-hs - oc[i]) / dc[i], t2 = (hs - oc[i]) / dc[i];
    lo = std::max(lo, std::min(t1, t2));
    hi = std::min(hi, std::max(t1, t2));
  }
  if (hi < lo || hi < 0) return -1;
  // An origin inside the box has a negative lo and reports distance 0.
  return std::max(lo, 0.0f);
}

Transform* RaycastHit::transform() const {
  return collider ? &collider->transform() : nullptr;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance,
                             int layerMask) {
  results.clear();
  // IntersectRay returns multiples of the direction, so only a unit direction makes them
  // comparable with maxDistance.
  Ray r{ray.origin, ray.direction.normalized()};
  // Only reads the colliders: none is made or destroyed during the walk.
  Collider::ForEach([&](Collider* c) {
    if (!c->alive() || !c->gameObject() || !c->isActiveAndEnabled()) return;
    if (!(LayerMask::Bit(c->gameObject()->layer()) & layerMask)) return;
    float t = c->IntersectRay(r);
    if (t < 0 || t > maxDistance) return;
    // Nearest first; equal distances keep collider order.
    auto at = std::upper_bound(results.begin(), results.end(), t,
                               [](float v, const RaycastHit& h) { return v < h.distance; });
    results.insert(at, {c, r.GetPoint(t), t});
  });
  return int(results.size());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  RaycastNonAlloc(ray, hits, maxDistance, layerMask);
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  auto hits = RaycastAll(ray, maxDistance, layerMask);
  // A miss overwrites the caller's hit with an empty one.
  hit = hits.empty() ? RaycastHit{} : hits.front();
  return !hits.empty();
}

}  // namespace engine
