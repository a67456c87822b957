/*
 * Runs the showroom camera frame by frame. A set stop flag leaves only the chase camera at work; a
 * timed zoom-out comes next and shuts touches out until it ends; otherwise touches move the view,
 * if CanTouch allows them. Start sets the limits and collects the message windows once.
 */
#include "social/showroom_touch_move.h"

#include <algorithm>

#include "engine/core/time.h"

void ShowroomTouchMove::Start() {
  // Nothing in the showroom holds a touch for itself.
  TouchMove::OtherCatch() = false;
  SetMoveLimit(LimitTop, LimitBottom, LimitRight, LimitLeft);
  MessageWindow::CollectAll(messageWindowList);
}

void ShowroomTouchMove::Update() {
  if (stop) {
    UpdateChaseCamera();
    return;
  }
  if (isZoomOut && camera) {
    // Capping the count makes the last frame land on t = 1 exactly. From size 15, half a second
    // gives 15 + 20 * 0.5 = 25.
    zoomOutCount = std::min(zoomOutCount + engine::Time::deltaTime, ZoomOutTime);
    if (zoomOutCount >= ZoomOutTime) isZoomOut = false;
    const float t = zoomOutCount / ZoomOutTime;
    camera->orthographicSize = startSize + (maxSize - startSize) * t;
    camera->transform().set_localPosition(zoomStartPos + (zoomOutPos - zoomStartPos) * t);
    CheckDisplay();
    UpdateChaseCamera();
    return;
  }
  if (!CanTouch()) return;
  UpdateCatch();
  CheckDisplay();
  UpdateChaseCamera();
}

void ShowroomTouchMove::SetMoveLimit(float top, float bottom, float right, float left) {
  limitTop = top;
  limitBottom = bottom;
  limitRight = right;
  limitLeft = left;
  maxSize = ShowroomMaxSize;
  if (camera && camera->orthographicSize > maxSize) camera->orthographicSize = maxSize;
}

void ShowroomTouchMove::SetZoomOut(engine::Vector3 target) {
  if (!camera) return;
  isZoomOut = true;
  zoomOutCount = 0;
  startSize = camera->orthographicSize;
  zoomStartPos = camera->transform().localPosition();
  zoomOutPos = target;
}
