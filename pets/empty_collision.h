#pragma once
// The house's bare floor: two downs within half a second send a free pet to
// the tapped point; a touch ending here clears the last touched building. It
// also holds a panning mode that slides a set of panels with the finger.
//
//   floor->cageManager = house;  floor->camera = mainCamera;

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
namespace ui {
class Panel;
class SpriteWidget;
}  // namespace ui
}  // namespace engine
class CageManager;

class EmptyCollision : public engine::Behaviour {
 public:
  static constexpr float DoubleTouchForgiveTime = 0.5f;
  static constexpr float Speed = 4.0f;
  static constexpr float CatchLimit = 0.6f;
  static constexpr float PanelLimitX = 2048;

  // ---- scene data
  engine::Ref<CageManager> cageManager;
  engine::Ref<engine::Camera> camera;
  std::vector<engine::Ref<engine::ui::Panel>> panelList;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> stationarySpriteList;

  // ---- state
  bool touchFlag = false;
  float noneTouchTime = 0;
  engine::Vector3 pos{};
  bool isTouch = false;
  bool catchFlag = false;
  float count = 0;
  engine::Vector3 catchPos{}, touchPos{};

  void Init(bool flag);
  void UpdateTouch();
  void TouchEventDown();
  void TouchEventStationary();
  void TouchEventMove() {}
  void TouchEventUp();
  void InitStationary();
  void SetStationary();

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
