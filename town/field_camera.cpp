/*
 * Centres a camera on a target in world x and y, whatever their parents; z stays, and a null
 * camera is ignored.
 */
#include "town/field_camera.h"

void MoveFieldCamera(engine::Camera* camera, const engine::Transform& target) {
  if (!camera) return;
  const engine::Vector3 at = target.position();
  const engine::Vector3 from = camera->transform().position();
  camera->transform().set_position({at.x, at.y, from.z});
}
