#pragma once
// 2D physics queries and contacts. Colliders move with their objects; in the
// contacts slot (after Update, tweens and animation) overlapping pairs are
// compared with the last frame's: new pairs get Enter on every component of both objects, pairs
// that came apart (or lost a collider) get Exit. Pairs on the same object and
// pairs whose layers ignore each other never touch. The pairs are found by a
// broad phase (contacts.h), not by comparing every collider with every other.

#include <limits>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"

namespace engine {

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
  Transform* transform() const;
};

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Colliders under a world point, nearest the camera (lowest z) first.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                  int layerMask = LayerMask::kDefaultRaycastLayers);
  // A ray in the plane; a collider holding the origin is hit at distance 0.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              int layerMask = LayerMask::kDefaultRaycastLayers);
  // A 3D ray (from a camera through a screen point) against the 2D colliders,
  // each in the plane of its object's z; the nearest along the ray first.
  static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity,
                                         int layerMask = LayerMask::kDefaultRaycastLayers);
  static std::vector<RaycastHit2D> GetRayIntersectionAll(
      const Ray& ray, float distance = kInfinity, int layerMask = LayerMask::kDefaultRaycastLayers);
  // The same into `results` (cleared first, its storage reused), for callers
  // that ask every frame; returns how many.
  static int GetRayIntersectionNonAlloc(const Ray& ray, std::vector<RaycastHit2D>& results,
                                        float distance = kInfinity,
                                        int layerMask = LayerMask::kDefaultRaycastLayers);

  // Ends the contacts of a collider: its partners get Exit.
  static void EndContacts(Collider2D* collider);
  // Compares contacts now (the engine does it once a frame).
  static void UpdateContacts();
};

}  // namespace engine
