/*
 * Turns a named object into a screen point and plays touches there, always with finger 0.
 * TapObject and DragStep both find their point through TapPoint. DragStep keeps no state of its
 * own: the caller passes rising frame numbers and the same `from`, which carries the start point
 * from one call to the next.
 */
#include "app/tap_script.h"

#include "app/screen_place.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"

std::optional<engine::Vector2> TapPoint(const std::string& name) {
  return TapPoint(engine::GameObject::Find(name));
}

std::optional<engine::Vector2> TapPoint(const engine::GameObject* go) {
  if (!go || !go->activeInHierarchy()) return std::nullopt;
  engine::Vector3 centre = go->transform().position();
  if (auto* widget = go->GetComponent<engine::ui::Widget>()) {
    const engine::Rect r = widget->worldBounds();
    centre = {r.center().x, r.center().y, centre.z};
  }
  const engine::Camera* camera = DrawingCamera(go);
  if (!camera) return std::nullopt;
  const engine::Vector3 screen = camera->WorldToScreenPoint(centre);
  return engine::Vector2{screen.x, screen.y};
}

bool TapObject(const std::string& name, std::string& error) {
  std::optional<engine::Vector2> at = TapPoint(name);
  if (!at) {
    error = "no active object \"" + name + "\" under a camera to tap";
    return false;
  }
  engine::InputDevice::TouchDown(0, *at);
  engine::InputDevice::TouchUp(0);
  return true;
}

bool DragStep(const DragAt& drag, int n, std::optional<engine::Vector2>& from, std::string& error) {
  const int step = n - drag.frame;
  // With ten move frames and drag.frame 30, frame 30 presses, 31 to 40 move, 41 lifts, and other
  // frames do nothing.
  if (step < 0 || step > DragAt::kDragMoveFrames + 1) return true;
  if (step == 0) {
    from = TapPoint(drag.name);
    if (!from) {
      error = "no active object \"" + drag.name + "\" under a camera to drag";
      return false;
    }
    engine::InputDevice::TouchDown(0, *from);
    return true;
  }
  // No start point means the finger never went down, so nothing is moved or lifted.
  if (!from) return true;
  if (step > DragAt::kDragMoveFrames) {
    engine::InputDevice::TouchUp(0);
    return true;
  }
  // Measured from the start point, so the last move lands on the full offset: with dx 100, step 5
  // of 10 is at 50.
  const float k = float(step) / float(DragAt::kDragMoveFrames);
  engine::InputDevice::TouchMove(0, {from->x + drag.dx * k, from->y + drag.dy * k});
  return true;
}
