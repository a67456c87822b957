/*
 * Keeps one clamped timer, from which both the place and the fade of a panel follow.
 */
#include "town/select_building_slide.h"

#include <algorithm>

void PanelSlide::Update(bool showing, bool isLow, float deltaTime) {
  low = isLow;
  diffTimer = std::clamp(diffTimer + (showing ? deltaTime : -deltaTime), 0.0f, DiffTime);
}

engine::Vector3 PanelSlide::Position() const {
  // A third of the way in, two thirds of the offset remain: about -133.
  return (low ? engine::Vector3{} : defaultPos) + DiffPos * (1 - T());
}

bool PanelSlide::IsLow(const engine::Camera& camera, engine::Vector3 world) {
  return camera.WorldToViewportPoint(world).y <= UnderLimit;
}
