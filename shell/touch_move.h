#pragma once
// TouchMove: one finger drags an orthographic camera over a large scene, two
// fingers pinch to zoom; the view stays inside the background's rectangle
// and a zoom below MinSize springs back. It polls the touches itself.
//
//   auto* move = go->AddComponent<TouchMove>();
//   move->camera = mapCamera;
//   move->background = mapBackground;     // local position and scale: the limits
//   TouchMove::OtherCatch() = true;       // a pet is held: no drag, no zoom
//
// Still while `stop` is set, while a message window that stops the camera
// is open (only windows that existed at start count), and while OtherCatch.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"

class TouchMove : public engine::Behaviour {
 public:
  static constexpr float InitSize = 12;
  static constexpr float FirstSize = 12;
  static constexpr float MaxSize = 20;
  static constexpr float MinSizeMinus = -1;
  static constexpr float Ineritia = 0.2f;
  static constexpr float LocalScale = 0.025f;

  // A building or a pet holds the touch; back to false at the engine reset.
  static bool& OtherCatch();

  // ---- scene data
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::ui::SpriteWidget> backgroundSprite;
  engine::Ref<engine::Camera> chaseCamera;
  bool stop = false;

  // ---- working state
  engine::Vector3 catchPos{};
  engine::Vector3 touchPos{};
  float distance = 0;
  bool pinchFlag = false;
  int pinchStopFrame = 0;
  engine::Touch touch{}, touch2{};
  engine::Vector3 pos{};
  std::vector<engine::Ref<MessageWindow>> messageWindowList;
  bool prevMessageFlag = false;
  float maxSize = 20;
  float limitTop = 0, limitBottom = 0, limitRight = 0, limitLeft = 0;
  engine::Vector3 defaultPos{};
  float defaultSize = 0;
  bool isDefault = false;

  // The size a zoom springs back to; the pinch may go 1 below it.
  virtual float MinSize() const { return 8; }

  void Start() override;
  // Nothing while `stop`; only the spring-back and clamp while blocked.
  void Update() override;

  // False while a stopping window is open (then the spring-back and clamp
  // run once and the next catch re-anchors).
  bool CanTouch();
  void UpdateCatch();
  void CheckDisplay();
  // Skipped while either camera is missing.
  void UpdateChaseCamera();
  // Back to the start position and size; nothing before start.
  void SetDefault();
  // Stores the limits and fits maxSize (at most 20) to them.
  void SetMoveLimit(float top, float bottom, float right, float left);
  void Test();
};
