/*
 * Turns a building's size in tiles into its diamond-shaped collider.
 */
#include "town/edit_polygon_collider_city.h"

#include "engine/core/game_object.h"

engine::PolygonCollider2D* EditPolygonColliderCity::polygon() {
  if (!polygon_) polygon_ = GetComponent<engine::PolygonCollider2D>();
  return polygon_.get();
}

void EditPolygonColliderCity::Set(float x, float y) {
  magnification = {x, y};
  set = true;
  Rebuild();
}

void EditPolygonColliderCity::Rebuild() {
  if (!set) return;
  // Cleared before the collider is looked up, so a missing collider uses up the request too.
  set = false;
  engine::PolygonCollider2D* p = polygon();
  if (!p) return;
  // For Set(2, 1), bx is 17.775 and by is 9, giving the corners (17.775, 27), (53.325, 9),
  // (-17.775, -27) and (-53.325, -9).
  const float bx = baseMagnification.x * baseSize.x / 4, by = baseMagnification.y * baseSize.y / 4;
  const float mx = magnification.x, my = magnification.y;
  p->points = {{bx * (mx - my), by * (mx + my)},
               {bx * (mx + my), by * (mx - my)},
               {bx * (my - mx), -by * (mx + my)},
               {-bx * (mx + my), by * (my - mx)}};
}
