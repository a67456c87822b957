#pragma once
// Touch dispatch by camera raycast: every frame the camera judges one touch
// as down, stationary, moving or up and sends "TouchEventDown",
// "TouchEventStationary", "TouchEventMove" or "TouchEventUp" by name to the
// object whose collider the ray through the touch hit. A touch over empty
// space sends nothing, so receivers must not rely on an up message.

#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/physics/collider.h"
#include "engine/input/input.h"

class TouchEventCamera : public engine::Behaviour {
 public:
  enum class Event : int32_t { None = 0, Wait = 1, Down = 2, Stationary = 3, Move = 4, Up = 5 };

  static constexpr const char* MethodName = "TouchEvent";
  // Largest movement, as a fraction of the screen height, still stationary.
  static constexpr float StationaryAdjust = 0.05f;

  bool managed = false;  // driven by a TouchEventCameraManager
  engine::Ref<engine::Camera> targetCamera;
  Event event = Event::None;
  engine::RaycastHit hit;
  engine::Vector3 oldScreenPosition;  // where the last touch began on a collider
  Event _event = Event::None;
  bool admit = false;
  engine::Touch touch;

  // The frame's work, only when `manage` equals `managed`.
  void UpdateEvent(bool manage);
  Event GetEvent();
  Event JudgeDown();
  Event JudgeUp();
  Event JudgeStationary();
  Event JudgeMove();

  void Start() override;
  void Update() override;

 private:
  // Casts through the touch; fills hit and admit.
  bool Cast();
  engine::Ref<engine::Collider> hitCollider_;  // hit.collider, read as empty once destroyed
};

// Drives managed cameras in list order.
class TouchEventCameraManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<TouchEventCamera>> touchEventCameraList;
  void Update() override;
};
