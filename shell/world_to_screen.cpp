/*
 * Moves an object each LateUpdate to where the main camera sees its target, directly in screen
 * pixels or by way of a viewport point and uiCamera. Without a target or main camera it stays put.
 */
#include "shell/world_to_screen.h"

void WorldToScreenObject::LateUpdate() {
  engine::Camera* camera = engine::Camera::main();
  if (!target || !camera) return;
  screenPoint = camera->WorldToScreenPoint(target->transform().position());
  SetPosition();
}

void WorldToScreenObject::SetPosition() {
  transform().set_position(engine::Vector3{screenPoint.x, screenPoint.y, 0} + offset);
}

void WorldToScreenUIObject::LateUpdate() {
  engine::Camera* camera = engine::Camera::main();
  if (!target || !camera) return;
  screenPoint = camera->WorldToViewportPoint(target->transform().position());
  SetPosition();
}

void WorldToScreenUIObject::SetPosition() {
  if (!uiCamera) return;
  // The projected depth is dropped; z comes from offset alone.
  const engine::Vector3 world = uiCamera->ViewportToWorldPoint(screenPoint);
  transform().set_position(engine::Vector3{world.x, world.y, 0} + offset);
}
