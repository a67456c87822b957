#pragma once
// A 2D body: marks its object's colliders (and those of its children) as
// moved by physics (dynamic) or by the game (kinematic). Nothing here moves
// anything: the body only decides which pairs report collisions (see
// contacts.h) and keeps its constraints for the game to read.

#include "engine/core/component.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic };

// Bit flags, combined as the game needs.
enum RigidbodyConstraints2D : int {
  kConstraintsNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezeRotation = 4,
  kFreezePosition = kFreezePositionX | kFreezePositionY,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  int constraints = kConstraintsNone;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void set_isKinematic(bool kinematic) {
    bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
  }
};

}  // namespace engine
