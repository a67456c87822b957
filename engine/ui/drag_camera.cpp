/*
 * Turns a touch's movement in pixels into a camera movement in world units, then clamps the result
 * to the bounds if there are any.
 */
#include "engine/ui/drag_camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_camera.h"

namespace engine::ui {

void DraggableCamera::Drag(Vector2 screenDelta) {
  Camera* cam = camera();
  if (!cam) return;
  // World units per screen pixel, read off the camera's own projection.
  const Vector3 a = cam->ScreenToWorldPoint({0, 0, 0});
  const Vector3 b = cam->ScreenToWorldPoint({screenDelta.x, screenDelta.y, 0});
  Transform& t = transform();
  Vector3 p = t.localPosition();
  // Subtracting the two points cancels the camera's own position. At two units a pixel, a drag of
  // -100 pixels in y gives -200 units, so the camera rises by 200 when scale.y is 1.
  p.x -= (b.x - a.x) * scale.x;
  p.y -= (b.y - a.y) * scale.y;
  t.set_localPosition(p);
  ConstrainToBounds();
}

void DraggableCamera::ConstrainToBounds() {
  if (!bounds) return;
  Transform& t = transform();
  Vector3 p = t.localPosition();
  // Bounds of zero width pin x to that one value.
  p.x = std::clamp(p.x, bounds->xMin(), bounds->xMax());
  p.y = std::clamp(p.y, bounds->yMin(), bounds->yMax());
  t.set_localPosition(p);
}

void DragCamera::OnDrag() {
  const UiCamera::TouchInfo* touch = UiCamera::currentTouch();
  if (!touch || !draggableCamera) return;
  draggableCamera->Drag(touch->delta);
}

const MethodTable* DragCamera::GetMethods() const {
  static const MethodTable table(Behaviour::GetMethods(), {Method("OnDrag", &DragCamera::OnDrag)});
  return &table;
}

}  // namespace engine::ui
