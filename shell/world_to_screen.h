#pragma once
// WorldToScreenObject keeps its object over a world object as the main
// camera sees it, in screen pixels; WorldToScreenUIObject maps that point
// onto the UI camera. Both run after the per-frame updates.
//
//   marker->AddComponent<WorldToScreenUIObject>()->target = kitchen;

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

class WorldToScreenObject : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Vector3 offset{};
  engine::Vector3 screenPoint{};

  void LateUpdate() override;
  virtual void SetPosition();
};

class WorldToScreenUIObject : public WorldToScreenObject {
 public:
  engine::Ref<engine::Camera> uiCamera;

  void LateUpdate() override;
  void SetPosition() override;
};

// ChasePosition lines its objects up at the origin when edited; nothing at
// run time.
class ChasePosition : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> chaseList;
  bool set = false;
};
