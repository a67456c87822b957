/*
 * Turns the first uncancelled touch of a frame into a named message to the object under it.
 * UpdateEvent asks GetEvent, which copies that touch and runs the judges in turn. A judge whose
 * phase fits calls Cast, and Cast stores the collider that UpdateEvent then messages. The managed
 * flag decides whether the component's own Update or a TouchEventCameraManager drives this.
 */
#include "framework/touch_event_camera.h"

#include "engine/ui/ui_camera.h"
#include "engine/ui/widget.h"

#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/render/screen.h"

namespace {
// The names are built once, on the first call, and returned by reference. None and Wait share the
// empty name, which UpdateEvent returns too early to send.
const engine::MessageName& MessageOf(TouchEventCamera::Event e) {
  static const engine::MessageName down("TouchEventDown"), stationary("TouchEventStationary"),
      move("TouchEventMove"), up("TouchEventUp"), none;
  switch (e) {
    case TouchEventCamera::Event::Down:
      return down;
    case TouchEventCamera::Event::Stationary:
      return stationary;
    case TouchEventCamera::Event::Move:
      return move;
    case TouchEventCamera::Event::Up:
      return up;
    default:
      return none;
  }
}

bool Touched() {
  return engine::Input::touchCount() > 0;
}
}  // namespace

void TouchEventCamera::Start() {
  targetCamera = GetComponent<engine::Camera>();
}

void TouchEventCamera::Update() {
  UpdateEvent(false);
}

void TouchEventCamera::UpdateEvent(bool manage) {
  // Update passes false and the manager true, so an unmanaged camera in the manager's list is
  // turned away here and not judged twice.
  if (managed != manage) return;
  event = GetEvent();
  if (event == Event::None || event == Event::Wait) return;
  if (hitCollider_ && hitCollider_->gameObject() && hitCollider_->gameObject()->alive())
    hitCollider_->gameObject()->SendMessage(MessageOf(event));
}

TouchEventCamera::Event TouchEventCamera::GetEvent() {
  if (Touched()) {
    bool found = false;
    for (const engine::Touch& t : engine::Input::touches())
      if (t.phase != engine::TouchPhase::Canceled) {
        touch = t;
        found = true;
        break;
      }
    // With all touches cancelled, the member still holds a touch from an earlier frame; returning
    // here keeps it from being judged.
    if (!found) return Event::Wait;
  }
  if (!targetCamera) return Event::Wait;
  // Stationary must come before Move: both accept a Moved phase, but JudgeStationary measures the
  // distance. The other way round, the smallest slide over a collider would count as Move.
  for (auto judge : {&TouchEventCamera::JudgeDown, &TouchEventCamera::JudgeUp,
                     &TouchEventCamera::JudgeStationary, &TouchEventCamera::JudgeMove}) {
    _event = (this->*judge)();
    if (_event != Event::None) return _event;
  }
  return Event::Wait;
}

bool TouchEventCamera::Cast() {
  // A touch that went down on a widget belongs to the UI: a window blocks the
  // town behind it. Widgets' own colliders are never world targets.
  if (engine::ui::UiCamera::IsTouchOverUi(touch.fingerId)) {
    admit = false;
    hitCollider_ = nullptr;
    return false;
  }
  engine::Ray ray = targetCamera->ScreenPointToRay(touch.position);
  admit = engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity,
                                   engine::LayerMask::kDefaultRaycastLayers &
                                       engine::ui::kWorldCullingMask);
  hitCollider_ = admit ? hit.collider : nullptr;
  return admit;
}

TouchEventCamera::Event TouchEventCamera::JudgeDown() {
  if (!Touched() || touch.phase != engine::TouchPhase::Began) {
    admit = false;
    return Event::None;
  }
  if (!Cast()) return Event::None;
  // Set after a successful cast, so a touch that begins on empty space or on a widget leaves the
  // earlier point in place.
  oldScreenPosition = touch.position;
  return Event::Down;
}

TouchEventCamera::Event TouchEventCamera::JudgeUp() {
  if (!Touched() || touch.phase != engine::TouchPhase::Ended) {
    admit = false;
    return Event::None;
  }
  return Cast() ? Event::Up : Event::None;
}

TouchEventCamera::Event TouchEventCamera::JudgeStationary() {
  if (!Touched() ||
      (touch.phase != engine::TouchPhase::Stationary && touch.phase != engine::TouchPhase::Moved)) {
    admit = false;
    return Event::None;
  }
  if (!Cast()) return Event::None;
  engine::Vector3 pointer = engine::Input::mousePosition();
  float d =
      engine::Vector2::Distance({pointer.x, pointer.y}, {oldScreenPosition.x, oldScreenPosition.y});
  // On a screen 800 high, 40 px gives 0.05 and stays Stationary, while 41 px gives 0.05125 and
  // becomes Move.
  return d / float(engine::Screen::height) <= StationaryAdjust ? Event::Stationary : Event::Move;
}

TouchEventCamera::Event TouchEventCamera::JudgeMove() {
  if (!Touched() || touch.phase != engine::TouchPhase::Moved) {
    admit = false;
    return Event::None;
  }
  return Cast() ? Event::Move : Event::None;
}

void TouchEventCameraManager::Update() {
  for (auto& cam : touchEventCameraList)
    if (cam) cam->UpdateEvent(true);
}
