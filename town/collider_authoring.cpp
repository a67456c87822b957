/*
 * Sizes two box bars, or copies a polygon's points, each time Apply is called.
 */
#include "town/collider_authoring.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"

void EditBoxCollider::Apply() {
  if (!set) return;
  // The request is spent even when fewer than two boxes exist, so another try must set it again.
  set = false;
  std::vector<engine::BoxCollider2D*> boxes = gameObject()->GetComponents<engine::BoxCollider2D>();
  if (boxes.size() < 2) return;
  boxes[0]->size = {baseSize.x * magnification.x * baseMagnification.x, minSizeXY};
  boxes[1]->size = {minSizeXY, baseSize.y * magnification.y * baseMagnification.y};
}

void EditPolygonCollider::Apply() {
  if (auto* p = GetComponent<engine::PolygonCollider2D>()) p->points = polyPoints;
}
