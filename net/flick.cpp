/*
 * Drags an object by hanging it on a carrier that follows the pointer with a delay. Each frame
 * reads the pointer, eases an existing carrier toward the last target, then starts a new grab or
 * moves the target. The carrier outlives the press until it arrives.
 */
#include "net/flick.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/core/time.h"

using engine::Vector3;

Flick::Pointer Flick::ReadPointer() const {
  constexpr int kTouch = 0;
  Pointer p;
  if (engine::Input::touchCount() < kTouch + 1) return p;
  const engine::Touch t = engine::Input::GetTouch(kTouch);
  p.present = true;
  p.began = t.phase == engine::TouchPhase::Began;
  p.held = t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
  p.position = t.position;
  return p;
}

Flick::Pointer MouseFlick::ReadPointer() const {
  Pointer p;
  const bool down = engine::Input::GetMouseButtonDown(0);
  const bool held = engine::Input::GetMouseButton(0);
  if (!down && !held) return p;
  const Vector3 m = engine::Input::mousePosition();
  p.present = true;
  p.began = down;
  p.held = held;
  p.position = {m.x, m.y};
  return p;
}

Vector3 Flick::WorldPoint(engine::Vector2 screen) const {
  const engine::Camera* cam = mainCamera.get();
  return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3{screen.x, screen.y, 0};
}

void Flick::Ease(bool pointerHeld) {
  engine::Transform& carrier = offset->transform();
  // With speed 5 and a frame of 0.02 s, t is 0.1, so a carrier 10 away moves 1. The clamp prevents
  // overshoot on long frames.
  const float t = std::clamp(engine::Time::deltaTime * speed, 0.0f, 1.0f);
  carrier.set_position(Vector3::Lerp(carrier.position(), finishPosition, t));
  if (pointerHeld || Vector3::Distance(carrier.position(), finishPosition) >= kArrived) return;
  transform().SetParent(carrier.parent(), true);
  // Only after the object has left the carrier, or it would be destroyed as its child.
  engine::Destroy(offset.get());
  offset.reset();
}

void Flick::Grab(Vector3 point) {
  if (!offset) {
    engine::GameObject* carrier = engine::GameObject::Create("Offset", transform().parent());
    carrier->transform().set_localPosition({0, 0, 0});
    carrier->transform().set_localScale({1, 1, 1});
    offset = carrier;
  }
  engine::Transform& carrier = offset->transform();
  // Taken off first, so moving a carrier still in use doesn't drag the object along.
  transform().SetParent(carrier.parent(), true);
  carrier.set_position(point);
  transform().SetParent(&carrier, true);
  finishPosition = point;
}

void Flick::Update() {
  if (!mainCamera) mainCamera = engine::Camera::main();
  const Pointer p = ReadPointer();
  // Before the return below, so easing goes on with no pointer.
  if (offset) Ease(p.held);
  if (!p.present) return;
  const Vector3 point = WorldPoint(p.position);
  if (p.began)
    Grab(point);
  else if (offset)
    finishPosition = point;
}
