#pragma once
// Velkor::AdjustAspect: letterboxes a camera to a fixed aspect each time the
// component is enabled, by the same rule as the cameras' aspect helpers.
//
//   auto* a = cameraObject->AddComponent<Velkor::AdjustAspect>();  // 9:16
//   Velkor::AdjustAspect::Adjust(camera, 16, 9);

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "framework/camera_aspect.h"

namespace Velkor {

class AdjustAspect : public engine::Behaviour {
 public:
  static constexpr float Width = framework_detail::AspectRule::Width;
  static constexpr float Height = framework_detail::AspectRule::Height;

  engine::Ref<engine::Camera> target;  // the camera on this object when not set
  float width = 9;
  float height = 16;

  // Without a camera (or an object without one) these log and change nothing.
  static void Adjust(engine::Camera* camera, float w, float h) {
    framework_detail::AspectRule::AdjustAspect(camera, w, h);
  }
  static void Adjust(engine::Camera* camera) { framework_detail::AspectRule::AdjustAspect(camera); }
  static void Adjust(engine::GameObject* object, float w, float h) {
    framework_detail::AspectRule::AdjustAspect(object, w, h);
  }
  static void Adjust(engine::GameObject* object) {
    framework_detail::AspectRule::AdjustAspect(object);
  }

  void OnEnable() override;
};

}  // namespace Velkor
