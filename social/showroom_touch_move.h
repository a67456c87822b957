#pragma once
// ShowroomTouchMove: the showroom's camera. One finger drags, two pinch;
// the view stays inside fixed limits and a zoom below the resting size
// eases back; a stopping dialog pauses it; a chase camera follows. The
// touch handling and the keeping of the view are the town camera's.
//
//   auto* move = cameraObject->AddComponent<ShowroomTouchMove>();
//   move->camera = camera;
//   move->chaseCamera = background;

#include "shell/touch_move.h"

class ShowroomTouchMove : public TouchMove {
 public:
  static constexpr float LimitTop = 960, LimitBottom = -2160, LimitRight = 2500, LimitLeft = -2500;
  static constexpr float ShowroomMaxSize = 35;
  static constexpr float RestSize = 15;  // the pinch may go 1 below it
  static constexpr float ZoomOutTime = 1;

  // ---- a timed zoom-out
  bool isZoomOut = false;
  float zoomOutCount = 0, startSize = 0;
  engine::Vector3 zoomStartPos{}, zoomOutPos{};

  float MinSize() const override { return RestSize; }

  void Start() override;
  void Update() override;
  // Sets the limits and the largest size 35, shrinking the camera to it.
  void SetMoveLimit(float top, float bottom, float right, float left);
  // Over one second from here to `target` and the largest size.
  void SetZoomOut(engine::Vector3 target);
};
