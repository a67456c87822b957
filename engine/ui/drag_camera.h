#pragma once
// A camera the finger drags: DraggableCamera sits on a camera and moves it
// against the finger, so the world under the finger follows it; DragCamera
// sits on a widget and hands the drags that begin on it to that camera.
//
//   auto* cam = mapCamera->AddComponent<engine::ui::DraggableCamera>();
//   cam->bounds = engine::Rect(0, 0, 0, 12000);   // where the camera may go
//   button->AddComponent<engine::ui::DragCamera>()->draggableCamera = cam;

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace engine::ui {

class DraggableCamera : public Behaviour {
 public:
  Vector2 scale{0, 1};  // how much of the drag moves the camera on each axis
  // The camera's local position stays inside; unbounded when unset.
  std::optional<Rect> bounds;

  Camera* camera() const { return GetComponent<Camera>(); }
  // The finger moved by `screenDelta` pixels. Nothing without a camera.
  void Drag(Vector2 screenDelta);
  // Puts the camera back inside `bounds`.
  void ConstrainToBounds();
};

class DragCamera : public Behaviour {
 public:
  Ref<DraggableCamera> draggableCamera;

  // "OnDrag" from the widget events: moves the camera by the touch's delta.
  void OnDrag();

  void OnCloned(const CloneMap& map) override { draggableCamera = map.Map(draggableCamera); }
  const MethodTable* GetMethods() const override;
};

}  // namespace engine::ui
