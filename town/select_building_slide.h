#pragma once
// The slide that the move panels share: a panel comes 200 px up into place
// and fades in over 0.35 s while it shows, and goes back out the same way.
// While the held object is in the lower 40 % of the view the panel stands
// at the middle (0, 0, 0) instead of its own place.
//
//   slide.Update(showing, low, engine::Time::deltaTime);
//   panel->transform().set_localPosition(slide.Position());

#include "engine/core/math.h"
#include "engine/render/camera.h"

struct PanelSlide {
  static constexpr engine::Vector3 DiffPos{0, -200, 0};
  static constexpr float DiffTime = 0.35f;
  static constexpr float UnderLimit = 0.4f;

  engine::Vector3 defaultPos;
  float diffTimer = 0;  // 0 hidden .. DiffTime in place
  bool low = false;

  void Update(bool showing, bool isLow, float deltaTime);
  float T() const { return diffTimer / DiffTime; }
  engine::Vector3 Position() const;
  // The world point is at or below 40 % of the camera's view height.
  static bool IsLow(const engine::Camera& camera, engine::Vector3 world);
};
