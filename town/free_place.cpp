/*
 * Finds a free lattice point for a building: it lists candidate moves around a start point, sorts
 * them by distance and returns the first whose footprint stands on floors and clears the siblings
 * gathered beforehand. Start, siblings and floors are compared by local position, so they must
 * share one space. Nothing is moved or reserved; the result is just a point.
 */
#include "town/free_place.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "town/furniture_manager.h"

namespace free_place {

namespace {
constexpr float kHalfX = 39.5f, kHalfY = 20;  // half a tile
constexpr int kReach = 24;                    // half-tiles searched each way

// An oblong building counts as a square of its longer side, 2 by 1 as 2, and one without a master
// row as a single tile.
float Size(const FurnitureManager* f) {
  return f->mstBuilding ? float(std::max(f->mstBuilding->size1, f->mstBuilding->size2)) : 1;
}

// The footprint's centre and corners all lie on some floor.
bool OnFloors(engine::Vector3 p, float size) {
  const float dx = kHalfX * size, dy = kHalfY * size;
  for (engine::Vector3 q : {p, p + engine::Vector3{dx, 0, 0}, p - engine::Vector3{dx, 0, 0},
                            p + engine::Vector3{0, dy, 0}, p - engine::Vector3{0, dy, 0}})
    if (FurnitureManager::FindFloorId(q) == 0) return false;
  return true;
}
}  // namespace

bool FootprintsOverlap(engine::Vector3 a, float sizeA, engine::Vector3 b, float sizeB) {
  // In the diamond's own axes a tile is a square of side 2.
  const float du = (a.x - b.x) / kHalfX, dv = (a.y - b.y) / kHalfY;
  // The 0.01 lets touching footprints pass despite rounding: edge neighbours of size 1 give du +
  // dv = 2, which is not below 1.99.
  const float reach = sizeA + sizeB - 0.01f;
  return std::abs(du + dv) < reach && std::abs(du - dv) < reach;
}

engine::Vector3 Nearest(const FurnitureManager* building, engine::Vector3 start) {
  if (!building || !building->mstBuilding) return start;
  const engine::Transform* parent = building->transform().parent();
  if (!parent) return start;
  struct Other {
    engine::Vector3 at;
    float size;
  };
  std::vector<Other> others;
  for (int i = 0; i < parent->childCount(); ++i) {
    const engine::GameObject* go = parent->GetChild(i)->gameObject();
    const auto* f = go->GetComponent<FurnitureManager>();
    if (!f || f == building || !go->activeInHierarchy() || !f->mstBuilding) continue;
    others.push_back({go->transform().localPosition(), Size(f)});
  }
  // Steps of whole lattice moves (even sums keep the point on the lattice),
  // nearest first.
  std::vector<std::pair<int, int>> steps;
  for (int i = -kReach; i <= kReach; ++i)
    for (int j = -kReach; j <= kReach; ++j)
      if ((i + j) % 2 == 0) steps.emplace_back(i, j);
  auto distance = [](const std::pair<int, int>& s) {
    return kHalfX * kHalfX * float(s.first * s.first) +
           kHalfY * kHalfY * float(s.second * s.second);
  };
  // The move (0, 0) costs nothing and comes first, so a free start wins. Then (0, 2) at 1600 is
  // tried before (1, 1) at 1960.25; the stable sort keeps ties in the order of the loops.
  std::stable_sort(steps.begin(), steps.end(),
                   [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
  const float size = Size(building);
  for (const auto& [i, j] : steps) {
    const engine::Vector3 p = start + engine::Vector3{kHalfX * float(i), kHalfY * float(j), 0};
    if (!OnFloors(p, size)) continue;
    const bool clear = std::none_of(others.begin(), others.end(), [&](const Other& o) {
      return FootprintsOverlap(p, size, o.at, o.size);
    });
    if (clear) return p;
  }
  return start;
}

}  // namespace free_place
