/*
 * Polls the touches and turns them into camera movement and zoom. In an unblocked frame
 * UpdateCatch applies the gesture, CheckDisplay then corrects size and position, and
 * UpdateChaseCamera copies the result last, so the second camera gets the corrected view.
 * catchPos, distance, pinchFlag and pinchStopFrame carry a gesture from one frame to the next.
 * Limits and clamping use the camera's local units, while dragging works in world units.
 */
#include "shell/touch_move.h"

#include <algorithm>
#include <cmath>

#include "framework/debug.h"
#include "framework/reset_static.h"

namespace {

struct Shared {
  bool otherCatch = false;
};

engine::Vector3 Screen(engine::Vector2 p) {
  return {p.x, p.y, 0};
}

}  // namespace

bool& TouchMove::OtherCatch() {
  return ResetStatic<Shared>().otherCatch;
}

void TouchMove::Start() {
  // The background's scale counts as its full width and height around its position: x scale 4000
  // at x 100 gives limits 2100 and -1900. With a backgroundSprite set, the limits are left as they
  // are.
  if (!backgroundSprite && background) {
    const engine::Vector3 s = background->transform().localScale();
    const engine::Vector3 p = background->transform().localPosition();
    SetMoveLimit(p.y + s.y / 2, p.y - s.y / 2, p.x + s.x / 2, p.x - s.x / 2);
  }
  MessageWindow::CollectAll(messageWindowList);
  if (!camera) return;
  // Must follow SetMoveLimit, which may have lowered the size: a background with maxSize 7.5 still
  // starts at 12, and 12 is what SetDefault restores.
  camera->orthographicSize = FirstSize;
  defaultPos = camera->transform().position();
  defaultSize = camera->orthographicSize;
  isDefault = true;
}

void TouchMove::Update() {
  if (stop) return;
  if (!CanTouch()) return;
  UpdateCatch();
  CheckDisplay();
  UpdateChaseCamera();
}

bool TouchMove::CanTouch() {
  for (const engine::Ref<MessageWindow>& ref : messageWindowList) {
    MessageWindow* w = ref.get();
    if (!w || !w->GetWindowActiveInHierarchy() || !w->enabled() || !w->isStopCamera) continue;
    prevMessageFlag = true;
    CheckDisplay();
    return false;
  }
  return true;
}

void TouchMove::UpdateCatch() {
  touchPos = {};
  float zoom = 0;
  bool fingerDown = false;
  const int count = engine::Input::touchCount();
  if (count > 0) {
    touch = engine::Input::GetTouch(0);
    touchPos = Screen(touch.position);
    if (touch.phase == engine::TouchPhase::Began) {
      catchPos = touchPos;
      fingerDown = true;
    } else {
      fingerDown =
          touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
    }
    // The flag waits for the first frame with a touch. The finger may have moved while the window
    // was open, and distance may hold an old gap, so the drag re-anchors and the pinch sits out
    // two frames.
    if (prevMessageFlag) {
      prevMessageFlag = false;
      pinchStopFrame = 2;
      catchPos = touchPos;
    }
    if (count == 1) {
      if (pinchFlag) catchPos = touchPos;  // the remaining finger carries on without a jump
      pinchFlag = false;
    } else {
      touch2 = engine::Input::GetTouch(1);
      const float d = (touch.position - touch2.position).magnitude();
      auto edge = [](engine::TouchPhase p) {
        return p == engine::TouchPhase::Began || p == engine::TouchPhase::Ended ||
               p == engine::TouchPhase::Canceled;
      };
      // A finger landing or lifting makes the gap jump, so that frame and the next give no zoom.
      // distance is still refreshed in both, so the third frame compares with the second: 100 px,
      // then 120 px, gives zoom -20.
      if (edge(touch.phase) || edge(touch2.phase))
        pinchStopFrame = 1;
      else if (pinchStopFrame > 0)
        --pinchStopFrame;
      else if (pinchFlag)
        zoom = distance - d;
      distance = d;
      pinchFlag = true;
    }
  }
  // fingerDown follows the first touch alone. Clearing pinchFlag also lets CheckDisplay spring the
  // size back, which it holds off during a pinch.
  if (!fingerDown || OtherCatch()) {
    pinchFlag = false;
    return;
  }
  if (!camera) return;
  if (pinchFlag) {
    if (zoom == 0) return;
    // Closing the fingers gives a positive zoom and a wider view: 40 px closer adds 40 * 0.025 * 3
    // = 3, taking 12 to 15.
    float size = camera->orthographicSize + zoom * LocalScale * 3;
    if (size > maxSize)
      size = maxSize;
    else if (size < MinSize() + MinSizeMinus)
      size = MinSize() + MinSizeMinus;
    camera->orthographicSize = size;
    return;
  }
  // Keep the world point under the finger where it was.
  const engine::Vector3 a = camera->ScreenToWorldPoint(touchPos);
  // Both points go through the camera before it moves, so a - b is the finger's travel in world
  // units and the camera moves the opposite way.
  const engine::Vector3 b = camera->ScreenToWorldPoint(catchPos);
  camera->transform().set_position(camera->transform().position() - (a - b));
  catchPos = touchPos;
}

void TouchMove::CheckDisplay() {
  if (!camera) return;
  if (!pinchFlag && camera->orthographicSize < MinSize()) {
    // Closing a fifth of the gap per frame would only approach MinSize, so a tiny step snaps to
    // it.
    const float step = (MinSize() - camera->orthographicSize) * Ineritia;
    camera->orthographicSize += step;
    if (step < 0.00001f) camera->orthographicSize = MinSize();
  }
  pos = camera->transform().localPosition();
  // orthographicSize is half the view's height in world units; at a parent scale of 0.025 one such
  // unit is 40 local ones, so size 12 gives 480.
  const float halfH = camera->orthographicSize * 40;
  const float halfW = halfH * camera->aspect();
  // A view wider than the limits fits neither test, and the left edge wins: limits of -200 and 200
  // with halfW 270 put x at 70. The bottom edge wins likewise below.
  if (pos.x - halfW < limitLeft)
    pos.x = limitLeft + halfW;
  else if (pos.x + halfW > limitRight)
    pos.x = limitRight - halfW;
  if (pos.y - halfH < limitBottom)
    pos.y = limitBottom + halfH;
  else if (pos.y + halfH > limitTop)
    pos.y = limitTop - halfH;
  camera->transform().set_localPosition(pos);
}

void TouchMove::UpdateChaseCamera() {
  if (!camera || !chaseCamera) return;
  chaseCamera->transform().set_localPosition(camera->transform().localPosition());
  chaseCamera->orthographicSize = camera->orthographicSize;
}

void TouchMove::SetDefault() {
  if (!isDefault || !camera) return;
  // defaultPos was stored before any clamp, so the next CheckDisplay may still shift the view.
  camera->transform().set_position(defaultPos);
  camera->orthographicSize = defaultSize;
}

void TouchMove::SetMoveLimit(float top, float bottom, float right, float left) {
  limitTop = top;
  limitBottom = bottom;
  limitRight = right;
  limitLeft = left;
  if (!camera) return;
  // The size at which the view, 80 local units high per unit of size, just fills the limits: 600
  // and -600 give 1200 / 80 = 15.
  const float heightFit = (std::fabs(top) + std::fabs(bottom)) / 80;
  const float widthFit = (std::fabs(right) + std::fabs(left)) / (camera->aspect() * 80);
  maxSize = std::min(std::min(heightFit, widthFit), MaxSize);
  if (camera->orthographicSize > maxSize) camera->orthographicSize = maxSize;
}

void TouchMove::Test() {
  Debug::Log("タッチ！");
}
