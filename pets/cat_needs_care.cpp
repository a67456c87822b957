// A pet in a care building (entering, the tower and bath cycles, leaving),
// and the contact relays that bring it town food and push it out of
// buildings.

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "pets/cat_needs_relays.h"
#include "state/cage_cats.h"
#include "town/extension_manager.h"
#include "town/floor_manager.h"
#include "town/furniture_manager.h"

namespace {
using M = CatManager::MotionType;

// Half the size of a floor's rhombus.
constexpr float kFloorHalfX = 474, kFloorHalfY = 240;
// How far from its care building a pet steps out.
constexpr float kCareStepOut = 79;

// The two distances are added as shares of the half sizes, which gives a diamond rather than a
// box. An offset of (237, 120) gives 0.5 + 0.5 = 1 and is just inside; (237, 121) is outside.
// Depth is ignored.
bool InRhombus(engine::Vector3 centre, engine::Vector3 p) {
  return std::fabs(p.x - centre.x) / kFloorHalfX + std::fabs(p.y - centre.y) / kFloorHalfY <= 1;
}
}  // namespace

void CatManager::StartCare(FurnitureManager* building) {
  if (!building) return;
  careFurniture = building->gameObject();
  // While this is set, CollisionBuilding ignores pushes, so physics can't move the pet off the
  // spot chosen below.
  careFlag = true;
  tileCheckFlag = false;
  engine::GameObject* holder =
      building->animationParent ? building->animationParent.get() : building->gameObject();
  // The parent changes first, because the positions set from here on are relative to the new
  // holder.
  transform().SetParent(&holder->transform());
  transform().set_localPosition({0, 0, -10});
  transform().set_localScale({1, 1, 1});
  motionDeltaTimer = 0;
  // A building without master data gets -1 and falls to the default: the pet is still attached and
  // counted as in care, but keeps its motion.
  const int category = building->mstBuilding ? building->mstBuilding->category : -1;
  switch (category) {
    case 1:
      ChangeMotion(M::Care1);
      break;
    case 2:
      ChangeMotion(M::Care2);
      transform().set_localPosition({60, 0, -10});
      SetReverce(false);
      break;
    case 3:
      ChangeMotion(M::Care3);
      transform().set_localPosition({30, 30, 10});
      SetReverce(false);
      break;
    case 4:
      ChangeMotion(M::Care4_Stop);
      transform().set_localPosition(towerDownPos);
      SetReverce(false);
      towerAnimIdx = 0;
      // The tower starts with a rest at the bottom of random length. UpdateCareCycle counts this
      // timer down.
      motionDeltaTimer = engine::Random::Range(towerStopTime[0], towerStopTime[1]);
      break;
    case 5:
      ChangeMotion(M::Care5);
      SetReverce(false);
      break;
    case 6:
      ChangeMotion(M::Care6_1);
      transform().set_localPosition({0, 20, -10});
      SetReverce(false);
      bathAnimIdx = 0;
      motionDeltaTimer = engine::Random::Range(bathTime[0], bathTime[1]);
      break;
    default:
      break;
  }
  // The collider stays off for the whole stay, until FinishCare turns it on again.
  if (boxCollider) boxCollider->set_enabled(false);
}

void CatManager::UpdateCareCycle(float dt) {
  // The current motion selects the cycle, not the building's category, so a pet in any other
  // motion is left alone.
  switch (motionType) {
    case M::Care4_Stop:
    case M::Care4_Up:
    case M::Care4_Down:
      motionDeltaTimer -= dt;
      if (motionDeltaTimer <= 0) {
        // The four phases are 0 resting below, 1 going up, 2 resting above and 3 going down. Odd
        // phases move and even ones rest.
        towerAnimIdx = (towerAnimIdx + 1) % 4;
        if (towerAnimIdx % 2 == 1) {
          ChangeMotion(towerAnimIdx == 1 ? M::Care4_Up : M::Care4_Down);
          motionDeltaTimer = towerMoveTime;
        } else {
          // The sliding code below is skipped in a resting phase, so the exact end position has to
          // be set here.
          transform().set_localPosition(towerAnimIdx == 2 ? towerUpPos : towerDownPos);
          ChangeMotion(M::Care4_Stop);
          motionDeltaTimer = engine::Random::Range(towerStopTime[0], towerStopTime[1]);
        }
      }
      if (towerAnimIdx % 2 == 1) {
        // The share of the way already covered: with a towerMoveTime of 2 and 0.5 left on the
        // timer, f is 0.75. A phase that has just begun gives 0, so the pet starts exactly at a.
        const float f = 1 - motionDeltaTimer / towerMoveTime;
        const engine::Vector3 a = towerAnimIdx == 1 ? towerDownPos : towerUpPos;
        const engine::Vector3 b = towerAnimIdx == 1 ? towerUpPos : towerDownPos;
        transform().set_localPosition(a + (b - a) * f);
      }
      break;
    case M::Care6_1:
    case M::Care6_2:
      motionDeltaTimer -= dt;
      if (motionDeltaTimer <= 0) {
        // The bath flips between its two motions, each held for a newly drawn time.
        bathAnimIdx = (bathAnimIdx + 1) % 2;
        motionDeltaTimer = engine::Random::Range(bathTime[0], bathTime[1]);
        ChangeMotion(bathAnimIdx == 1 ? M::Care6_2 : M::Care6_1);
      }
      break;
    default:
      break;
  }
}

void CatManager::FinishCare(FurnitureManager* building, bool force) {
  if (!building) return;
  careFurniture = {};
  careFlag = false;
  tileCheckFlag = true;
  // The pet becomes a sibling of the building, so the building's local position can serve as the
  // pet's own below.
  transform().SetParent(building->transform().parent(), true);
  const engine::Vector3 at = building->transform().localPosition();
  engine::Vector3 offset{0, 0, 0};
  if (extensionManager)
    for (const auto& ref : extensionManager->floorManagers) {
      const FloorManager* floor = ref.get();
      if (!floor) continue;
      const engine::Vector3 centre = floor->transform().localPosition();
      // The first floor whose rhombus holds the building decides the direction. If none does, the
      // offset stays zero and the pet comes out on the building's own position.
      if (!InRhombus(centre, at)) continue;
      engine::Vector3 d{centre.x - at.x, centre.y - at.y, centre.z - at.z};
      if (d.x == 0 && d.y == 0 && d.z == 0) d = {2, 1, 0};
      const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      // The step points towards the floor's centre and is always 79 long. For d = (30, 40, 0) the
      // length is 50 and the offset (47.4, 63.2, 0).
      offset = d * (kCareStepOut / len);
      break;
    }
  transform().set_localPosition(at + offset);
  transform().set_localScale({1, 1, 1});
  // A forced exit skips the FinishCare motion.
  ChangeMotion(force ? M::None : M::FinishCare);
  if (boxCollider) boxCollider->set_enabled(true);
}

void CatManager::CollisionBuilding(engine::Vector3 offset) {
  if (careFlag) return;
  transform().set_localPosition(transform().localPosition() + offset);
}

// ---- relays

namespace {
FurnitureManager* FoodOf(engine::Collider2D* other) {
  auto* relay = other ? other->GetComponent<CollisionCheck2DFood>() : nullptr;
  // A pet's own relay has no furnitureManager, so touching another pet gives null and never enters
  // the food list.
  return relay ? relay->furnitureManager.get() : nullptr;
}
}  // namespace

void CollisionCheck2DFood::OnTriggerEnter2D(engine::Collider2D* other) {
  CatManager* pet = catManager.get();
  // Both sides are needed: on a food object's relay catManager is empty, so only the pet's side
  // records the contact.
  if (FurnitureManager* food = FoodOf(other); pet && food) pet->AddCityFoodList(food);
}

void CollisionCheck2DFood::OnTriggerExit2D(engine::Collider2D* other) {
  CatManager* pet = catManager.get();
  if (FurnitureManager* food = FoodOf(other); pet && food) pet->RemoveCityFoodList(food);
}

void CollisionCheck2DFood::OnCloned(const engine::CloneMap& map) {
  // A copied relay is pointed at the copied pet; otherwise its contacts would go to the pet it was
  // copied from.
  catManager = map.Map(catManager);
  furnitureManager = map.Map(furnitureManager);
}

void CollisionCheck2DAnimal::Push() {
  engine::Transform& t = transform();
  // The relay's local position is exactly how far physics has moved it from the pet. At (3, -2, 0)
  // the pet moves by that much. Without the reset below, the next contact call would add the same
  // distance again.
  if (CatManager* pet = catManager.get()) pet->CollisionBuilding(t.localPosition());
  t.set_localPosition({0, 0, 0});
}

void CollisionCheck2DAnimal::OnCloned(const engine::CloneMap& map) {
  catManager = map.Map(catManager);
}
