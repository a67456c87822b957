/*
 * Answers point and ray queries by walking the live colliders, and hands the frame's contact step
 * to ContactPairs. The queries share one filter, participation plus layer mask, and differ in how
 * they rank hits: by z for points, by distance along the ray for rays. The table of ignored layers
 * and the contact pairs sit in one service state, which the slot registered at the end updates and
 * resets.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"
#include "engine/physics/contacts.h"

namespace engine {
namespace {
struct PhysicsState {
  uint32_t ignore[32] = {};  // bit j of ignore[i]: layers i and j never touch
  ContactPairs contacts;
};
PhysicsState& Physics2DState() {
  return ServiceState<PhysicsState>();
}

// Bit gives 0 for a layer outside 0 to 31, so such an object matches no mask.
bool InMask(const Collider2D* c, int mask) {
  return LayerMask::Bit(c->gameObject()->layer()) & mask;
}

// Queries only read the colliders: none is made or destroyed meanwhile.
template <class Fn>
void ForEachLive(int mask, Fn fn) {
  Collider2D::ForEach([&](Collider2D* c) {
    if (c->Participates() && InMask(c, mask)) fn(c);
  });
}

void SortNearest(std::vector<Collider2D*>& v) {
  // The sort is stable, so colliders at equal z keep the order in which they were visited.
  std::stable_sort(v.begin(), v.end(), [](Collider2D* a, Collider2D* b) {
    return a->transform().position().z < b->transform().position().z;
  });
}

}  // namespace

Transform* RaycastHit2D::transform() const {
  return collider ? &collider->transform() : nullptr;
}

void Physics2D::IgnoreLayerCollision(int l1, int l2, bool ignore) {
  if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return;
  // Both directions are written, so the getter needs to read just one bit whichever layer comes
  // first.
  auto set = [&](int i, int j) {
    if (ignore)
      Physics2DState().ignore[i] |= 1u << j;
    else
      Physics2DState().ignore[i] &= ~(1u << j);
  };
  set(l1, l2);
  set(l2, l1);
}

bool Physics2D::GetIgnoreLayerCollision(int l1, int l2) {
  if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return false;
  return Physics2DState().ignore[l1] & (1u << l2);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> out;
  ForEachLive(layerMask, [&](Collider2D* c) {
    if (c->OverlapPoint(point)) out.push_back(c);
  });
  SortNearest(out);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  RaycastHit2D best;
  // A zero direction gives no line to follow, so it reports no hit even when a collider holds the
  // origin.
  if (direction.sqrMagnitude() == 0) return best;
  Vector2 d = direction.normalized();
  ForEachLive(layerMask, [&](Collider2D* c) {
    float t = RayToShape(c->WorldShape(), origin, d);
    // `best` tests false until something is hit, so its initial distance of 0 cannot turn the
    // first hit away. On a tie the collider visited earlier stays.
    if (t < 0 || t > distance || (best && t >= best.distance)) return;
    best = {c, origin + d * t, t};
  });
  return best;
}

int Physics2D::GetRayIntersectionNonAlloc(const Ray& ray, std::vector<RaycastHit2D>& results,
                                          float distance, int layerMask) {
  results.clear();
  Vector3 d = ray.direction.normalized();
  ForEachLive(layerMask, [&](Collider2D* c) {
    float z = c->transform().position().z;
    float t;
    // A ray parallel to the colliders' planes crosses none of them, and dividing by d.z would
    // fail. It can hit only colliders at its own z, within 1e-6, and is then cast inside that
    // plane.
    if (std::fabs(d.z) < 1e-9f) {
      if (std::fabs(ray.origin.z - z) > 1e-6f) return;
      t = RayToShape(c->WorldShape(), ray.origin, {d.x, d.y});
      if (t < 0) return;
    } else {
      // From z = -10 with d.z = 1, a collider at z = 5 gives t = 15. A negative t puts the plane
      // behind the origin.
      t = (z - ray.origin.z) / d.z;
      if (t < 0 || !c->OverlapPoint(ray.GetPoint(t))) return;
    }
    if (t > distance) return;
    // Nearest first; equal distances keep collider order.
    auto at = std::upper_bound(results.begin(), results.end(), t,
                               [](float v, const RaycastHit2D& h) { return v < h.distance; });
    results.insert(at, {c, ray.origin + d * t, t});
  });
  return int(results.size());
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance,
                                                           int layerMask) {
  std::vector<RaycastHit2D> hits;
  GetRayIntersectionNonAlloc(ray, hits, distance, layerMask);
  return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
  auto hits = GetRayIntersectionAll(ray, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

void Physics2D::EndContacts(Collider2D* collider) {
  Physics2DState().contacts.End(collider);
}

void Physics2D::UpdateContacts() {
  Physics2DState().contacts.Update(&GetIgnoreLayerCollision);
}

namespace {
// Contacts come after tweens and animation, which move colliders, in the
// schedule's own order.
const FrameSlot kSlot(Slot::Contacts, &Physics2D::UpdateContacts, &ResetServiceState<PhysicsState>);
}  // namespace

}  // namespace engine
