#pragma once
// Letterboxing a camera to the 9:16 design: its viewport becomes the largest
// centred rectangle of the design aspect on the current screen.

#include "engine/render/camera.h"
#include "engine/core/game_object.h"

namespace framework_detail {
struct AspectRule {
  static constexpr float Width = 9;
  static constexpr float Height = 16;
  static void AdjustAspect(engine::Camera* camera, float width, float height);
  static void AdjustAspect(engine::Camera* camera);
  static void AdjustAspect(engine::GameObject* object, float width, float height);
  static void AdjustAspect(engine::GameObject* object);
  // The viewport of the rule for a screen and design size.
  static engine::Rect Viewport(float screenW, float screenH, float w, float h);
};
}  // namespace framework_detail

namespace Velkor {
class CameraCustom {
 public:
  class Aspect : public framework_detail::AspectRule {
   public:
    static float LoacalWidth() { return 450; }
    static float LoacalHeight() { return 800; }
  };
};
}  // namespace Velkor

namespace Tarnwick::Basic {
class Camera {
 public:
  class Aspect : public framework_detail::AspectRule {};
};
}  // namespace Tarnwick::Basic

// Applies the rule to `target` when created and every frame.
class Aspect : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> target;
  float width = 9;
  float height = 16;

  void Awake() override;
  void Update() override;
};

// Shows on its own camera only the screen region between two markers seen by
// the source camera, with the orthographic size following the region height.
class UIViewportCustom : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> sourceCamera;  // the main camera when not set
  engine::Ref<engine::GameObject> topLeft;
  engine::Ref<engine::GameObject> bottomRight;
  float fullSize = 1;
  engine::Ref<engine::Camera> mCam;

  void Start() override;
  void LateUpdate() override;
};
