/*
 * Moves the market camera each frame, either along a running zoom or by touch through UpdateCatch.
 * SetZoom and ReturnZoom fill the same start and finish fields, which Update interpolates, and
 * touches wait until the zoom ends.
 */
#include "town/touch_move_exhibition_sale.h"

#include <algorithm>

#include "engine/core/time.h"

void TouchMoveExhibitionSale::SetZoom(engine::Vector3 pos) {
  if (!camera) return;
  zoomStartPos = camera->transform().localPosition();
  startSize = camera->orthographicSize;
  zoomFinishPos = pos;
  finishSize = MaxSize;
  zoomCount = 0;
  isZoom = true;
}

void TouchMoveExhibitionSale::ReturnZoom() {
  if (!camera) return;
  // Copied first because the next lines overwrite both start values with the current view; without
  // the copies the zoom would end where it began.
  const engine::Vector3 back = zoomStartPos;
  const float backSize = startSize;
  zoomStartPos = camera->transform().localPosition();
  startSize = camera->orthographicSize;
  zoomFinishPos = back;
  finishSize = backSize;
  zoomCount = 0;
  isZoom = true;
}

void TouchMoveExhibitionSale::Update() {
  if (stop) return;
  if (isZoom) {
    zoomCount = std::min(zoomCount + engine::Time::deltaTime, ZoomTime);
    if (zoomCount >= ZoomTime) isZoom = false;
    const float t = std::clamp(zoomCount / ZoomTime, 0.0f, 1.0f);
    if (camera) {
      camera->orthographicSize = startSize + (finishSize - startSize) * t;
      camera->transform().set_localPosition(engine::Vector3::Lerp(zoomStartPos, zoomFinishPos, t));
    }
  } else if (CanTouch()) {
    UpdateCatch();
  }
  CheckDisplay();
  UpdateChaseCamera();
}
